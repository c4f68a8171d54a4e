// Bitmap storage and the rectangle copy that every capture, cell cut and cell drawing goes through.
#include "graphics/bitmap.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel {
namespace {

std::size_t CheckedSize(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  if (width > Bitmap::kMaxSide || height > Bitmap::kMaxSide ||
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) > Bitmap::kMaxPixels) {
    throw std::length_error("picture of " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels is larger than allowed");
  }
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Colour fill) {
  const std::size_t size = CheckedSize(width, height);
  if (size == 0) return;
  width_ = width;
  height_ = height;
  pixels_.assign(size, fill);
}

void Bitmap::Resize(int width, int height) {
  const std::size_t size = CheckedSize(width, height);
  if (size == 0) {
    width_ = height_ = 0;
    return;
  }
  if (pixels_.size() < size) pixels_.resize(size, kWhite);
  width_ = width;
  height_ = height;
}

void Bitmap::Fill(Colour c) {
  std::fill_n(pixels_.begin(), Size(), two_colour_ ? TwoColour(c) : c);
}

void Bitmap::ReduceToTwoColours() {
  if (two_colour_) return;
  two_colour_ = true;
  for (std::size_t i = 0, n = Size(); i < n; ++i) pixels_[i] = TwoColour(pixels_[i]);
}

void CopyRect(Bitmap& dst, Point at, const Bitmap& src, const Rect& from) {
  using Wide = long long;
  const Wide w = Wide{from.Right} - from.Left;
  const Wide h = Wide{from.Bottom} - from.Top;
  if (w <= 0 || h <= 0) return;
  const bool rule = dst.IsTwoColour() && !src.IsTwoColour();
  // Columns [x0, x1) and rows [y0, y1) of the copied rectangle land inside the destination;
  // of those columns, [s0, s1) come from inside the source. The bounds are worked out in 64 bits
  // so that rectangles anywhere in the 32-bit plane are safe.
  const Wide ax = at.x, ay = at.y, fl = from.Left;
  const int x0 = static_cast<int>(std::max<Wide>(0, -ax));
  const int x1 = static_cast<int>(std::min<Wide>(w, Wide{dst.Width()} - ax));
  const int y0 = static_cast<int>(std::max<Wide>(0, -ay));
  const int y1 = static_cast<int>(std::min<Wide>(h, Wide{dst.Height()} - ay));
  if (x0 >= x1) return;
  const int s0 = static_cast<int>(std::clamp<Wide>(-fl, x0, x1));
  const int s1 = static_cast<int>(std::clamp<Wide>(Wide{src.Width()} - fl, s0, x1));
  for (int dy = y0; dy < y1; ++dy) {
    Colour* out = dst.Row(at.y + dy);
    const Wide sy = Wide{from.Top} + dy;
    if (sy < 0 || sy >= src.Height() || s0 == s1) {
      std::fill(out + (at.x + x0), out + (at.x + x1), kWhite);
      continue;
    }
    std::fill(out + (at.x + x0), out + (at.x + s0), kWhite);
    const Colour* in = src.Row(static_cast<int>(sy)) + (from.Left + s0);
    if (rule) {
      std::transform(in, in + (s1 - s0), out + (at.x + s0), TwoColour);
    } else {
      std::copy(in, in + (s1 - s0), out + (at.x + s0));
    }
    std::fill(out + (at.x + s1), out + (at.x + x1), kWhite);
  }
}

}  // namespace vantrel
