// Our bitmap: a width, a height and one Colour per pixel, row by row from the top. A bitmap may be
// two-coloured, in which case it only ever holds black and white and every write into it applies
// the two-colour rule. Reads outside the bitmap give kInvalidColour and touch nothing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/colour.h"
#include "graphics/geometry.h"

namespace vantrel {

class Bitmap {
 public:
  // The largest picture any part of the system makes or accepts; larger requests throw
  // std::length_error before anything is allocated.
  static constexpr int kMaxSide = 16384;
  static constexpr std::size_t kMaxPixels = std::size_t{1} << 25;
  // Whether a bitmap may be `width` x `height`: no side above kMaxSide, no more than kMaxPixels
  // in all. A size of 0 or less in either direction always fits: it makes an empty bitmap. Sizes
  // as wide as a file's fields are taken as they are.
  static constexpr bool Fits(long long width, long long height) {
    return width <= 0 || height <= 0 ||
           (width <= kMaxSide && height <= kMaxSide &&
            static_cast<std::size_t>(width) * static_cast<std::size_t>(height) <= kMaxPixels);
  }
  // The words for a size that does not fit: "picture of W x H pixels is larger than allowed",
  // with `what` in the place of "picture" where the size is another thing's.
  static std::string TooLargeText(long long width, long long height,
                                  std::string_view what = "picture");
  // The check every maker of a picture runs: throws std::length_error with TooLargeText unless
  // the size fits. Readers of picture files use CheckDecodedSize (graphics/bmp_file.h).
  static void CheckFits(long long width, long long height);

  Bitmap() = default;
  // A colour bitmap of the given size, every pixel `fill`. A size of 0 or less in either
  // direction gives an empty bitmap.
  Bitmap(int width, int height, Colour fill = kWhite);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  bool IsTwoColour() const { return two_colour_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Colour Pixel(int x, int y) const {
    return Contains(x, y) ? pixels_[Index(x, y)] : kInvalidColour;
  }
  // Ignored outside the bitmap.
  void SetPixel(int x, int y, Colour c) {
    if (Contains(x, y)) pixels_[Index(x, y)] = two_colour_ ? TwoColour(c) : c;
  }

  // Changes the size, keeping the allocation where it can. What the pixels hold afterwards is
  // unspecified: every caller overwrites them. The two-colour state is kept.
  void Resize(int width, int height);
  void Fill(Colour c);
  // Reduces the bitmap to two colours in place; nothing happens if it already is two-coloured.
  void ReduceToTwoColours();

  // Direct access to one row of Width() pixels; y must lie inside the bitmap.
  const Colour* Row(int y) const { return pixels_.data() + Index(0, y); }
  Colour* Row(int y) { return pixels_.data() + Index(0, y); }
  std::span<const Colour> Pixels() const { return {pixels_.data(), Size()}; }

  friend bool operator==(const Bitmap& a, const Bitmap& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.two_colour_ == b.two_colour_ &&
           std::equal(a.pixels_.begin(), a.pixels_.begin() + a.Size(), b.pixels_.begin());
  }

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }
  std::size_t Size() const { return Index(0, height_); }

  int width_ = 0;
  int height_ = 0;
  bool two_colour_ = false;
  std::vector<Colour> pixels_;
};

// Copies the rectangle `from` of `src` onto `dst` with its top-left corner at `at`, pixel for
// pixel. Source pixels outside `src` arrive as white, the colour of a fresh bitmap; destination
// pixels outside `dst` are skipped. A two-coloured destination gets the two-colour rule.
void CopyRect(Bitmap& dst, Point at, const Bitmap& src, const Rect& from);

}  // namespace vantrel
