// The three card strips. The template strip is cut from the full-size cards themselves, so the
// program's templates and the simulated game's cards can never disagree.
#include "tools/picgen/card_strips.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "recognition/fingerprint.h"
#include "recognition/poke_table.h"
#include "resources/table_pictures.h"
#include "tools/picgen/card_art.h"

namespace vantrel::picgen {

Bitmap DrawCardStrip(const Fonts& fonts, CardArt art) {
  Bitmap strip(kCardWidth * (kCardCount + 1), kCardHeight, kWhite);
  for (int k = 0; k <= kCardCount; ++k) {
    const Bitmap card = k < kCardCount ? DrawCardFace(fonts, art, k) : DrawCardBack();
    CopyRect(strip, {kCardWidth * k, 0}, card, {0, 0, kCardWidth, kCardHeight});
  }
  return strip;
}

PalettedImage CutTemplateStrip(const Bitmap& cards) {
  PalettedImage out;
  out.width = kCellWidth * kCardCount;
  out.height = kCellHeight;
  out.indices.resize(static_cast<std::size_t>(out.width) * out.height);

  // The palette holds the corners' colours in ascending order, then black filler, then white.
  std::map<Colour, std::uint8_t> index_of;
  for (int k = 0; k < kCardCount; ++k)
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) {
        const Colour c = cards.Pixel(kCardWidth * k + x, y);
        if (c != kWhite) index_of[c] = 0;
      }
  if (index_of.size() > 255)
    throw std::runtime_error("the card corners hold " + std::to_string(index_of.size()) +
                             " colours besides white; at most 255 fit the palette");
  out.palette.assign(256, kBlack);
  std::uint8_t next = 0;
  for (auto& [colour, index] : index_of) {
    index = next;
    out.palette[next++] = colour;
  }
  out.palette[255] = kWhite;

  for (int k = 0; k < kCardCount; ++k)
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) {
        const Colour c = cards.Pixel(kCardWidth * k + x, y);
        out.indices[static_cast<std::size_t>(y) * out.width + kCellWidth * k + x] =
            c == kWhite ? 255 : index_of.at(c);
      }
  return out;
}

Bitmap DrawFaceStrip(const Fonts& fonts) {
  Bitmap strip(25 * 56, 35, kOverlayGreen);
  for (int k = 0; k <= kCardCount; ++k) {
    const Bitmap cell = k < kCardCount ? DrawSmallFace(fonts, k) : DrawSmallBack();
    CopyRect(strip, {25 * k, 0}, cell, {0, 0, 25, 35});
  }
  return strip;  // cell 55 keeps the plain green it was made with
}

}  // namespace vantrel::picgen
