// The template strip a player has learned (vantrel-cards.bmp): the built-in strip's form, 1080 x
// 30 with cell k the corner of card k as the game draws it, in its colours, except that a card
// not learned yet has a cell whose top-left pixel is white. Such a cell never matches. Strips
// written by vantrel 0.1.0 hold only black and white; they are read as they were then, by the
// two-colour rule alone, which tells the same cards apart there. A strip with any other colour
// in its learned cells is read by the colour rule (recognition/fingerprint.h): colour decides
// between cards whose corners have one shape. A strip serves when it has that size, at least one
// learned cell, and its learned cells are pairwise different by their two fingerprints.
// The reasons a strip is refused are short Chinese texts for the player, for a hint such as
// "Vantrel：vantrel-cards.bmp 无法使用（REASON）".
#pragma once

#include <cstdint>
#include <span>
#include <string>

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

// Empty when `strip` serves as a template strip; else the reason it does not, in a few words
// (UTF-8 Chinese), e.g. "大小为 1000×30，应为 1080×30" or "黑桃A 与 红桃A 的牌角相同".
std::string TemplateStripFault(const Bitmap& strip);

// A strip file decoded and checked: `fault` empty and `strip` the picture, or `fault` the reason
// it cannot be used (an unreadable file included) and `strip` empty.
struct LoadedStrip {
  Bitmap strip;
  std::string fault;
};
LoadedStrip LoadTemplateStrip(std::span<const std::uint8_t> bmp_file);

}  // namespace vantrel
