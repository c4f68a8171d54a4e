// The template strip a player has learned (vantrel-cards.bmp): the built-in strip's form, 1080 x
// 30 with cell k the corner of card k as the game draws it, in its colours, except that a card
// not learned yet has a cell whose top-left pixel is white. Such a cell never matches. Strips
// written by vantrel 0.1.0 hold only black and white; they are read as they were then, by the
// two-colour rule alone, which tells the same cards apart there. A strip with any other colour
// in its learned cells is read by the colour rule (recognition/fingerprint.h): colour decides
// between cards whose corners have one shape. A strip serves when it has that size, at least one
// learned cell, and its learned cells are pairwise different by their two fingerprints.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "graphics/bitmap.h"
#include "recognition/fingerprint.h"

namespace vantrel {

constexpr int kStripWidth = kCellWidth * kCardCount;
constexpr int kStripHeight = kCellHeight;

// Whether cell k (0..53) of a strip of the right size holds a learned card: its top-left pixel
// is black after the two-colour rule.
bool IsLearnedCell(const Bitmap& strip, int k);

// A strip with no card learned: white throughout.
Bitmap EmptyLearnedStrip();
// Puts `cell` (20 x 30, in its colours) into `strip` as card k's, its top-left pixel black, so
// that the cell counts as learned.
void SetLearnedCell(Bitmap& strip, int k, const Bitmap& cell);
// How many cells of a strip of the right size hold a learned card.
int LearnedCellCount(const Bitmap& strip);

// The bank of a learned strip of the right size: the two-colour fingerprints of every cell and,
// for a strip in colour, the colour rule over its learned cells.
TemplateBank BuildLearnedBank(const Bitmap& strip);

// Why a strip does not serve as a template strip, with what is involved; the words for it are
// the edges' (the player's Chinese in shell/template_choice.h, English in the tools).
struct StripProblem {
  enum class Kind {
    kUnreadable,      // the file is no readable BMP picture
    kWrongSize,       // `width` x `height`, not kStripWidth x kStripHeight
    kCardsAlike,      // learned cells `card` and `other` (card < other) are one corner
    kNothingLearned,  // no cell holds a learned card
  };
  Kind kind;
  int width = 0;
  int height = 0;
  int card = -1;
  int other = -1;
  friend bool operator==(const StripProblem&, const StripProblem&) = default;
};

// None when `strip` serves as a template strip; else why it does not.
std::optional<StripProblem> CheckTemplateStrip(const Bitmap& strip);

// A strip file decoded and checked: no problem and `strip` the picture, or the problem (an
// unreadable file included) and `strip` empty.
struct LoadedStrip {
  Bitmap strip;
  std::optional<StripProblem> problem;
};
LoadedStrip LoadTemplateStrip(std::span<const std::uint8_t> bmp_file);

}  // namespace vantrel
