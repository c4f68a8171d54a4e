// Writing cards in tests the way players do: one character per card, "3".."9", "T", "J", "Q",
// "K", "A", "2", "s" (small joker), "B" (big joker); spaces are ignored. Repeated ranks take the
// suits in turn, so "3333" is all four threes.
#pragma once

#include <stdexcept>
#include <string_view>

#include "simulator/cards.h"

namespace vantrel::sim::test {

inline int RankOfChar(char c) {
  constexpr std::string_view kRanks = "3456789TJQKA2sB";
  const auto at = kRanks.find(c);
  if (at == std::string_view::npos) throw std::invalid_argument("bad card character");
  return static_cast<int>(at);
}

// `used` counts the cards of each rank already handed out, so that several hands written one
// after the other never share a card.
inline Cards ParseCards(std::string_view text, RankCounts& used) {
  Cards cards;
  for (char c : text) {
    if (c == ' ') continue;
    const int rank = RankOfChar(c);
    const int n = used[rank]++;
    if (rank == kRankBigJoker)
      cards.push_back(0);
    else if (rank == kRankSmallJoker)
      cards.push_back(1);
    else
      cards.push_back(CardIndex(kRankTwo - rank, 1 + n));
  }
  return cards;
}

inline Cards ParseCards(std::string_view text) {
  RankCounts used{};
  return ParseCards(text, used);
}

}  // namespace vantrel::sim::test
