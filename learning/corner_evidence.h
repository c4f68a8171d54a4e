// What collected card corners tell of their cards: the distinct corners (as the row reader cuts
// them), the rows they stood in as what those rows were to the game, and the corners whose cards
// are named. Here too the one rule every user of such rows keeps: one card shows once in a row,
// so a corner that stands twice in one row is no single card, but two or more cards the game
// draws alike, or no card at all (the back of face-down bottom cards).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "recognition/card_row_reader.h"

namespace vantrel {

// What the cards of a row are to the game: what their order and company tell of them.
enum class RowKind {
  kPile,     // one play's cards
  kOwnHand,  // the own hand, as the client sorts it
  kBottom,   // the bottom cards, face up, read together
};

// One row of corners: one region of one picture, a group of regions read together (the three
// bottom cards), or a row the tracker read.
struct CornerRow {
  RowKind kind = RowKind::kPile;
  // The corners left to right (and region after region), as indices into the corners; -1 for a
  // card whose corner was not collected (one the bank knows, or past the collection's bound).
  std::vector<int> corners{};
  // For a row read from a picture: the picture, the regions it was read in (each once), and per
  // corner its region. Empty for a row the tracker read.
  std::size_t picture = 0;
  std::vector<const char*> regions{};
  std::vector<const char*> region_of{};

  friend bool operator==(const CornerRow&, const CornerRow&) = default;
};

// What a table showed: the distinct corners, the rows they stood in, and the corners named.
struct ProposalEvidence {
  // A corner whose card is known: named by the player, or by the template bank's look-up.
  struct Named {
    int corner = 0;  // index into `corners`
    int card = 0;    // 0..53
  };

  std::vector<CardCorner> corners;
  std::vector<CornerRow> rows;
  std::vector<Named> named;
};

// Per corner 0..count-1, the first row in which it stands more than once; none for a corner
// that may be one card.
std::vector<std::optional<std::size_t>> RowsWithTwice(std::size_t count,
                                                      const std::vector<CornerRow>& rows);

}  // namespace vantrel
