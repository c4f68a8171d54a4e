// Names proposed for the card corners collected from a player's table, never guessed: a corner
// gets a card, or only its rank, when the evidence of where the corners stood leaves exactly that
// under the facts of the game (see card_constraints.h), and nothing otherwise. The evidence: the
// own hand, sorted by the client, left to right; each play's pile; the bottom cards read
// together; and cards the player has named. What each corner's colours show (its ink's colour,
// corners sharing a rank glyph or a pip) counts too, where it is clear. Which red suit is hearts
// and which black one spades no table tells: until the player names a card of that colour, the
// corners of that colour get their rank at most.
#pragma once

#include <vector>

#include "learning/corner_evidence.h"
#include "recognition/display_order.h"

namespace vantrel {

struct Proposal {
  int card = -1;  // the card, when the evidence leaves one
  int rank = -1;  // else its rank, when it leaves one: kJokerRank, or 1 + the rank position
};

// One proposal per collected corner, in their order. A corner named by the player gets its name;
// a corner seen twice in one row (cards drawn alike, or backs) gets nothing, and so does every
// corner when the evidence contradicts itself; `contradicted`, when given, says whether it did.
std::vector<Proposal> ProposeCards(const ProposalEvidence& evidence, bool* contradicted = nullptr);

}  // namespace vantrel
