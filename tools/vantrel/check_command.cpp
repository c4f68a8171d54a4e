// `vantrel check`: the long run. Seeded deals of the simulated game are replayed through the
// tracker, and after every frame the tracker state is compared with the game's ground truth. It
// reports the mismatches (none are allowed) and the process's memory after the first deal and at
// the end. With --read-back every painted frame is also read back through the row reader and the
// hand-size gauge, which must read exactly what was painted. Every face-up card is also read
// with the templates: a card read as unknown (a learned strip without it) is told apart from a
// card read as another, which is the confusion none may show.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

#include "recognition/card_names.h"
#include "resources/table_pictures.h"
#include "tools/sim_replay/deal_check.h"
#include "tools/sim_replay/read_back.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/commands.h"
#include "tools/vantrel/replay_output.h"
#include "tools/vantrel/state_json.h"
#include "tools/vantrel/template_option.h"
#ifdef _WIN32
#include "win32/win32_process_memory.h"
#endif

namespace vantrel {
namespace {

// The process's memory in KiB: the resident set from /proc natively, the working set Windows
// counts on Windows; 0 where it cannot be read.
long ResidentKiB() {
#ifdef _WIN32
  return static_cast<long>(ProcessWorkingSetBytes() / 1024);
#else
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == "VmRSS:") return (status >> value) ? value : 0;
    status.ignore(1 << 12, '\n');
  }
  return 0;
#endif
}

// The frames so far and how they went, as the progress lines and the summary both count them:
// frames off by cards not learned apart from the mismatches.
std::string FrameCounts(const DealCheckTotals& totals) {
  std::string text = cli::Counted(totals.frames, "frame") + ", " +
                     cli::Counted(totals.failed - totals.not_learned, "mismatch", "mismatches");
  if (totals.not_learned > 0)
    text += ", " + cli::Counted(totals.not_learned, "frame") + " off by cards not learned";
  return text;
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
      "frame differs, cards read as unknown (not in a learned strip) included; those are "
      "counted apart from the mismatches.",
      cli::CommandName("check"));
  std::uint64_t seed = 1;
  int deals = 200;
  app.add_option("--seed", seed, "the first deal's seed")->capture_default_str();
  app.add_option("--deals", deals, "how many deals")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  std::string templates;
  cli::AddTemplatesOption(app, templates);
  CardArt art = CardArt::kClassic;
  cli::AddArtOption(app, art);
  std::optional<sim::OtherFrame> frame;
  cli::AddFrameOption(app, frame);
  bool read_back = false;
  app.add_flag("--read-back", read_back,
               "also read every painted frame back through the row reader and the hand-size "
               "gauge: the painter's own check");
  return cli::Run(app, args, [&] {
    const cli::Recogniser recogniser(templates);
    const sim::TablePainter painter(LoadTablePictures(art));
    if (read_back) {
      if (const auto problem = sim::CornerBankProblem(painter.Pictures().cards))
        throw cli::InputError(
            std::string("--read-back: the ") + CardArtName(art) +
            " art's own corners cannot read it back: " + cli::DescribeStripProblem(*problem));
    }
    const TemplateBank painted_bank = sim::CornerBank(painter.Pictures().cards);
    DealCheckSetup setup{recogniser.pictures, recogniser.bank, painter,
                         read_back ? &painted_bank : nullptr};
    setup.frame = frame;
    // Measured once the first deal has made everything a deal needs, so that growth shows.
    long memory_after_first = 0;
    DealCheckReports reports;
    long shown = 0;
    reports.fault = [&shown](const FrameFault& f) {
      // Frames off by cards not learned are counted, not shown: the cards are named below.
      if (f.not_learned || ++shown > 5) return;
      std::cout << "deal " << f.deal << ", frame " << f.frame << ": tracker "
                << StateLine(f.tracker) << "\n  truth   " << StateLine(f.truth) << '\n';
      for (const std::string& fault : f.faults) std::cout << "  " << fault << '\n';
    };
    reports.deal_done = [&](int d, const DealCheckTotals& so_far) {
      if (d == 1) memory_after_first = ResidentKiB();
      if (d == 1 || d % 100 == 0 || d == deals) {
        std::cerr << "deals " << d << "/" << deals << ": " << FrameCounts(so_far) << "; memory "
                  << ResidentKiB() << " KiB\n";
      }
    };
    const DealCheckTotals totals = RunDealCheck(setup, seed, deals, reports);
    std::cout << cli::Counted(deals, "deal") << ", " << FrameCounts(totals) << "; memory "
              << memory_after_first << " KiB after the first deal, " << ResidentKiB()
              << " KiB at the end\n";
    const sim::CardReads& cards = totals.cards;
    std::cout << "cards read: " << cards.right << " right, " << cards.wrong << " as another card, "
              << cards.unknown << " as unknown (not learned)";
    std::string unknown;
    for (int k = 0; k < kCardCount; ++k)
      if (cards.unknown_by_card[k] > 0) unknown += " " + CardShortName(k);
    if (!unknown.empty()) std::cout << ":" << unknown;
    std::cout << '\n';
    // With another frame the table lies elsewhere in the window: say where it was found.
    bool placed = true;
    if (frame) {
      const Point want = frame->TableOffset();
      placed = totals.table_found == want;
      std::cout << "table: ";
      if (totals.table_found) {
        std::cout << "found at offset " << totals.table_found->x << "," << totals.table_found->y;
      } else {
        std::cout << "not found";
      }
      std::cout << "; the frame puts it at " << want.x << "," << want.y << '\n';
    }
    return totals.failed == 0 && placed ? cli::kSuccess : cli::kBadInput;
  });
}

}  // namespace vantrel
