// Card recognition by exact equality: a 20 x 30 card corner is reduced to two colours, written in
// its BMP form and fingerprinted with CRC-32; the fingerprint is looked up among the 54 template
// fingerprints taken once from the template strip. A learned strip in colour adds a second exact
// fingerprint per learned card, of the corner's own colours, so that cards whose corners have one
// shape are told apart by colour.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/bitmap.h"
#include "recognition/poke_table.h"

namespace vantrel {

constexpr int kCellWidth = 20;
constexpr int kCellHeight = 30;

struct TemplateBank {
  // Entry k is the two-colour fingerprint of template cell k; all zero until the bank is built.
  std::array<std::uint32_t, kCardCount> TemplateCrcs{};
  // The colour rule, for a learned strip in colour: a cell is card k only when k is learned and
  // both its fingerprints equal card k's. Without it, the two-colour fingerprint alone decides.
  bool ColourRule = false;
  std::array<bool, kCardCount> Learned{};
  std::array<std::uint32_t, kCardCount> ColourCrcs{};

  // The template look-up: the first card whose templates the cell's fingerprints equal, or -1.
  // `colour()` gives the cell's colour fingerprint; it is called only under the colour rule and
  // only once the two-colour fingerprint equals a learned card's, and at most once.
  template <typename ColourFingerprint>
  int Find(std::uint32_t two_colour, ColourFingerprint&& colour) const {
    if (!ColourRule) {
      for (int k = 0; k < kCardCount; ++k) {
        if (TemplateCrcs[k] == two_colour) return k;
      }
      return -1;
    }
    bool have_colour = false;
    std::uint32_t c = 0;
    for (int k = 0; k < kCardCount; ++k) {
      if (!Learned[k] || TemplateCrcs[k] != two_colour) continue;
      if (!have_colour) {
        c = colour();
        have_colour = true;
      }
      if (ColourCrcs[k] == c) return k;
    }
    return -1;
  }
};

// The CRC-32 of the BMP form of `image`, which is left two-coloured. 0 for an image without
// pixels.
std::uint32_t GetCardFingerprint(Bitmap& image);

// The colour fingerprint of the 20 x 30 cell at the top-left of `image`: the CRC-32 of its 1,800
// bytes of colour, rows from y = 0 down, each from x = 0 to the right, each pixel as red, green,
// blue; pixel (0, 0) taken as black and pixels beyond the image as white.
std::uint32_t GetColourFingerprint(const Bitmap& image);
// The same of a cell given as its rows, top row first, each of kCellWidth pixels (pixel (0, 0)
// taken as black whatever the top row holds there).
std::uint32_t ColourFingerprintOfRows(const std::array<const Colour*, kCellHeight>& rows);

// The card index whose templates the cell matches, the first one that does, or -1. The cell's
// pixel (0, 0) is made black first, and the cell is left two-coloured.
int MatchCardCell(const TemplateBank& bank, Bitmap& cell);

// Fingerprints cells 0..53 of the template strip (cell k at columns 20k..20k+19, rows 0..29) by
// the two-colour rule alone: the built-in strip's bank. A learned strip's bank is
// BuildLearnedBank (recognition/template_strip.h).
TemplateBank BuildTemplateBank(const Bitmap& imgTemplet);

}  // namespace vantrel
