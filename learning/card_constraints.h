// The facts the table gives about which card each of a set of corners stands for, and the cards
// each may still be under all of them at once. The facts: each corner is one card, different
// corners different cards; every sorted hand is a part of the client's row of cards (some
// DisplayOrder, one for all hands); a red corner is a heart, a diamond or a joker, a black one a
// spade, a club or a joker; corners of one rank group share a rank, of one suit group a suit (or
// are both jokers); a pile of two is a pair or the rocket, of three a triple, of four a bomb or a
// triple with one more card; a named corner is its card.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "recognition/corner_traits.h"

namespace vantrel {

// In a sorted hand: a card that is none of the corners (one drawn like another card, say).
constexpr int kNoCorner = -1;

struct CornerFacts {
  int corners = 0;                            // corners 0 .. corners - 1
  std::vector<InkColour> colour;              // by corner; empty: no colour known
  std::vector<std::vector<int>> rank_groups;  // corners of one rank
  std::vector<std::vector<int>> suit_groups;  // corners of one suit
  std::vector<std::vector<int>> hands;        // corners left to right, or kNoCorner
  std::vector<std::vector<int>> piles;        // the corners of one play (of more than four: unused)
  std::vector<std::pair<int, int>> named;     // corner, card
};

using CardSet = std::uint64_t;  // bit k: card k

// Entry c: the cards corner c may be under every fact, through all the display orders the facts
// leave open. Every card the corner really is stays in its set; a set may hold more than the facts
// allow (the reasoning is not exhaustive). None when the facts contradict each other.
std::optional<std::vector<CardSet>> PossibleCards(const CornerFacts& facts);

}  // namespace vantrel
