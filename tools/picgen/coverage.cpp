// Coverage masks: turning, cropping, rasterising shapes and painting onto bitmaps. Relies only on
// graphics/bitmap.h; all arithmetic is integer or exactly reproducible double arithmetic, so the
// output is the same on every run.
#include "tools/picgen/coverage.h"

#include <algorithm>

namespace vantrel::picgen {

// Pixel (x, y) lands at (width-1-x, height-1-y), so the size stays the same; in a 3 x 2 mask, (0,
// 0) goes to (2, 1).
Coverage Rotate180(const Coverage& m) {
  Coverage r(m.width, m.height);
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x) r.At(m.width - 1 - x, m.height - 1 - y) = m.At(x, y);
  return r;
}

Coverage Crop(const Coverage& m) {
  // The bounds start inverted, so the first nonzero pixel sets all four; if no pixel is inked,
  // right stays -1.
  int left = m.width, top = m.height, right = -1, bottom = -1;
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.At(x, y) != 0) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // A mask with no ink crops to an empty mask.
  if (right < 0) return {};
  Coverage c(right - left + 1, bottom - top + 1);
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) c.At(x, y) = m.At(left + x, top + y);
  return c;
}

Coverage Rasterise(int w, int h, int n, const std::function<bool(double, double)>& inside) {
  Coverage m(w, h);
  const int total = n * n;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int hits = 0;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx)
          if (inside(x + (sx + 0.5) / n, y + (sy + 0.5) / n)) ++hits;
      // Hits are scaled to 0..255 and rounded: with n = 4, 8 hits of 16 give (2040 + 8) / 16 =
      // 128.
      m.At(x, y) = static_cast<std::uint8_t>((hits * 255 + total / 2) / total);
    }
  return m;
}

Colour Mix(Colour a, Colour b, int t) {
  auto channel = [t](int ca, int cb) {
    // t = 0 gives a and t = 255 gives b; the added 127 rounds to nearest.
    return static_cast<std::uint8_t>((ca * (255 - t) + cb * t + 127) / 255);
  };
  return Rgb(channel(RedOf(a), RedOf(b)), channel(GreenOf(a), GreenOf(b)),
             channel(BlueOf(a), BlueOf(b)));
}

void PaintBlended(Bitmap& dst, const Coverage& m, int x, int y, Colour ink) {
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i) {
      const int a = m.At(i, j);
      // Zero coverage and pixels outside the bitmap are skipped.
      if (a == 0 || !dst.Contains(x + i, y + j)) continue;
      dst.SetPixel(x + i, y + j, Mix(dst.Pixel(x + i, y + j), ink, a));
    }
}

InkTones::InkTones(Colour paper, Colour ink) {
  tone[0] = paper;  // never painted
  // Level 1 is the paper itself (t = 0) and level 15 is full ink (t = 255); level 8 mixes at 7 *
  // 255 / 14 = 127.
  for (int level = 1; level <= 15; ++level) tone[level] = Mix(paper, ink, (level - 1) * 255 / 14);
}

int CoverageLevel(std::uint8_t coverage) {
  // Maps 0..255 onto levels 0..15, rounded: coverage 128 gives (1920 + 127) / 255 = 8.
  return (coverage * 15 + 127) / 255;
}

void PaintToned(Bitmap& dst, const Coverage& m, int x, int y, const InkTones& ink) {
  for (int j = 0; j < m.height; ++j)
    for (int i = 0; i < m.width; ++i) {
      const int level = CoverageLevel(m.At(i, j));
      // Level 0 leaves the pixel as it was.
      if (level != 0) dst.SetPixel(x + i, y + j, ink.tone[level]);
    }
}

}  // namespace vantrel::picgen
