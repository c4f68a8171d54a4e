// Tiled fill and Bresenham lines over our bitmaps.
#include "graphics/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace vantrel {

void FillTiled(Bitmap& dst, const Rect& area, const Bitmap& tile) {
  if (tile.Empty()) return;
  const int left = std::max(area.Left, 0), right = std::min(area.Right, dst.Width());
  const int top = std::max(area.Top, 0), bottom = std::min(area.Bottom, dst.Height());
  for (int y = top; y < bottom; ++y) {
    const Colour* pattern = tile.Row(y % tile.Height());
    Colour* out = dst.Row(y);
    for (int x = left; x < right; ++x) {
      out[x] = dst.IsTwoColour() ? TwoColour(pattern[x % tile.Width()]) : pattern[x % tile.Width()];
    }
  }
}

namespace {

// Whether a line at `v` on one axis, stepping by `step` there and moving at all only if `moving`,
// lies outside [0, size) and can never come back into it.
bool GoneFor(long long v, long long step, bool moving, long long size) {
  return (v < 0 && (!moving || step < 0)) || (v >= size && (!moving || step > 0));
}

}  // namespace

void Pen::LineTo(Point p) {
  // In 64 bits: the distance between two ints, and twice the error term, overflow an int.
  using Wide = long long;
  const Wide w = target_->Width(), h = target_->Height();
  const Wide tx = p.x, ty = p.y;
  Wide x = position_.x, y = position_.y;
  const Wide dx = std::llabs(tx - x), dy = -std::llabs(ty - y);
  const Wide sx = x < tx ? 1 : -1, sy = y < ty ? 1 : -1;
  // A line along a row or a column starts where it enters the bitmap: each step before that draws
  // nothing and leaves the error term as it was.
  if (dy == 0) {
    if (x < 0 && sx > 0) x = std::min<Wide>(tx, 0);
    if (x >= w && sx < 0) x = std::max<Wide>(tx, w - 1);
  }
  if (dx == 0) {
    if (y < 0 && sy > 0) y = std::min<Wide>(ty, 0);
    if (y >= h && sy < 0) y = std::max<Wide>(ty, h - 1);
  }
  Wide err = dx + dy;
  while (x != tx || y != ty) {
    if (GoneFor(x, sx, dx != 0, w) || GoneFor(y, sy, dy != 0, h)) break;
    target_->SetPixel(static_cast<int>(x), static_cast<int>(y), colour_);
    const Wide e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  position_ = p;
}

}  // namespace vantrel
