// Naming collected corners: each corner's card from the player's labels (labels.txt, --hand),
// else from what the template bank already knows, and the learned strip made from them. Nothing
// here ever lets one learned cell stand for two cards the pictures show to differ: a corner that
// stands twice in one row is never given a card, nor is one card given to two corners, nor a
// shape to a card where colour tells its corners apart.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "recognition/corner_collection.h"
#include "recognition/fingerprint.h"

namespace vantrel {

// A card the player gave: to the corners a key names (labels.txt) or to one corner (--hand).
struct GivenLabel {
  CornerKey key;
  std::optional<std::size_t> corner;  // when set, the key is not looked at
  int card = -1;                      // 0..53
  std::string text;                   // the name as the player wrote it
  std::string source;                 // "labels.txt:12", "frame-0001.png: --hand card 3"
};

// Why labels cannot be taken. `label` and `other` index the labels given.
struct LabelProblem {
  enum class Kind {
    kCornerTwoCards,  // one corner given two cards (by `label` and `other`)
    kCardTwoCorners,  // one card given to two corners (by `label` and `other`)
    kDrawnAlike,      // a card given to a corner that stands twice in row `row`
    kShapeOfSeveral,  // a key without colour given to a shape that several corners share
  };
  Kind kind;
  std::size_t label = 0;
  std::optional<std::size_t> other;
  std::vector<std::size_t> corners;
  std::size_t row = 0;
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

// The bank's card for a corner, by its own look-up, colour included.
int KnownCard(const TemplateBank& bank, const SeenCorner& corner);

// Labels first, in the order given; then the bank for corners left unnamed whose card no other
// corner has.
Resolution ResolveCorners(const CornerCollection& corners, const std::vector<GivenLabel>& labels,
                          const TemplateBank& bank);

// The learned strip: cell k the colours of the corner whose card is k, white where none is.
Bitmap BuildLearnedStrip(const CornerCollection& corners, const std::vector<int>& card);

}  // namespace vantrel
