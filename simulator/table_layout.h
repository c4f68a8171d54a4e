// Where the simulated game puts things, in outer-window coordinates like the table geometry the
// tracker reads with. Every number here is chosen against tracking/table_geometry.h: the
// static_asserts below keep the two in step (cards inside their regions, probes on card outlines
// or markers, the deal probe on the middle bottom card's top outline).
#pragma once

#include "resources/table_pictures.h"
#include "tracking/table_geometry.h"

namespace vantrel::sim {

// The simulated window is as wide as the table geometry's regions assume.
inline constexpr int kWindowWidth = kGameWindowWidth;
inline constexpr int kWindowHeight = 720;

inline constexpr int kFanStep = 20;  // fanned cards: one card's left edge to the next
inline constexpr int kRaise = 20;    // how much higher a selected card stands

// The user's hand: centred in OwnHandRect. A raised card's top still lies one row inside the
// region, because the row reader treats a run reaching the region's first row as starting on
// its second.
inline constexpr int kOwnHandTop = 575;
inline constexpr int kOwnHandRaisedTop = kOwnHandTop - kRaise;

// Played piles.
inline constexpr int kLeftPileLeft = 170;    // left-aligned
inline constexpr int kRightPileRight = 840;  // right-aligned: the last card's right edge column
inline constexpr int kSidePileTop = 310;
inline constexpr int kOwnPileTop = 450;  // centred in OwnPlayRect
// The marker above the user's pile; its centre is the OwnPlayProbe.
inline constexpr Point kOwnPileMarker{507, 436};
inline constexpr int kOwnPileMarkerRadius = 5;

// The bottom cards, where the table geometry has them.
inline constexpr int kBottomTop = layout::kBottomCardTop;
inline constexpr int kBottomLeft[3] = {layout::kBottomCardLeft,
                                       layout::kBottomCardLeft + layout::kBottomCardStep,
                                       layout::kBottomCardLeft + 2 * layout::kBottomCardStep};
static_assert(layout::kBottomCardWidth == kCardWidth);

// The opponents' hands: stacks of backs turned sideways, one every kStackStep rows.
inline constexpr int kBackSideWidth = kCardHeight;
inline constexpr int kBackSideHeight = kCardWidth;
inline constexpr int kStackStep = 6;
inline constexpr int kStackTop = 280;
inline constexpr int kLeftStackCentre =
    layout::LeftHandRect.Left + layout::LeftHandRect.Width() / 2;
inline constexpr int kRightStackCentre =
    layout::RightHandRect.Left + layout::RightHandRect.Width() / 2;
inline constexpr int kMaxHand = 20;

// The most cards each play area shows in one row, fanned, with the last card's right edge column
// inside the region.
inline constexpr int kLeftPileCapacity =
    (layout::LeftPlayRect.Right - 1 - (kCardWidth - 1) - kLeftPileLeft) / kFanStep + 1;
inline constexpr int kRightPileCapacity =
    (kRightPileRight - (kCardWidth - 1) - layout::RightPlayRect.Left) / kFanStep + 1;
inline constexpr int kOwnPileCapacity = (layout::OwnPlayRect.Width() - kCardWidth) / kFanStep + 1;

// The left column of a fanned row of `n` cards centred in `region`.
constexpr int CentredRowLeft(const Rect& region, int n) {
  return region.Left + (region.Width() - (kFanStep * (n - 1) + kCardWidth)) / 2;
}
constexpr int RightPileLeft(int n) {
  return kRightPileRight - (kCardWidth - 1) - kFanStep * (n - 1);
}

namespace layout_checks {
constexpr ProbePoints kProbes = ComputeProbePoints(kWindowWidth);
static_assert(kLeftPileCapacity == 13 && kRightPileCapacity == 14 && kOwnPileCapacity >= kMaxHand);
static_assert(kProbes.LeftPlayProbe.y == kSidePileTop && kProbes.RightPlayProbe.y == kSidePileTop);
static_assert(kProbes.LeftPlayProbe.x >= kLeftPileLeft &&
              kProbes.LeftPlayProbe.x < kLeftPileLeft + kCardWidth);
static_assert(kProbes.RightPlayProbe.x > kRightPileRight - kCardWidth &&
              kProbes.RightPlayProbe.x <= kRightPileRight);
static_assert(kProbes.OwnPlayProbe == kOwnPileMarker);
static_assert(kOwnPileMarker.y + kOwnPileMarkerRadius < layout::OwnPlayRect.Top);
static_assert(kProbes.DealProbe.y == kBottomTop && kProbes.DealProbe.x > kBottomLeft[1] &&
              kProbes.DealProbe.x < kBottomLeft[1] + kCardWidth - 1);
static_assert(kOwnHandRaisedTop > layout::OwnHandRect.Top);
static_assert(CentredRowLeft(layout::OwnHandRect, kMaxHand) >= layout::OwnHandRect.Left &&
              CentredRowLeft(layout::OwnHandRect, kMaxHand) + kFanStep * (kMaxHand - 1) +
                      kCardWidth <=
                  layout::OwnHandRect.Right);
static_assert(kOwnPileTop > layout::OwnPlayRect.Top &&
              kOwnPileTop + kCardHeight <= kOwnHandRaisedTop);
static_assert(kStackTop > layout::LeftHandRect.Top &&
              kStackTop + kStackStep * (kMaxHand - 1) + kBackSideHeight <=
                  layout::LeftHandRect.Bottom);
}  // namespace layout_checks

}  // namespace vantrel::sim
