// The long check: plays many seeded deals and, frame by frame, reads every painted table back
// through the row reader and the hand-size gauge (it must read exactly what was painted), then
// runs one step of the real deal tracker on that frame, with the logo stamped as the overlay
// would, and compares the tracker's state with the ground truth.
//
//   vantrel_simulator_long_check [--deals N] [--seed S]   (defaults: 1000 deals, seed 1)
//
// Prints each fault (the first few in full) and closes with "N passed, N failed" over frames;
// exits 0 only when every frame passed, 2 on a usage error.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "resources/program_pictures.h"
#include "simulator/game.h"
#include "simulator/ground_truth.h"
#include "simulator/table_painter.h"
#include "tests/simulator/read_back.h"
#include "tracking/deal_tracker.h"

namespace vantrel::sim {
namespace {

class NoDrawing final : public TrackerDrawing {
 public:
  void DrawUnseenRow() override {}
  void DrawOpponentRows() override {}
  void DrawCardCell(int, CellMode, int, int) override {}
  void ClearSurface() override {}
};

void CompareWithTruth(const OverlayTrackerState& deal, const ProgramTrackerState& lasting,
                      const TrackerTruth& truth, std::vector<std::string>& faults) {
  const auto check = [&](const char* name, const auto& got, const auto& want) {
    if (!(got == want))
      faults.push_back(std::string("tracker's ") + name + " differs from the truth");
  };
  check("DealState", deal.DealState, truth.DealState);
  check("UnseenList", deal.UnseenList, truth.UnseenList);
  check("LeftPlayedList", deal.LeftPlayedList, truth.LeftPlayedList);
  check("RightPlayedList", deal.RightPlayedList, truth.RightPlayedList);
  check("LeftHandSize", lasting.LeftHandSize, truth.LeftHandSize);
  check("RightHandSize", lasting.RightHandSize, truth.RightHandSize);
  check("LandlordSeat", lasting.LandlordSeat, truth.LandlordSeat);
  check("BottomCard1", lasting.BottomCard1, truth.BottomCard1);
  check("BottomCard2", lasting.BottomCard2, truth.BottomCard2);
  check("BottomCard3", lasting.BottomCard3, truth.BottomCard3);
}

bool ParseCount(const char* text, std::uint64_t& out) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (!*text || *end || text[0] == '-') return false;
  out = v;
  return true;
}

int Main(int argc, char** argv) {
  std::uint64_t deals = 1000, seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::uint64_t* target = arg == "--deals" ? &deals : arg == "--seed" ? &seed : nullptr;
    if (!target || i + 1 >= argc || !ParseCount(argv[++i], *target)) {
      std::cerr << "usage: vantrel_simulator_long_check [--deals N] [--seed S]\n";
      return 2;
    }
  }

  const TablePainter painter(LoadTablePictures());
  const Bitmap logo = LoadProgramPictures().imgLogo;
  Bitmap image;
  test::BitmapView view(image);
  const ProbePoints probes = ComputeProbePoints(painter.Frame().width);
  OverlayTrackerState deal;
  ProgramTrackerState lasting;
  NoDrawing drawing;
  DealTracker tracker(view, test::ProgramBank(), deal, lasting, drawing, probes);
  TruthFollower truth;

  Game game(seed);
  long passed = 0, failed = 0;
  std::vector<Frame> frames{Game::Opening()};
  for (std::uint64_t d = 0; d <= deals; ++d) {
    if (d > 0) frames = game.NextDeal();
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const TableState& table = frames[i].table;
      painter.PaintWindow(table, image);
      std::vector<std::string> faults = test::ReadBackFaults(image, table);
      // The overlay stamps its logo as soon as it sees the repaint; the step comes after.
      view.Stamp(logo, probes.LogoPos);
      tracker.Step();
      CompareWithTruth(deal, lasting, truth.Step(table), faults);
      if (faults.empty()) {
        ++passed;
        continue;
      }
      if (++failed <= 20)
        for (const std::string& f : faults)
          std::cerr << "deal " << d << ", frame " << i + 1 << ": " << f << '\n';
    }
  }
  std::cout << "long check over " << deals << " deals from seed " << seed << ": " << passed
            << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vantrel::sim

int main(int argc, char** argv) {
  return vantrel::sim::Main(argc, argv);
}
