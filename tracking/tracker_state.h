// The tracker state, split by lifetime. OverlayTrackerState lives with one overlay: every new
// overlay (every attachment) starts from a fresh one. ProgramTrackerState lives as long as the
// program and survives new overlays, so a deal tracked by a fresh overlay in mid-deal still sees
// the hand sizes, landlord and bottom cards of the last deal start. The deal tracker is the only
// writer; the renderer reads both parts.
#pragma once

#include <string>

#include "recognition/code_list.h"
#include "tracking/hand_order_check.h"

namespace vantrel {

// Values of DealState.
inline constexpr int kNoDeal = 0;
inline constexpr int kDealUnderWay = 2;

// Values of LandlordSeat.
inline constexpr int kLandlordLeft = -1;
inline constexpr int kLandlordNeither = 0;
inline constexpr int kLandlordRight = 1;

// Made with the overlay (state 0, lists empty), released with it.
struct OverlayTrackerState {
  int DealState = kNoDeal;
  // Only codes "00".."53", each at most once, in ascending order; filled whole at deal start and
  // only shrinking afterwards.
  CodeList UnseenList;
  // Codes in the order first seen during this deal, no repeats; "-1" at most once.
  CodeList LeftPlayedList;
  CodeList RightPlayedList;
};

// Lives for the whole program: 0 and the empty text until the first deal start.
struct ProgramTrackerState {
  int LeftHandSize = 0;
  int RightHandSize = 0;
  int LandlordSeat = kLandlordNeither;
  std::string BottomCard1;
  std::string BottomCard2;
  std::string BottomCard3;
  // The own hand of every deal start, checked for the order the client sorts it in.
  HandOrderCheck HandOrder;

  // BottomCard1..BottomCard3 by k = 1..3.
  const std::string& BottomCard(int k) const {
    return k == 1 ? BottomCard1 : k == 2 ? BottomCard2 : BottomCard3;
  }
  std::string& BottomCard(int k) {
    return k == 1 ? BottomCard1 : k == 2 ? BottomCard2 : BottomCard3;
  }
};

}  // namespace vantrel
