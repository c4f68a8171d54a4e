// Coverage masks, the generator's intermediate form of every glyph and shape: one byte per pixel,
// 0 (not covered) to 255 (fully covered). Masks are painted onto our bitmaps either blended with
// what lies below, or as a small fixed set of tones per ink (what keeps the card corners within an
// 8-bit palette).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel::picgen {

struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;  // width * height, row by row from the top

  Coverage() = default;
  Coverage(int w, int h) : width(w), height(h), alpha(static_cast<std::size_t>(w) * h, 0) {}

  std::uint8_t At(int x, int y) const { return alpha[static_cast<std::size_t>(y) * width + x]; }
  std::uint8_t& At(int x, int y) { return alpha[static_cast<std::size_t>(y) * width + x]; }
};

// The mask turned by half a turn (what the lower half of a playing card shows).
Coverage Rotate180(const Coverage& m);

// The mask shrunk to the smallest box holding every covered pixel; an empty mask if none is.
Coverage Crop(const Coverage& m);

// A w x h mask of a shape given by `inside(x, y)` over continuous coordinates (pixel (i, j)
// spans [i, i + 1) x [j, j + 1)), sampled n x n times per pixel.
Coverage Rasterise(int w, int h, int n, const std::function<bool(double, double)>& inside);

// `a` mixed towards `b` by t / 255, every channel rounded.
Colour Mix(Colour a, Colour b, int t);

// Paints `ink` over `dst` with the mask's top-left corner at (x, y), blending by coverage.
void PaintBlended(Bitmap& dst, const Coverage& m, int x, int y, Colour ink);

// Sixteen coverage levels per ink: level 0 leaves the pixel as it is, levels 1 to 15 replace it
// with a tone running from `paper` (level 1) to `ink` (level 15). So an ink used on any
// background gives no more than 15 colours.
struct InkTones {
  std::array<Colour, 16> tone{};
  InkTones(Colour paper, Colour ink);
};
int CoverageLevel(std::uint8_t coverage);
void PaintToned(Bitmap& dst, const Coverage& m, int x, int y, const InkTones& ink);

}  // namespace vantrel::picgen
