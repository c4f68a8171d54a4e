// The tracker state that one tracker step on each frame must leave, given the steps on the frames
// before it. It is worked out from what the game put on the table (which phase, which cards lie
// where), never from pixels: a deal starts when the bottom cards turn face up, a play area counts
// while it shows cards, and the deal ends when the bottom cards leave the table.
#pragma once

#include <string>

#include "recognition/code_list.h"
#include "simulator/table_state.h"
#include "tracking/tracker_snapshot.h"

namespace vantrel::sim {

// The state the tracker must hold, in the same flat form as a snapshot of the tracker's own.
using TrackerTruth = TrackerSnapshot;

// Follows a run of frames from the program's start (or a fresh overlay with the program's start
// values) and gives the state after each.
class TruthFollower {
 public:
  const TrackerTruth& Step(const TableState& table);
  const TrackerTruth& State() const { return state_; }

 private:
  void StartDeal(const TableState& table);
  void ReadTable(const TableState& table);

  TrackerTruth state_;
};

// What the deal probe and the pixel below it show for a table: the deal probe lies on the middle
// bottom card's top outline, and the back's inner row is black where a face is not.
bool DealProbeBlack(const TableState& table);
bool BelowDealProbeBlack(const TableState& table);

}  // namespace vantrel::sim
