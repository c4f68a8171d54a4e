// The tracker's step rules applied to the game's own account of the table.
#include "simulator/ground_truth.h"

namespace vantrel::sim {
namespace {

// Hand size before the bottom cards; a seat holding more has taken them and is the landlord.
constexpr int kDealtHand = 17;

void TakeOff(CodeList& unseen, const Cards& cards) {
  // Cards already gone from the list are skipped, so reading the same play on many frames takes it
  // off once.
  for (int c : cards)
    if (const auto at = unseen.Find(CardCode(c))) unseen.Delete(*at);
}

void Merge(CodeList& played, const Cards& cards) {
  // Codes are appended in the order first seen and never twice, so a pile that stays up over
  // several frames is listed once.
  for (int c : cards) {
    const std::string code = CardCode(c);
    if (!played.Contains(code)) played.Append(code);
  }
}

}  // namespace

bool DealProbeBlack(const TableState& table) {
  return table.BottomShown();
}

bool BelowDealProbeBlack(const TableState& table) {
  // True only while the bottom cards lie face down, during dealing and bidding.
  return table.BottomShown() && !table.BottomFaceUp();
}

// DealState 2 means a deal is being followed. Frames with no bottom cards end it, frames with
// face-down bottom cards change nothing, and the first frame with them face up starts the deal
// without reading its play areas.
const TrackerTruth& TruthFollower::Step(const TableState& table) {
  if (!DealProbeBlack(table)) {
    // Only a followed deal is reset; any other DealState value is left as it was.
    if (state_.DealState == 2) state_.DealState = 0;
  } else if (state_.DealState == 2) {
    ReadTable(table);
  } else if (!BelowDealProbeBlack(table)) {
    StartDeal(table);
  }
  return state_;
}

void TruthFollower::StartDeal(const TableState& t) {
  TrackerTruth& s = state_;
  s.DealState = 2;
  s.UnseenList.Clear();
  s.LeftPlayedList.Clear();
  s.RightPlayedList.Clear();
  s.LeftHandSize = static_cast<int>(t.hands[kLeftSeat].size());
  s.RightHandSize = static_cast<int>(t.hands[kRightSeat].size());
  // -1 for the left seat, 1 for the right, and 0 when neither holds more than 17, which leaves the
  // own seat; e.g. left holding 20 gives -1.
  s.LandlordSeat = s.LeftHandSize > kDealtHand ? -1 : s.RightHandSize > kDealtHand ? 1 : 0;
  for (int i = 0; i < kCardCount; ++i) s.UnseenList.Append(CardCode(i));
  // Starts from all kCardCount codes less the own hand, which at the reveal already holds the
  // bottom cards if the own seat is landlord.
  TakeOff(s.UnseenList, t.hands[kOwnSeat]);
  s.BottomCard1 = CardCode(t.bottom[0]);
  s.BottomCard2 = CardCode(t.bottom[1]);
  s.BottomCard3 = CardCode(t.bottom[2]);
}

void TruthFollower::ReadTable(const TableState& t) {
  const auto shows_cards = [&](int seat) { return t.areas[seat].shown == Shown::kCards; };
  if (shows_cards(kLeftSeat)) {
    TakeOff(state_.UnseenList, t.areas[kLeftSeat].cards);
    Merge(state_.LeftPlayedList, t.areas[kLeftSeat].cards);
  }
  // The own seat's plays leave the unseen list but are kept in no played list.
  if (shows_cards(kOwnSeat)) TakeOff(state_.UnseenList, t.areas[kOwnSeat].cards);
  if (shows_cards(kRightSeat)) {
    TakeOff(state_.UnseenList, t.areas[kRightSeat].cards);
    Merge(state_.RightPlayedList, t.areas[kRightSeat].cards);
  }
}

}  // namespace vantrel::sim
