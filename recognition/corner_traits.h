// What the colours of one card corner tell on their own, as evidence for naming it: its ink's
// colour (red, black, or unclear), and the shapes of its two parts, the rank glyph above and the
// pip below, for telling that two corners share a rank or a suit. The face is whatever colour
// fills most of the corner (white, cream, grey); ink is what stands out from it, anti-aliased
// edges included.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel {

enum class InkColour { kUnclear, kRed, kBlack };

// A part's shape: where its ink covers at least half as much as the part's strongest ink,
// cropped to those pixels. Empty when the corner gives no such part.
struct CornerShape {
  int width = 0;
  int height = 0;
  std::vector<bool> ink;  // row by row from the top

  bool Empty() const { return width == 0; }
  friend bool operator==(const CornerShape&, const CornerShape&) = default;
};

struct CornerTraits {
  InkColour colour = InkColour::kUnclear;
  CornerShape rank;  // the topmost band of rows with ink
  CornerShape pip;   // the glyph under it, without the ink beside it (see corner_traits.cpp)
};

// The traits of a 20 x 30 corner in its colours (pixel (0, 0) and the rest of the top row and
// left column, the card's outline, are not looked at).
CornerTraits ReadCornerTraits(const Bitmap& cell);

}  // namespace vantrel
