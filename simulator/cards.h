// Cards as the rules see them: every card index (the catalogue's numbering, 0 = big joker,
// 1 = small joker, then four per rank from "2" down to "3") has a rank value that orders the cards
// for play, 3 lowest and the big joker highest. Hands are kept in card index order, which is
// high to low, as the game shows them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "recognition/poke_table.h"

namespace vantrel::sim {

// Rank values: 0 = "3", 1 = "4", ..., 11 = "A", 12 = "2", 13 = small joker, 14 = big joker.
inline constexpr int kRankCount = 15;
inline constexpr int kRankAce = 11;
inline constexpr int kRankTwo = 12;
inline constexpr int kRankSmallJoker = 13;
inline constexpr int kRankBigJoker = 14;

constexpr int RankOf(int card) {
  return card == 0 ? kRankBigJoker : card == 1 ? kRankSmallJoker : 12 - (card - 2) / 4;
}

using Cards = std::vector<int>;  // card indices
using RankCounts = std::array<int, kRankCount>;

RankCounts CountRanks(const Cards& cards);
// The rank as players write it: "3" .. "10", "J", "Q", "K", "A", "2", "small joker", "big joker".
std::string RankName(int rank);
// Cards in index order: high ranks first, as hands and piles are shown.
void SortForShow(Cards& cards);
// `from` without the cards of `take`; every card of `take` must be in `from`.
Cards Without(const Cards& from, const Cards& take);

}  // namespace vantrel::sim
