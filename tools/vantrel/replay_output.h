// What the replaying subcommands share: the pictures the program carries and a template bank
// (the built-in one or a learned strip's), the pictures of one step, and a few words on the
// tracker state.
#pragma once

#include <string>

#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "shell/still_image_shell.h"
#include "tools/vantrel/output_folder.h"

namespace vantrel::cli {

struct Recogniser {
  // `templates`: a learned strip's file (see template_option.h), or empty for the built-in one.
  explicit Recogniser(const std::string& templates = "");
  ProgramPictures pictures;
  TemplateBank bank;
};

// "window-0012.png" for kind "window" and step 12.
std::string StepPictureName(const std::string& kind, int step);
// Whether `name` is a step picture's, of kind "window" or "overlay": "window-0012.png".
bool IsStepPictureName(const std::string& name);

// overlay-NNNN.png, the strip as the overlay shows it, and window-NNNN.png, the game window
// with the strip in its place at client (0, 62).
void WriteStepPictures(OutputFolder& folder, int step, const StillImageShell& shell,
                       const Rect& client);

// "deal under way, 37 unseen, left played 5 (landlord, 20 cards), right played 0 (17 cards)".
std::string DescribeState(const TrackerSnapshot& state);

// The marks the overlay shows over the unseen cards: "bomb of 9s", "rocket"; empty if none.
std::string DescribeMarks(const CodeList& unseen);

}  // namespace vantrel::cli
