// The deal check: seeded deals of the simulated game played one after the other, every frame
// painted, shown to the shell as one repaint and its tracker step set beside the ground truth;
// optionally every painted frame also read back through the row reader and the hand-size gauge
// (the painter's own check). `vantrel check` and the long check both walk deals this way.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "simulator/table_habits.h"
#include "simulator/table_painter.h"
#include "tools/sim_replay/card_reads.h"
#include "tracking/tracker_snapshot.h"

namespace vantrel {

// What the check runs with; everything is lent and must outlive the run.
struct DealCheckSetup {
  const ProgramPictures& pictures;
  const TemplateBank& bank;  // the tracker's templates
  const sim::TablePainter& painter;
  // The templates of the painted art for the read-back; none for no read-back.
  const TemplateBank* read_back = nullptr;
  sim::TableHabits habits{};  // how the game shows its cards
  // The window as a Windows with this frame shows it, the painter's client area inside; none for
  // the painter's own frame.
  std::optional<sim::OtherFrame> frame{};
};

// One frame that failed: the tracker and the truth after its step, and what went wrong.
struct FrameFault {
  int deal = 0;             // 0 for the empty table before the first deal
  int frame_in_deal = 0;    // from 1
  long frame = 0;           // counted over the whole run, the table before the first deal is 0
  TrackerSnapshot tracker;  // after the step
  TrackerSnapshot truth;
  // "tracker's UnseenList differs from the truth", then cards read as others, then the
  // read-back's faults.
  std::vector<std::string> faults;
  // Since the tracker last agreed with the truth a card matched no template, and none was read
  // as another card: the tracker could not follow what it was not taught, which is no confusion.
  bool not_learned = false;
};

struct DealCheckTotals {
  long frames = 0;       // every frame, the table before the first deal too
  long failed = 0;       // frames whose tracker state, a card read or read-back differs
  long not_learned = 0;  // of those, the frames that differ by cards not learned alone
  sim::CardReads cards;  // every face-up card of every frame, read with the tracker's templates
  // Where the tracker found the table at the end, from the layout's place; none if unfound.
  std::optional<Point> table_found;
};

struct DealCheckReports {
  std::function<void(const FrameFault&)> fault;  // each failing frame
  // After each deal (from 1) with the totals so far.
  std::function<void(int deal, const DealCheckTotals&)> deal_done;
};

// Plays `deals` deals from `seed` after the table before the first deal.
DealCheckTotals RunDealCheck(const DealCheckSetup& setup, std::uint64_t seed, int deals,
                             const DealCheckReports& reports);

// The fields in which two tracker states differ, as "tracker's NAME differs from the truth".
std::vector<std::string> DifferingFields(const TrackerSnapshot& tracker,
                                         const TrackerSnapshot& truth);

}  // namespace vantrel
