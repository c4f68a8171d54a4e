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
  // The table's place in the painted window, for the reads beside the tracker's.
  const TableGeometry painted = TableAt(setup.frame ? setup.frame->TableOffset() : Point{});
  // Cards read as unknown, or as others, since the tracker last agreed with the truth: what it
  // missed stays in its state until then, into the first frames of the next deal.
  bool unknown_since = false, wrong_since = false;
  for (int d = 0; d <= deals; ++d) {
    if (d > 0) frames = game.NextDeal();
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const sim::TableState& table = frames[i].table;
      Bitmap image = setup.frame ? setup.painter.PaintWindowInFrame(table, *setup.frame)
                                 : setup.painter.PaintWindow(table);
      // Read before the shell sees the frame: the overlay stamps its logo into it.
      const long unknown_before = totals.cards.unknown;
      const std::size_t wrong_before = totals.cards.wrong_reads.size();
      sim::AddCardReads(image, table, setup.bank, totals.cards, painted);
      unknown_since = unknown_since || totals.cards.unknown > unknown_before;
      const std::vector<std::string> wrong(totals.cards.wrong_reads.begin() + wrong_before,
                                           totals.cards.wrong_reads.end());
      wrong_since = wrong_since || !wrong.empty();
      // The totals keep the first few, for a report; each frame's go with its fault.
      if (totals.cards.wrong_reads.size() > 5) totals.cards.wrong_reads.resize(5);
      std::vector<std::string> read_back;
      if (setup.read_back) read_back = sim::ReadBackFaults(image, table, *setup.read_back, painted);
      shell.Repaint(std::move(image));
      const TrackerSnapshot& want = truth.Step(table);
      const TrackerSnapshot got = shell.State();
      ++totals.frames;
      // A card read as another is a mismatch even where the tracker's state hides it (two cards
      // read each as the other leave the same cards unseen).
      if (got == want && read_back.empty() && wrong.empty()) {
        unknown_since = wrong_since = false;
        continue;
      }
      ++totals.failed;
      const bool not_learned = unknown_since && !wrong_since && read_back.empty();
      totals.not_learned += not_learned;
      if (!reports.fault) continue;
      FrameFault fault{d,    static_cast<int>(i) + 1,   totals.frames - 1, got,
                       want, DifferingFields(got, want)};
      fault.faults.insert(fault.faults.end(), wrong.begin(), wrong.end());
      fault.faults.insert(fault.faults.end(), read_back.begin(), read_back.end());
      fault.not_learned = not_learned;
      reports.fault(fault);
    }
    if (d > 0 && reports.deal_done) reports.deal_done(d, totals);
  }
  if (shell.TableFound()) totals.table_found = shell.TableOffset();
  return totals;
}

}  // namespace vantrel
