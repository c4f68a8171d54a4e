// Test helpers for bitmaps: a comparison that names the first differing pixel, a printer for
// GoogleTest, and a picture of distinct, never-white colours.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include "graphics/bitmap.h"

namespace vantrel {

inline void PrintTo(const Bitmap& b, std::ostream* os) {
  *os << "Bitmap " << b.Width() << " x " << b.Height() << (b.IsTwoColour() ? " two-colour" : "");
}

inline ::testing::AssertionResult SameBitmap(const Bitmap& actual, const Bitmap& expected) {
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    return ::testing::AssertionFailure()
           << "size " << actual.Width() << " x " << actual.Height() << ", expected "
           << expected.Width() << " x " << expected.Height();
  }
  for (int y = 0; y < actual.Height(); ++y) {
    for (int x = 0; x < actual.Width(); ++x) {
      if (actual.Pixel(x, y) != expected.Pixel(x, y)) {
        char text[96];
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %06X, expected %06X", x, y,
                      actual.Pixel(x, y), expected.Pixel(x, y));
        return ::testing::AssertionFailure() << text;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Every pixel a different colour derived from its position; none is white or black.
inline Bitmap Gradient(int width, int height) {
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      b.SetPixel(x, y,
                 Rgb(static_cast<std::uint8_t>(1 + x * 7), static_cast<std::uint8_t>(1 + y * 11),
                     static_cast<std::uint8_t>(1 + (x ^ y) * 3)));
    }
  }
  return b;
}

}  // namespace vantrel
