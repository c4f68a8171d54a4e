// `vantrel replay`: still pictures of the game window, one per repaint, through the tracker and
// the overlay, as the program would see them.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "graphics/image_files.h"
#include "graphics/path_text.h"
#include "shell/still_image_shell.h"
#include "simulator/table_painter.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/commands.h"
#include "tools/vantrel/output_folder.h"
#include "tools/vantrel/replay_output.h"
#include "tools/vantrel/state_json.h"
#include "tools/vantrel/template_option.h"

namespace vantrel {

// Each FRAME counts as one repaint: the shell takes one tracker step on it, then the state that
// step leaves is printed as text or as one JSON line, and with --out the step's two pictures are
// written.
int RunReplay(const std::vector<std::string>& args) {
  CLI::App app(
      "Runs one tracker step per picture of the game window (BMP or PNG), in the order "
      "given, each picture counting as one repaint of the game.",
      cli::CommandName("replay"));
  bool json = false;
  std::string out;
  std::vector<int> client;
  std::vector<std::string> frames;
  std::string templates;
  app.add_flag("--json", json,
               "after each step print one JSON object: step, frame and the tracker state");
  app.add_option("--out", out,
                 "write per step the overlay picture (overlay-NNNN.png) and the game window with "
                 "the overlay in its place (window-NNNN.png) into this folder");
  // expected(4) makes CLI11 take exactly four numbers, so indexes 0 to 3 below are in range
  // whenever the option is given.
  app.add_option("--client", client,
                 "the client area in the pictures, LEFT TOP RIGHT BOTTOM in window coordinates "
                 "(default: the simulated game's)")
      ->expected(4);
  cli::AddTemplatesOption(app, templates);
  app.add_option("FRAME", frames, "pictures of the game window, one per repaint")->required();
  return cli::Run(app, args, [&] {
    // Without --client, the client area of a default sim::WindowFrame is used.
    const Rect client_area = client.empty() ? sim::WindowFrame{}.Client()
                                            : Rect{client[0], client[1], client[2], client[3]};
    const cli::Recogniser recogniser(templates);
    StillImageShell shell(recogniser.pictures, recogniser.bank);
    std::optional<cli::OutputFolder> folder;
    // kReplaceFiles lets the folder already hold files; Commit is called only after the last
    // frame, so an exception in any step never reaches it.
    if (!out.empty()) folder.emplace(PathFromUtf8(out), cli::OutputFolder::Existing::kReplaceFiles);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      shell.Repaint(LoadImageFile(PathFromUtf8(frames[i])));
      // Steps count from 1, so the first frame's pictures are overlay-0001.png and
      // window-0001.png.
      const int step = static_cast<int>(i) + 1;
      // Only the file name is printed, without its folders, in the same form as the frame entries
      // of sim's truth.jsonl.
      const std::string name = Utf8Text(PathFromUtf8(frames[i]).filename());
      if (json) {
        // ordered_json keeps insertion order: step and frame first, then the state's keys.
        nlohmann::ordered_json line{{"step", step}, {"frame", name}};
        cli::AppendStateJson(line, shell.State());
        std::cout << line.dump() << '\n';
      } else {
        std::cout << "step " << step << " (" << name << "): " << cli::DescribeState(shell.State())
                  << '\n';
      }
      if (folder) cli::WriteStepPictures(*folder, step, shell, client_area);
    }
    if (folder) folder->Commit();
    return cli::kSuccess;
  });
}

}  // namespace vantrel
