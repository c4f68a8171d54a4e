// The legal move generator: every combination a hand can put down, either to lead a round or to
// beat the play on the table. Each move takes, of every rank it uses, the hand's first cards of
// that rank in show order, so the same hand always gives the same cards.
#pragma once

#include <vector>

#include "simulator/moves.h"

namespace vantrel::sim {

// Every move `hand` can lead with.
std::vector<Move> LeadMoves(const Cards& hand);
// Every move of `hand` that beats `previous`.
std::vector<Move> BeatingMoves(const Cards& hand, const Move& previous);

}  // namespace vantrel::sim
