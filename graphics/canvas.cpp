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

void Pen::LineTo(Point p) {
  int x = position_.x, y = position_.y;
  const int dx = std::abs(p.x - x), dy = -std::abs(p.y - y);
  const int sx = x < p.x ? 1 : -1, sy = y < p.y ? 1 : -1;
  int err = dx + dy;
  while (x != p.x || y != p.y) {
    target_->SetPixel(x, y, colour_);
    const int e2 = 2 * err;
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
