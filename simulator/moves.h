// The combinations of Dou Dizhu and what beats what. A move is a set of cards with its type, its
// main rank (the lowest rank of a chain, the rank of the triple or four) and its chain length.
// Kickers (the singles or pairs that go with triples and fours) are of ranks different from each
// other and from the main ranks, and two single kickers are never both jokers, so every set of
// cards has at most one reading.
#pragma once

#include <optional>
#include <string>

#include "simulator/cards.h"

namespace vantrel::sim {

enum class MoveType {
  kSingle,
  kPair,
  kTriple,
  kTripleWithSingle,
  kTripleWithPair,
  kStraight,   // five or more singles in a row, at most up to the A
  kPairChain,  // three or more pairs in a row, at most up to the A
  kAirplane,   // two or more triples in a row, at most up to the A
  kAirplaneWithSingles,
  kAirplaneWithPairs,
  kFourWithTwoSingles,
  kFourWithTwoPairs,
  kBomb,
  kRocket,
};

struct Move {
  MoveType type = MoveType::kSingle;
  int rank = 0;    // the main rank
  int length = 1;  // number of ranks in the chain; 1 for everything that is not a chain
  Cards cards;     // in show order
};

std::string MoveTypeName(MoveType type);

// The one reading of `cards` as a move, or none when they form no combination.
std::optional<Move> Classify(const Cards& cards);

// Whether `move` may be played on `previous`: the rocket beats everything, a bomb beats any
// non-bomb and any lower bomb, otherwise the type and length must match and the rank be higher.
bool Beats(const Move& move, const Move& previous);

}  // namespace vantrel::sim
