// The orders a client may show a sorted hand in: the 54 cards in a row, ranks from the big joker
// down to the 3s (大王, 小王, 2, A, K, ..., 3) or the reverse, and the four suits of each rank in
// one order of the client's own. Every hand the client shows is a part of that row, left to
// right; a card's place in the row is its position.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "recognition/poke_table.h"

namespace vantrel {

// A card's rank as players name it: the jokers share one name.
constexpr int kJokerRank = 0;
constexpr int kRankNames =
    14;  // kJokerRank, then 1 + the catalogue's rank position (1 "2" .. 13 "3")

constexpr int RankNameOf(int card) {
  return card <= 1 ? kJokerRank : 1 + (card - 2) / 4;
}

// A rank name as players write it, UTF-8: "王" for the jokers, else "2", "A", "10", ... "3".
std::string RankNameText(int rank);

struct DisplayOrder {
  bool high_first = true;                         // 大王 leftmost
  std::array<std::uint8_t, 4> suits{1, 2, 3, 4};  // the kinds of one rank, left to right

  // The card at position 0..53.
  int CardAt(int position) const;
  // The position of card 0..53.
  int PositionOf(int card) const;
};

// All 48 orders: both directions, every order of the suits.
std::vector<DisplayOrder> AllDisplayOrders();

}  // namespace vantrel
