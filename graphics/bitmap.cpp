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
  // Everything is worked out in 64 bits and in destination coordinates, so that rectangles
  // anywhere in the 32-bit plane, however wide, are safe: the copy covers destination columns
  // [x0, x1) and rows [y0, y1), all inside dst; of those columns, [s0, s1) take pixels from inside
  // the source. Destination column x shows source column x + shift.
  const Wide ax = at.x, ay = at.y;
  const Wide x0 = std::max<Wide>(0, ax), x1 = std::min<Wide>(dst.Width(), ax + w);
  const Wide y0 = std::max<Wide>(0, ay), y1 = std::min<Wide>(dst.Height(), ay + h);
  if (x0 >= x1 || y0 >= y1) return;
  const Wide shift = Wide{from.Left} - ax;
  const Wide s0 = std::clamp<Wide>(-shift, x0, x1);
  const Wide s1 = std::clamp<Wide>(Wide{src.Width()} - shift, s0, x1);
  for (Wide y = y0; y < y1; ++y) {
    Colour* out = dst.Row(static_cast<int>(y));
    const Wide sy = y - ay + from.Top;
    if (sy < 0 || sy >= src.Height() || s0 == s1) {
      std::fill(out + x0, out + x1, kWhite);
      continue;
    }
    std::fill(out + x0, out + s0, kWhite);
    const Colour* in = src.Row(static_cast<int>(sy)) + (s0 + shift);
    if (rule) {
      std::transform(in, in + (s1 - s0), out + s0, TwoColour);
    } else {
      std::copy(in, in + (s1 - s0), out + s0);
    }
    std::fill(out + s1, out + x1, kWhite);
  }
}

}  // namespace vantrel
