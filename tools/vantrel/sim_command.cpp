// `vantrel sim --seed N [--deals K] --out DIR`: frame-0001.png, frame-0002.png, ... and
// truth.jsonl, one JSON object per frame in frame order. DIR must not exist yet or be an empty
// folder, and a failure leaves nothing behind (see output_folder.h). Relies on the simulator for
// the frames and the truth.
#include "tools/vantrel/sim_command.h"
#include "graphics/path_text.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <cstdint>
#include <iostream>

#include "simulator/game.h"
#include "simulator/ground_truth.h"
#include "simulator/table_painter.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/output_folder.h"
#include "tools/vantrel/state_json.h"

namespace vantrel {
namespace {

constexpr int kMaxDeals = 100000;

std::string FrameName(std::size_t number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "frame-" + digits + ".png";
}

// One line on stderr, rewritten as the work goes on, when stderr is a terminal; it is ended
// before anything else is said there.
class ProgressLine {
 public:
  ProgressLine() : shown_(isatty(STDERR_FILENO) == 1) {}
  ~ProgressLine() {
    if (written_) std::cerr << '\n';
  }
  void Show(int deal, int deals, std::size_t frames) {
    if (!shown_) return;
    std::cerr << '\r' << cli::CommandName("sim") << ": deal " << deal << " of " << deals << ", "
              << frames << " frames" << std::flush;
    written_ = true;
  }

 private:
  bool shown_;
  bool written_ = false;
};

}  // namespace

int RunSim(const std::vector<std::string>& args) {
  CLI::App app(
      "Plays seeded deals of the simulated game and writes each frame (one repaint of the game "
      "window) as frame-0001.png, frame-0002.png, ... together with truth.jsonl: one JSON object "
      "per frame, in frame order, holding the frame's file name and the tracker state that one "
      "tracker step on that frame must leave. The same seed gives the same frames.",
      cli::CommandName("sim"));
  std::uint64_t seed = 0;
  int deals = 1;
  std::string out;
  app.add_option("--seed", seed, "seed of the deals, 0 .. 2^64 - 1")
      ->required()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--deals", deals, "number of deals in a row")
      ->check(CLI::Range(1, kMaxDeals))
      ->capture_default_str();
  app.add_option("--out", out, "folder to write; must not exist yet, or be empty")->required();
  CardArt art = CardArt::kClassic;
  cli::AddArtOption(app, art);
  std::optional<sim::OtherFrame> frame;
  cli::AddFrameOption(app, frame);
  app.footer(
      "The frames start with the empty table before the first deal; each deal ends with "
      "its result and the table cleared for the next one.\n");

  return cli::Run(app, args, [&] {
    cli::OutputFolder folder(PathFromUtf8(out), cli::OutputFolder::Existing::kMustBeEmpty);
    const sim::TablePainter painter(LoadTablePictures(art));

    std::ofstream truth_file = folder.OpenFile("truth.jsonl");
    const std::string truth_name = Utf8Text(folder.Final("truth.jsonl"));
    if (!truth_file) throw cli::InputError(truth_name + ": cannot write");

    sim::Game game(seed);
    sim::TruthFollower truth;
    Bitmap image;
    std::size_t number = 0;
    std::vector<sim::Frame> frames{sim::Game::Opening()};
    ProgressLine progress;
    for (int d = 0; d <= deals; ++d) {
      if (d > 0) frames = game.NextDeal();
      for (const sim::Frame& f : frames) {
        const std::string name = FrameName(++number);
        if (frame) {
          image = painter.PaintWindowInFrame(f.table, *frame);
        } else {
          painter.PaintWindow(f.table, image);
        }
        folder.WritePicture(name, image);
        nlohmann::ordered_json line{{"frame", name}};
        cli::AppendStateJson(line, truth.Step(f.table));
        truth_file << line.dump() << '\n';
        if (!truth_file) throw cli::InputError(truth_name + ": cannot write");
      }
      progress.Show(d, deals, number);
    }
    truth_file.close();
    if (!truth_file) throw cli::InputError(truth_name + ": cannot write");
    folder.Commit();
    return cli::kSuccess;
  });
}

}  // namespace vantrel
