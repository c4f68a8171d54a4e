// Naming collected corners: the one check of the names given to corners, which both the
// teaching window and `vantrel learn` run, and the resolution `vantrel learn` makes of each
// corner's card from the player's labels (labels.txt, --hand), else from what the template bank
// already knows. Nothing here ever lets one learned cell stand for two cards the pictures show to
// differ: a corner that stands twice in one row is never given a card, nor is one card given to
// two corners, nor a shape to a card where colour tells its corners apart.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "learning/corner_collection.h"
#include "recognition/fingerprint.h"

namespace vantrel {

// Why names cannot be taken. `label` and `other` index the names given.
struct LabelProblem {
  enum class Kind {
    kCornerTwoCards,  // one corner given two cards (by `label` and `other`)
    kCardTwoCorners,  // one card given to two corners (by `label` and `other`)
    kDrawnAlike,      // a card given to a corner that stands twice in row `row`
    kShapeOfSeveral,  // a key without colour given to a shape that several corners share
    kNoCardNamed,     // no corner has a card: there is nothing to learn (the check never says it)
    // The card `label` gives contradicts where the corners stood (the check never says it: the
    // teaching sheet does, from the proposals).
    kRefutedByTable,
  };
  Kind kind;
  std::size_t label = 0;
  std::optional<std::size_t> other{};
  // The corners involved: the one named; for kCardTwoCorners the one that has the card first,
  // then the other; for kShapeOfSeveral every corner of the shape.
  std::vector<std::size_t> corners{};
  std::size_t row = 0;
  int card = -1;  // the card `label` gives
};

// A name given: the corners it names (one, or every corner of a shape) and its card.
struct GivenName {
  std::vector<std::size_t> corners{};
  int card = -1;  // 0..53
};

struct CheckedNames {
  std::vector<int> card;                         // per corner: its card, or -1
  std::vector<std::optional<std::size_t>> name;  // per corner named: the name that named it
  std::vector<LabelProblem> problems;            // in the order the names were given
  std::vector<std::size_t> unused;               // names that name no corner
};

// Checks the names in the order given, per corner `twice` its first row with it twice
// (RowsWithTwice): a name is taken unless it names a shape of several corners, a corner twice
// in a row, a corner named as another card before, or a card named for another corner before.
// The same name given twice for a corner is taken once.
CheckedNames CheckNames(const std::vector<std::optional<std::size_t>>& twice,
                        const std::vector<GivenName>& names);

// A card the player gave: to the corners a key names (labels.txt) or to one corner (--hand).
struct GivenLabel {
  CornerKey key;
  std::optional<std::size_t> corner;  // when set, the key is not looked at
  int card = -1;                      // 0..53
  std::string text;                   // the name as the player wrote it
  std::string source;                 // "labels.txt:12", "frame-0001.png: --hand card 3"
};

struct Resolution {
  enum class From { kNone, kLabel, kBank };
  std::vector<int> card;                          // per corner: its card, or -1
  std::vector<From> from;                         // per corner: where the card came from
  std::vector<std::optional<std::size_t>> label;  // per corner named by a label: that label
  std::vector<LabelProblem> problems;             // when any, no strip may be made
  std::vector<std::size_t> unused;  // labels whose key names no corner of the pictures
  // Cards the bank knows for more than one corner, which are then left unnamed.
  std::vector<std::pair<int, std::vector<std::size_t>>> bank_doubts;
};

// The corners a resolution gives a card, by the player's labels or by the template bank's exact
// look-up, as named evidence for proposals.
std::vector<ProposalEvidence::Named> ResolvedNames(const Resolution& resolution);

// The bank's card for a corner, by its own look-up, colour included.
int KnownCard(const TemplateBank& bank, const CardCorner& corner);

// Labels first, checked in the order given (CheckNames); then the bank for corners left unnamed
// whose card no other corner has.
Resolution ResolveCorners(const CornerCollection& corners, const std::vector<GivenLabel>& labels,
                          const TemplateBank& bank);

}  // namespace vantrel
