// The learned strip is checked by the recognition core's own rule, so the tool refuses exactly
// the files Vantrel.exe would refuse.
#include "tools/vantrel/template_option.h"

#include <CLI/CLI.hpp>

#include "graphics/image_files.h"
#include "graphics/path_text.h"
#include "recognition/card_names.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "tools/vantrel/command_line.h"

namespace vantrel::cli {

// The option is not required; left empty, LoadTemplateBank falls back to the built-in strip.
void AddTemplatesOption(CLI::App& app, std::string& file) {
  app.add_option("--templates", file,
                 "a learned template strip (vantrel-cards.bmp from '" + CommandName("learn") +
                     "') in place of the built-in one");
}

std::string DescribeStripProblem(const StripProblem& problem) {
  // A card is shown by its short and its Chinese name, as "AS (黑桃A)".
  const auto card = [](int k) { return CardShortName(k) + " (" + CardChineseName(k) + ")"; };
  switch (problem.kind) {
    case StripProblem::Kind::kUnreadable:
      return "not a readable BMP picture";
    case StripProblem::Kind::kWrongSize:
      return "its size is " + std::to_string(problem.width) + "x" + std::to_string(problem.height) +
             ", not " + std::to_string(kStripWidth) + "x" + std::to_string(kStripHeight);
    case StripProblem::Kind::kCardsAlike:
      return card(problem.card) + " and " + card(problem.other) + " have one corner";
    case StripProblem::Kind::kNothingLearned:
      // kNothingLearned leaves the switch and shares the final return, which also answers any
      // value the cases do not list.
      break;
  }
  return "no card is learned in it";
}

TemplateBank LoadTemplateBank(const std::string& file) {
  // An empty name means the built-in strip, taken from the program's own pictures.
  if (file.empty()) return BuildTemplateBank(LoadProgramPictures().imgTemplet);
  const Bitmap strip = LoadImageFile(PathFromUtf8(file));
  // The strip is checked before any bank is built from it; a problem CheckTemplateStrip reports
  // becomes an InputError that names the file.
  if (const auto problem = CheckTemplateStrip(strip)) {
    throw InputError(file + ": not a usable template strip: " + DescribeStripProblem(*problem));
  }
  return BuildLearnedBank(strip);
}

}  // namespace vantrel::cli
