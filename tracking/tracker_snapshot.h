// The whole tracker state at one moment, both lifetimes in one flat value: what a replay reports
// after each step and what the simulated game's ground truth says it must be.
#pragma once

#include <string>

#include "recognition/code_list.h"
#include "tracking/tracker_state.h"

namespace vantrel {

struct TrackerSnapshot {
  int DealState = kNoDeal;
  CodeList UnseenList;
  CodeList LeftPlayedList;
  CodeList RightPlayedList;
  int LeftHandSize = 0;
  int RightHandSize = 0;
  int LandlordSeat = kLandlordNeither;
  std::string BottomCard1;
  std::string BottomCard2;
  std::string BottomCard3;

  friend bool operator==(const TrackerSnapshot&, const TrackerSnapshot&) = default;
};

inline TrackerSnapshot Snapshot(const OverlayTrackerState& deal, const ProgramTrackerState& p) {
  return {deal.DealState, deal.UnseenList, deal.LeftPlayedList, deal.RightPlayedList,
          p.LeftHandSize, p.RightHandSize, p.LandlordSeat,      p.BottomCard1,
          p.BottomCard2,  p.BottomCard3};
}

}  // namespace vantrel
