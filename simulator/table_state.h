// What the game table shows at one repaint: the phase, the three hands, the bottom cards, the
// landlord, what each seat last put down or said, and the cards the user has picked out of the
// hand. It is everything the painter needs and nothing more.
#pragma once

#include <array>

#include "simulator/cards.h"

namespace vantrel::sim {

// Seats in the order of play: the user, then the right opponent (下家), then the left one (上家).
enum Seat : int { kOwnSeat = 0, kRightSeat = 1, kLeftSeat = 2 };
inline constexpr int kSeatCount = 3;

constexpr Seat NextSeat(int seat) {
  return static_cast<Seat>((seat + 1) % kSeatCount);
}

enum class Phase {
  kNoDeal,   // an empty table between deals
  kDealing,  // the hands are dealt, the bottom cards lie face down
  kBidding,  // the seats bid for the landlord, the bottom cards still face down
  kPlaying,  // the landlord is known and holds the bottom cards, which lie face up
  kResult,   // a seat is out of cards; the bottom cards are gone from the table
};

// What a seat's area shows.
enum class Shown {
  kNothing,
  kCards,  // the seat's last play, until its next turn
  kPass,   // "不出"
  kBid,    // "叫地主"
  kNoBid,  // "不叫"
};

struct SeatArea {
  Shown shown = Shown::kNothing;
  Cards cards;  // the pile, in show order, when shown is kCards
};

inline constexpr int kNoSeat = -1;

struct TableState {
  Phase phase = Phase::kNoDeal;
  std::array<Cards, kSeatCount> hands;  // each in show order
  std::array<int, 3> bottom{};          // card indices, left to right
  int landlord = kNoSeat;               // a Seat once the bidding is over
  std::array<SeatArea, kSeatCount> areas;
  Cards selected;         // cards of the user's hand that stand raised
  int turn = kNoSeat;     // the seat to act, for the turn marker
  bool user_won = false;  // in the result phase: whether the user's side won

  bool BottomShown() const {
    return phase == Phase::kDealing || phase == Phase::kBidding || phase == Phase::kPlaying;
  }
  bool BottomFaceUp() const { return phase == Phase::kPlaying; }
};

}  // namespace vantrel::sim
