// The orders of the habits, each as a sort key over the card catalogue's ranks and suit kinds.
#include "simulator/table_habits.h"

#include <algorithm>
#include <tuple>

namespace vantrel::sim {
namespace {

// The card's place in a hand: its rank from the hand's first end, then its suit's place.
std::tuple<int, int> HandKey(int card, const TableHabits& h) {
  const int rank = RankOf(card);
  const int by_rank = h.hand == HandOrder::kHighToLow ? kRankCount - 1 - rank : rank;
  const int kind = card < 2 ? 0 : PokeTable[card].kind;
  const int suit =
      static_cast<int>(std::find(h.suits.begin(), h.suits.end(), kind) - h.suits.begin());
  return {by_rank, suit};
}

}  // namespace

bool TableHabits::Valid() const {
  for (int kind : {kSpade, kHeart, kDiamond, kClub})
    if (std::count(suits.begin(), suits.end(), kind) != 1) return false;
  return true;
}

void SortHand(Cards& cards, const TableHabits& habits) {
  std::sort(cards.begin(), cards.end(),
            [&](int a, int b) { return HandKey(a, habits) < HandKey(b, habits); });
}

void SortPile(Cards& cards, const TableHabits& habits) {
  SortHand(cards, habits);
  switch (habits.piles) {
    case PileOrder::kAsTheHand:
      break;
    case PileOrder::kReversed:
      std::reverse(cards.begin(), cards.end());
      break;
    case PileOrder::kMainPartFirst: {
      const RankCounts counts = CountRanks(cards);
      std::stable_partition(cards.begin(), cards.end(),
                            [&](int c) { return counts[RankOf(c)] >= 3; });
      break;
    }
  }
}

TableState AsShown(TableState table, const TableHabits& habits) {
  for (Cards& hand : table.hands) SortHand(hand, habits);
  for (SeatArea& area : table.areas) SortPile(area.cards, habits);
  return table;
}

}  // namespace vantrel::sim
