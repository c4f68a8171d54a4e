// Names proposed for the card corners collected from a player's table, never guessed: a corner
// gets a card, or only its rank, when the evidence of where the corners stood leaves exactly that
// under the facts of the game (see card_constraints.h), and nothing otherwise. The evidence: the
// own hand, sorted by the client, left to right; each play's pile; the bottom cards read
// together; and cards the player has named. What each corner's colours show (its ink's colour,
// corners sharing a rank glyph or a pip) counts too, where it is clear. Which red suit is hearts
// and which black one spades no table tells: until the player names a card of that colour, the
// corners of that colour get their rank at most.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "recognition/display_order.h"

namespace vantrel {

// What the table showed: the distinct corners, the rows they stood in, the player's names.
struct ProposalEvidence {
  // One distinct corner, as the row reader cut it, in its colours.
  struct Corner {
    std::uint32_t fingerprint = 0;         // of its two-colour form
    std::uint32_t colour_fingerprint = 0;  // of its colours
    Bitmap cell;                           // 20 x 30
  };

  enum class RowKind {
    kOwnHand,  // the own hand as the client sorts it
    kPile,     // the cards of one play
    kBottom,   // the bottom cards, face up, read together
  };

  // One row of cards as one picture showed it.
  struct Row {
    RowKind kind = RowKind::kPile;
    std::vector<int> corners;  // indices into `corners`, left to right
  };

  // A corner the player has named.
  struct Named {
    int corner = 0;  // index into `corners`
    int card = 0;    // 0..53
  };

  std::vector<Corner> corners;
  std::vector<Row> rows;
  std::vector<Named> named;
};

struct Proposal {
  int card = -1;  // the card, when the evidence leaves one
  int rank = -1;  // else its rank, when it leaves one: kJokerRank, or 1 + the rank position
};

// Per corner of the evidence: whether it stands twice in one row. One card shows once in a row,
// so such a corner is several cards drawn alike, or none (a card back): no one card.
std::vector<bool> CornersTwiceInARow(const ProposalEvidence& evidence);

// One proposal per collected corner, in their order. A corner named by the player gets its name;
// a corner seen twice in one row (cards drawn alike, or backs) gets nothing, and so does every
// corner when the evidence contradicts itself.
std::vector<Proposal> ProposeCards(const ProposalEvidence& evidence);

// The proposal as labels.txt writes it: the card's short name and "?" ("AS?", "10H?", "BJ?"), a
// rank alone as the rank, "x" and "?" ("10x?", "Ax?", "王x?" for a joker not told big from
// small); empty for no proposal.
std::string ProposalName(const Proposal& proposal);

}  // namespace vantrel
