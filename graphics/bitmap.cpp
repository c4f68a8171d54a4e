// Bitmap storage, the size limit's check and words, and the rectangle copy that every capture,
// cell cut and cell drawing goes through.
#include "graphics/bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vantrel {
namespace {

std::size_t CheckedSize(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  Bitmap::CheckFits(width, height);
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}

// The two-colour rule over a run of pixels, written as a plain loop over a select so that it
// compiles to vector compares rather than a call per pixel.
void ApplyTwoColourRule(const Colour* in, std::size_t n, Colour* out) {
  for (std::size_t i = 0; i < n; ++i) out[i] = in[i] == kWhite ? kWhite : kBlack;
}

// A plain copy of a run of pixels between two different bitmaps. Runs as short as a card cell's
// row go in 16-byte steps inline, the last step overlapping the one before where the run is not a
// multiple of four: a call of memmove costs more than such a copy itself. Longer runs go to
// memmove, which moves them faster than any loop here.
void CopyPixels(const Colour* in, std::size_t n, Colour* out) {
  constexpr std::size_t kStep = 16 / sizeof(Colour);
  constexpr std::size_t kShortRun = 64;
  if (n > kShortRun || n < kStep) {
    std::copy(in, in + n, out);
    return;
  }
  for (std::size_t i = 0; i + kStep <= n; i += kStep) std::memcpy(out + i, in + i, 16);
  std::memcpy(out + n - kStep, in + n - kStep, 16);
}

}  // namespace

std::string Bitmap::TooLargeText(long long width, long long height, std::string_view what) {
  return std::string(what) + " of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels is larger than allowed";
}

void Bitmap::CheckFits(long long width, long long height) {
  if (!Fits(width, height)) throw std::length_error(TooLargeText(width, height));
}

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
  ApplyTwoColourRule(pixels_.data(), Size(), pixels_.data());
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
  // Within one bitmap the copy must behave like memmove; between two the short-run copy applies.
  const bool same = &dst == &src;
  const Wide sy0 = y0 - ay + from.Top;
  if (!same && s0 == x0 && s1 == x1 && sy0 >= 0 && sy0 + (y1 - y0) <= src.Height()) {
    // Every pixel comes from inside the source, as in every capture and cell drawing: row after
    // row with nothing to work out but the two row pointers.
    const std::size_t n = static_cast<std::size_t>(x1 - x0);
    const Colour* in = src.Row(static_cast<int>(sy0)) + (x0 + shift);
    Colour* out = dst.Row(static_cast<int>(y0)) + x0;
    for (Wide y = y0; y < y1; ++y, in += src.Width(), out += dst.Width()) {
      if (rule) {
        ApplyTwoColourRule(in, n, out);
      } else {
        CopyPixels(in, n, out);
      }
    }
    return;
  }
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
      ApplyTwoColourRule(in, static_cast<std::size_t>(s1 - s0), out + s0);
    } else if (same) {
      std::copy(in, in + (s1 - s0), out + s0);
    } else {
      CopyPixels(in, static_cast<std::size_t>(s1 - s0), out + s0);
    }
    std::fill(out + s1, out + x1, kWhite);
  }
}

}  // namespace vantrel
