// Rank counting, names and the small set operations on hands.
#include "simulator/cards.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel::sim {

// Each card is counted under its rank value, not its index, so counts[r] is the number of cards of
// rank r and an empty hand gives all zeros; every card must be a valid index for RankOf to land
// inside the array.
RankCounts CountRanks(const Cards& cards) {
  RankCounts counts{};
  for (int c : cards) ++counts[RankOf(c)];
  return counts;
}

std::string RankName(int rank) {
  static constexpr std::array<const char*, kRankCount> kNames = {
      "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A", "2", "small joker", "big joker"};
  // A rank outside 0..kRankCount-1 gives "?" instead of reading past the table.
  return rank >= 0 && rank < kRankCount ? kNames[rank] : "?";
}

void SortForShow(Cards& cards) {
  std::sort(cards.begin(), cards.end());
}

Cards Without(const Cards& from, const Cards& take) {
  Cards rest = from;
  for (int c : take) {
    // Only the first match is erased, so a card listed twice in `take` needs two copies in `from`;
    // the caller's `from` is never changed, and the throw leaves nothing half-removed for it.
    const auto it = std::find(rest.begin(), rest.end(), c);
    if (it == rest.end()) throw std::logic_error("card not in hand: " + std::to_string(c));
    rest.erase(it);
  }
  return rest;
}

}  // namespace vantrel::sim
