// How a client lays out the cards it shows, which differs from client to client: the order of the
// player's hand (by rank high to low or low to high, with the suits of a rank in an order of the
// client's own) and the order of the cards in a played pile. The game plays the same deals under
// any habits; only the order in which the table shows the cards changes, and with it the truth.
#pragma once

#include <array>

#include "recognition/poke_table.h"
#include "simulator/cards.h"
#include "simulator/table_state.h"

namespace vantrel::sim {

enum class HandOrder { kHighToLow, kLowToHigh };

enum class PileOrder {
  kAsTheHand,      // sorted as the hand is
  kReversed,       // the other way round from the hand
  kMainPartFirst,  // a combination's triples or fours before its kickers, each part as the hand
};

struct TableHabits {
  HandOrder hand = HandOrder::kHighToLow;
  std::array<int, 4> suits = {kSpade, kHeart, kDiamond, kClub};  // within a rank, first to last
  PileOrder piles = PileOrder::kAsTheHand;

  // Whether `suits` names each suit kind once.
  bool Valid() const;
};

// The cards in the order the table shows a hand under `habits`; the default habits give
// SortForShow's order.
void SortHand(Cards& cards, const TableHabits& habits);
// The cards of one play in the order its pile shows them under `habits`.
void SortPile(Cards& cards, const TableHabits& habits);
// The table as shown under `habits`: every hand and pile in the habits' order.
TableState AsShown(TableState table, const TableHabits& habits);

}  // namespace vantrel::sim
