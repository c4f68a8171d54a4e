// `vantrel check`: the long run. Seeded deals of the simulated game are replayed through the
// tracker, and after every frame the tracker state is compared with the game's ground truth. It
// reports the mismatches (none are allowed) and the process's memory after the first deal and at
// the end.
#include <fstream>
#include <iostream>

#include "resources/table_pictures.h"
#include "tools/sim_replay/sim_replay.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/commands.h"
#include "tools/vantrel/replay_output.h"
#include "tools/vantrel/state_json.h"
#include "tools/vantrel/template_option.h"

namespace vantrel {
namespace {

// The resident set size in KiB, from /proc; 0 where it cannot be read.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") return (status >> value) ? value : 0;
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

std::string StateLine(const TrackerSnapshot& state) {
  nlohmann::ordered_json object;
  cli::AppendStateJson(object, state);
  return object.dump();
}

}  // namespace

int RunCheck(const std::vector<std::string>& args) {
  CLI::App app(
      "Replays seeded deals of the simulated game through the tracker and compares the "
      "tracker state after every frame with the game's ground truth. Exits 1 if any "
      "frame differs.",
      "vantrel check");
  std::uint64_t seed = 1;
  int deals = 200;
  app.add_option("--seed", seed, "the first deal's seed")->capture_default_str();
  app.add_option("--deals", deals, "how many deals")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  std::string templates;
  cli::AddTemplatesOption(app, templates);
  return cli::Run(app, args, [&] {
    const cli::Recogniser recogniser(templates);
    const sim::TablePainter painter(LoadTablePictures());
    SimulatedReplay replay(recogniser.pictures, recogniser.bank, painter);
    // Measured once the first deal has made everything a deal needs, so that growth shows.
    long memory_after_first = 0;
    long frames = 0, mismatches = 0;
    sim::Game game(seed);
    replay.Step(sim::Game::Opening());
    for (int d = 1; d <= deals; ++d) {
      for (const sim::Frame& frame : game.NextDeal()) {
        ++frames;
        if (replay.Step(frame)) continue;
        if (++mismatches <= 5) {
          std::cout << "deal " << d << ", frame " << frames << ": tracker "
                    << StateLine(replay.Tracker()) << "\n  truth   " << StateLine(replay.Truth())
                    << '\n';
        }
      }
      if (d == 1) memory_after_first = ResidentKiB();
      if (d == 1 || d % 100 == 0 || d == deals) {
        std::cerr << "deals " << d << "/" << deals << ", frames " << frames << ", mismatches "
                  << mismatches << ", memory " << ResidentKiB() << " KiB\n";
      }
    }
    std::cout << deals << " deals, " << frames << " frames, " << mismatches << " mismatches; "
              << "memory " << memory_after_first << " KiB after the first deal, " << ResidentKiB()
              << " KiB at the end\n";
    return mismatches == 0 ? cli::kSuccess : cli::kBadInput;
  });
}

}  // namespace vantrel
