// The canvas operations: the tiled fill, repeated from the bitmap's origin whatever the area, and
// pen lines that draw their start pixel and stop one short of their end.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "graphics/canvas.h"
#include "tests/graphics/bitmap_testing.h"

namespace vantrel {
namespace {

constexpr Colour kMarker = Rgb(200, 0, 200);

// The tile pattern: pixel (x, y) of the target shows tile pixel (x mod w, y mod h) inside the
// area, and the target's own pixel elsewhere.
Bitmap ModelFill(const Bitmap& dst, const Rect& area, const Bitmap& tile) {
  Bitmap out = dst;
  for (int y = 0; y < dst.Height(); ++y) {
    for (int x = 0; x < dst.Width(); ++x) {
      if (!area.Contains(x, y)) continue;
      const Colour c = tile.Pixel(x % tile.Width(), y % tile.Height());
      out.Row(y)[x] = dst.IsTwoColour() ? TwoColour(c) : c;
    }
  }
  return out;
}

TEST(FillTiled, RepeatsTheTileFromTheOriginOverAPartialArea) {
  const Bitmap tile = Gradient(3, 2);
  for (const Rect area : {Rect{0, 0, 10, 7}, Rect{2, 1, 9, 6}, Rect{4, 3, 5, 4}, Rect{-5, -5, 4, 3},
                          Rect{7, 5, 50, 50}, Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}}) {
    Bitmap dst(10, 7, kMarker);
    const Bitmap expected = ModelFill(dst, area, tile);
    FillTiled(dst, area, tile);
    EXPECT_TRUE(SameBitmap(dst, expected))
        << area.Left << "," << area.Top << "," << area.Right << "," << area.Bottom;
  }
  // Each cell of the 3 x 2 grid starts with the tile's top-left pixel, also when the area does
  // not start on one.
  Bitmap dst(10, 7, kMarker);
  FillTiled(dst, {1, 1, 10, 7}, tile);
  EXPECT_EQ(dst.Pixel(3, 2), tile.Pixel(0, 0));
  EXPECT_EQ(dst.Pixel(1, 1), tile.Pixel(1, 1));
  EXPECT_EQ(dst.Pixel(0, 0), kMarker);
}

TEST(FillTiled, TileLargerThanTargetAndTwoColouredTargets) {
  const Bitmap tile = [] {
    Bitmap t = Gradient(12, 9);
    t.SetPixel(2, 2, kWhite);
    return t;
  }();
  Bitmap dst(5, 4, kMarker);
  FillTiled(dst, {0, 0, 5, 4}, tile);
  Bitmap corner(5, 4);
  CopyRect(corner, {0, 0}, tile, {0, 0, 5, 4});
  EXPECT_TRUE(SameBitmap(dst, corner));

  Bitmap two(5, 4, kMarker);
  two.ReduceToTwoColours();
  const Bitmap expected = ModelFill(two, {0, 0, 5, 4}, tile);
  FillTiled(two, {0, 0, 5, 4}, tile);
  EXPECT_TRUE(two.IsTwoColour());
  EXPECT_EQ(two.Pixel(2, 2), kWhite);
  EXPECT_TRUE(SameBitmap(two, expected));
}

TEST(FillTiled, EmptyTileOrAreaChangesNothing) {
  const Bitmap before(6, 4, kMarker);
  Bitmap dst = before;
  FillTiled(dst, {0, 0, 6, 4}, Bitmap());
  FillTiled(dst, {3, 3, 1, 1}, Gradient(2, 2));
  FillTiled(dst, {6, 0, 10, 4}, Gradient(2, 2));
  EXPECT_TRUE(SameBitmap(dst, before));
}

using Pixels = std::set<std::pair<int, int>>;

Pixels Drawn(const Bitmap& b, Colour c) {
  Pixels out;
  for (int y = 0; y < b.Height(); ++y) {
    for (int x = 0; x < b.Width(); ++x) {
      if (b.Pixel(x, y) == c) out.insert({x, y});
    }
  }
  return out;
}

struct LineCase {
  const char* name;
  Point from;
  Point to;
  Pixels expected;  // in a 12 x 10 bitmap
};

class PenLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(PenLine, DrawsTheStartAndNotTheEnd) {
  const LineCase& c = GetParam();
  Bitmap b(12, 10, kMarker);
  Pen pen(b);
  pen.SetColour(Rgb(255, 255, 0));
  pen.MoveTo(c.from);
  pen.LineTo(c.to);
  EXPECT_EQ(Drawn(b, Rgb(255, 255, 0)), c.expected);
  // Nothing else changed.
  EXPECT_EQ(Drawn(b, kMarker).size(), 120u - c.expected.size());
}

const LineCase kLines[] = {
    {"RightwardRow", {1, 2}, {5, 2}, {{1, 2}, {2, 2}, {3, 2}, {4, 2}}},
    {"LeftwardRow", {5, 2}, {1, 2}, {{5, 2}, {4, 2}, {3, 2}, {2, 2}}},
    {"DownwardColumn", {3, 1}, {3, 4}, {{3, 1}, {3, 2}, {3, 3}}},
    {"UpwardColumn", {3, 4}, {3, 1}, {{3, 4}, {3, 3}, {3, 2}}},
    {"Diagonal", {1, 1}, {4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
    {"AntiDiagonal", {6, 1}, {3, 4}, {{6, 1}, {5, 2}, {4, 3}}},
    {"DiagonalUpLeft", {4, 4}, {1, 1}, {{4, 4}, {3, 3}, {2, 2}}},
    {"OnePixel", {7, 7}, {8, 7}, {{7, 7}}},
    {"ZeroLength", {7, 7}, {7, 7}, {}},
    {"RowRunningOffTheRight", {8, 9}, {40, 9}, {{8, 9}, {9, 9}, {10, 9}, {11, 9}}},
    {"RowComingInFromTheLeft", {-30, 0}, {3, 0}, {{0, 0}, {1, 0}, {2, 0}}},
    {"ColumnComingInFromAbove", {11, -4}, {11, 2}, {{11, 0}, {11, 1}}},
    {"DiagonalThroughACorner", {-1, 7}, {4, 12}, {{0, 8}, {1, 9}}},
    {"WhollyOutside", {-5, -5}, {20, -5}, {}},
    {"EndJustOutside", {9, 3}, {12, 3}, {{9, 3}, {10, 3}, {11, 3}}},
};
INSTANTIATE_TEST_SUITE_P(Cases, PenLine, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// Lines of any slope: one pixel per step along the major axis, each next to the one before,
// none more than half a pixel off the ideal line, start drawn and end not.
TEST(Pen, SlopedLinesStepOnePixelAtATime) {
  const Point start{10, 10};
  for (const Point to : {Point{16, 13}, Point{13, 16}, Point{4, 12}, Point{11, 2}, Point{2, 7},
                         Point{17, 9}, Point{15, 0}}) {
    Bitmap b(20, 20, kMarker);
    Pen pen(b);
    pen.MoveTo(start);
    pen.LineTo(to);
    const Pixels drawn = Drawn(b, kBlack);
    const int dx = to.x - start.x, dy = to.y - start.y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(steps)) << to.x << "," << to.y;
    EXPECT_TRUE(drawn.count({start.x, start.y}));
    EXPECT_FALSE(drawn.count({to.x, to.y}));
    for (const auto& [x, y] : drawn) {
      // Distance from the ideal line along the minor axis.
      const bool x_major = std::abs(dx) >= std::abs(dy);
      const double t = x_major ? double(x - start.x) / dx : double(y - start.y) / dy;
      const double off = x_major ? std::abs(start.y + t * dy - y) : std::abs(start.x + t * dx - x);
      EXPECT_GE(t, 0.0);
      EXPECT_LT(t, 1.0);
      EXPECT_LE(off, 0.5) << x << "," << y;
    }
  }
}

TEST(Pen, PositionMovesToTheEndAndColourStays) {
  Bitmap b(10, 4, kMarker);
  Pen pen(b);
  EXPECT_EQ(pen.GetColour(), kBlack);
  pen.SetColour(kWhite);
  pen.MoveTo({1, 1});
  pen.LineTo({4, 1});
  // The second line starts at the first one's end, so that pixel is drawn now.
  pen.LineTo({4, 3});
  EXPECT_EQ(pen.GetColour(), kWhite);
  const Pixels expected = {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}};
  EXPECT_EQ(Drawn(b, kWhite), expected);
}

TEST(Pen, TwoColouredTargetGetsTheRule) {
  Bitmap b(6, 2, kWhite);
  b.ReduceToTwoColours();
  Pen pen(b);
  pen.SetColour(Rgb(255, 255, 0));
  pen.MoveTo({0, 0});
  pen.LineTo({3, 0});
  EXPECT_EQ(Drawn(b, kBlack), (Pixels{{0, 0}, {1, 0}, {2, 0}}));
}

}  // namespace
}  // namespace vantrel
