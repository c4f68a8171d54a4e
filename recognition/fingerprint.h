// Card recognition by exact equality: a 20 x 30 card corner is reduced to two colours, written in
// its BMP form and fingerprinted with CRC-32; the fingerprint is looked up among the 54 template
// fingerprints taken once from the template strip.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/bitmap.h"
#include "recognition/poke_table.h"

namespace vantrel {

constexpr int kCellWidth = 20;
constexpr int kCellHeight = 30;

struct TemplateBank {
  // Entry k is the fingerprint of template cell k; all zero until the bank is built.
  std::array<std::uint32_t, kCardCount> TemplateCrcs{};

  // The template look-up: the first card index whose fingerprint equals `fingerprint`, or -1.
  int Find(std::uint32_t fingerprint) const;
};

// The CRC-32 of the BMP form of `image`, which is left two-coloured. 0 for an image without
// pixels.
std::uint32_t GetCardFingerprint(Bitmap& image);

// The card index whose template fingerprint equals the cell's, the first one that does, or -1.
// The cell's pixel (0, 0) is made black first, and the cell is left two-coloured.
int MatchCardCell(const TemplateBank& bank, Bitmap& cell);

// Fingerprints cells 0..53 of the template strip (cell k at columns 20k..20k+19, rows 0..29).
TemplateBank BuildTemplateBank(const Bitmap& imgTemplet);

}  // namespace vantrel
