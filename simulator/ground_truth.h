// The tracker state that one tracker step on each frame must leave, given the steps on the frames
// before it. It is worked out from what the game put on the table (which phase, which cards lie
// where), never from pixels: a deal starts when the bottom cards turn face up, a play area counts
// while it shows cards, and the deal ends when the bottom cards leave the table.
#pragma once

#include <string>

#include "recognition/code_list.h"
#include "simulator/table_state.h"

namespace vantrel::sim {

struct TrackerTruth {
  int DealState = 0;
  CodeList UnseenList;
  CodeList LeftPlayedList;
  CodeList RightPlayedList;
  int LeftHandSize = 0;
  int RightHandSize = 0;
  int LandlordSeat = 0;
  std::string BottomCard1;
  std::string BottomCard2;
  std::string BottomCard3;

  friend bool operator==(const TrackerTruth&, const TrackerTruth&) = default;
};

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
