// Corner traits from a corner's colours. Every threshold is relative to the corner's own face and
// its own strongest ink, so that one glyph drawn in two inks, or on two faces, gives one shape.
// Colour is named only when the ink is plainly red or plainly dark throughout; anything else
// (blue or green inks, mixed inks, light ink on a dark face) is unclear and says nothing.
#include "recognition/corner_traits.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "recognition/fingerprint.h"

namespace vantrel {
namespace {

// The corner's inside: the outline's row 0 and column 0 are the card's edge, not its face.
constexpr int kFirst = 1;

// Below this a corner has no ink worth reading (a blank face, a back's even pattern).
constexpr int kLeastInk = 96;
// The ink of a band row, as a fraction of the strongest: faint anti-aliased rims still count, so
// the gap between rank and pip is a row without any ink.
constexpr int kBandDivisor = 4;
// A part with fewer inked pixels than this is a speck, not a glyph.
constexpr int kLeastShapePixels = 4;
// Strong ink pixels (at least 60% of the strongest) decide the colour, and there must be a few.
constexpr int kLeastStrongPixels = 6;

struct Rgb3 {
  int r, g, b;
};

Rgb3 Split(Colour c) {
  return {RedOf(c), GreenOf(c), BlueOf(c)};
}

int Distance(Rgb3 a, Rgb3 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Rgb3 FaceOf(const Bitmap& cell) {
  std::map<Colour, int> counts;
  for (int y = kFirst; y < kCellHeight; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) ++counts[cell.Pixel(x, y)];
  Colour face = kWhite;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) face = colour, most = count;
  }
  return Split(face);
}

// How far each pixel of the inside stands from the face.
struct InkMap {
  int at[kCellHeight][kCellWidth] = {};
  int strongest = 0;
};

InkMap MapInk(const Bitmap& cell, Rgb3 face) {
  InkMap map;
  for (int y = kFirst; y < kCellHeight; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) {
      map.at[y][x] = Distance(Split(cell.Pixel(x, y)), face);
      map.strongest = std::max(map.strongest, map.at[y][x]);
    }
  return map;
}

CornerShape ShapeOf(const InkMap& map, int top, int bottom) {
  int strongest = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) strongest = std::max(strongest, map.at[y][x]);
  int left = kCellWidth, right = -1, high = kCellHeight, low = -1, count = 0;
  const auto inked = [&](int x, int y) { return 2 * map.at[y][x] >= strongest; };
  for (int y = top; y <= bottom; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) {
      if (!inked(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x);
      high = std::min(high, y), low = std::max(low, y);
      ++count;
    }
  CornerShape shape;
  if (count < kLeastShapePixels) return shape;
  shape.width = right - left + 1;
  shape.height = low - high + 1;
  for (int y = high; y <= low; ++y)
    for (int x = left; x <= right; ++x) shape.ink.push_back(inked(x, y));
  return shape;
}

// Red keeps its red channel where the face's green and blue fall away; the test is against the
// face's own balance, so that a cream face's warmth is not taken for red.
bool Reddish(Rgb3 p, Rgb3 face, int margin) {
  return (p.r - p.g) - (face.r - face.g) >= margin;
}

InkColour ColourOf(const Bitmap& cell, const InkMap& map, Rgb3 face) {
  long sum_r = 0, sum_g = 0, sum_b = 0;
  int full = 0, strong = 0, red = 0, dark = 0;
  for (int y = kFirst; y < kCellHeight; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) {
      const int ink = map.at[y][x];
      if (10 * ink < 6 * map.strongest) continue;
      const Rgb3 p = Split(cell.Pixel(x, y));
      ++strong;
      red += Reddish(p, face, 40);
      dark += !Reddish(p, face, 25);
      if (10 * ink >= 9 * map.strongest) sum_r += p.r, sum_g += p.g, sum_b += p.b, ++full;
    }
  if (strong < kLeastStrongPixels) return InkColour::kUnclear;
  const int r = static_cast<int>(sum_r / full), g = static_cast<int>(sum_g / full),
            b = static_cast<int>(sum_b / full);
  if (red == strong && r >= 110 && r - g >= 70 && r - b >= 30) return InkColour::kRed;
  if (dark == strong && std::max({r, g, b}) <= 100) return InkColour::kBlack;
  return InkColour::kUnclear;
}

}  // namespace

CornerTraits ReadCornerTraits(const Bitmap& cell) {
  CornerTraits traits;
  if (cell.Width() < kCellWidth || cell.Height() < kCellHeight) return traits;
  const Rgb3 face = FaceOf(cell);
  const InkMap map = MapInk(cell, face);
  if (map.strongest < kLeastInk) return traits;
  traits.colour = ColourOf(cell, map, face);

  // Bands: runs of rows with any ink. The rank is the first; the pip is all below it. A corner
  // of one band (rank and pip touching) gives no parts: where one ends is not known.
  struct Band {
    int top, bottom;
  };
  std::vector<Band> bands;
  for (int y = kFirst; y < kCellHeight; ++y) {
    bool inked = false;
    for (int x = kFirst; x < kCellWidth; ++x)
      inked = inked || kBandDivisor * map.at[y][x] >= map.strongest;
    if (!inked) continue;
    if (!bands.empty() && bands.back().bottom == y - 1) {
      bands.back().bottom = y;
    } else {
      bands.push_back({y, y});
    }
  }
  if (bands.size() < 2) return traits;
  traits.rank = ShapeOf(map, bands.front().top, bands.front().bottom);
  traits.pip = ShapeOf(map, bands[1].top, bands.back().bottom);
  return traits;
}

}  // namespace vantrel
