// The sorted row of a client's cards, in each of the orders it may use.
#include "recognition/display_order.h"

#include <algorithm>

namespace vantrel {

std::string RankNameText(int rank) {
  if (rank == kJokerRank) return "王";
  return std::string(PokeTable[CardIndex(rank - 1, kSpade)].name);
}

int DisplayOrder::CardAt(int position) const {
  // High first: 大王, 小王, then rank positions 0 ("2") .. 12 ("3"), four suits each.
  const int p = high_first ? position : kCardCount - 1 - position;
  if (p < 2) return p;
  const int rank_position = (p - 2) / 4;
  // Within a rank the suits read left to right whichever way the ranks run.
  const int slot = high_first ? (p - 2) % 4 : 3 - (p - 2) % 4;
  return CardIndex(rank_position, suits[slot]);
}

int DisplayOrder::PositionOf(int card) const {
  int p = card;
  if (card >= 2) {
    const int slot = static_cast<int>(std::find(suits.begin(), suits.end(), PokeTable[card].kind) -
                                      suits.begin());
    p = 2 + 4 * ((card - 2) / 4) + (high_first ? slot : 3 - slot);
  }
  return high_first ? p : kCardCount - 1 - p;
}

std::vector<DisplayOrder> AllDisplayOrders() {
  std::vector<DisplayOrder> orders;
  for (const bool high_first : {true, false}) {
    std::array<std::uint8_t, 4> suits{kSpade, kHeart, kDiamond, kClub};
    do {
      orders.push_back({high_first, suits});
    } while (std::next_permutation(suits.begin(), suits.end()));
  }
  return orders;
}

}  // namespace vantrel
