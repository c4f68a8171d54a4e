// The one loop over seeded deals, with the read-back as its option.
#include "tools/sim_replay/deal_check.h"

#include "shell/still_image_shell.h"
#include "simulator/game.h"
#include "simulator/ground_truth.h"
#include "tools/sim_replay/read_back.h"

namespace vantrel {

std::vector<std::string> DifferingFields(const TrackerSnapshot& tracker,
                                         const TrackerSnapshot& truth) {
  std::vector<std::string> fields;
  const auto check = [&](const char* name, const auto& got, const auto& want) {
    if (!(got == want))
      fields.push_back(std::string("tracker's ") + name + " differs from the truth");
  };
  check("DealState", tracker.DealState, truth.DealState);
  check("UnseenList", tracker.UnseenList, truth.UnseenList);
  check("LeftPlayedList", tracker.LeftPlayedList, truth.LeftPlayedList);
  check("RightPlayedList", tracker.RightPlayedList, truth.RightPlayedList);
  check("LeftHandSize", tracker.LeftHandSize, truth.LeftHandSize);
  check("RightHandSize", tracker.RightHandSize, truth.RightHandSize);
  check("LandlordSeat", tracker.LandlordSeat, truth.LandlordSeat);
  check("BottomCard1", tracker.BottomCard1, truth.BottomCard1);
  check("BottomCard2", tracker.BottomCard2, truth.BottomCard2);
  check("BottomCard3", tracker.BottomCard3, truth.BottomCard3);
  return fields;
}

DealCheckTotals RunDealCheck(const DealCheckSetup& setup, std::uint64_t seed, int deals,
                             const DealCheckReports& reports) {
  StillImageShell shell(setup.pictures, setup.bank);
  sim::TruthFollower truth;
  sim::Game game(seed, setup.habits);
  DealCheckTotals totals;
  std::vector<sim::Frame> frames{sim::Game::Opening()};
  for (int d = 0; d <= deals; ++d) {
    if (d > 0) frames = game.NextDeal();
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const sim::TableState& table = frames[i].table;
      Bitmap image = setup.painter.PaintWindow(table);
      // Read back before the shell sees the frame: the overlay stamps its logo into it.
      std::vector<std::string> read_back;
      if (setup.read_back) read_back = sim::ReadBackFaults(image, table, *setup.read_back);
      shell.Repaint(std::move(image));
      const TrackerSnapshot& want = truth.Step(table);
      const TrackerSnapshot got = shell.State();
      ++totals.frames;
      if (got == want && read_back.empty()) continue;
      ++totals.failed;
      if (!reports.fault) continue;
      FrameFault fault{d,    static_cast<int>(i) + 1,   totals.frames - 1, got,
                       want, DifferingFields(got, want)};
      fault.faults.insert(fault.faults.end(), read_back.begin(), read_back.end());
      reports.fault(fault);
    }
    if (d > 0 && reports.deal_done) reports.deal_done(d, totals);
  }
  return totals;
}

}  // namespace vantrel
