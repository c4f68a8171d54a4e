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
    // Ends as far apart as ints allow: no overflow, and only the part inside costs anything.
    {"RowAcrossThePlane",
     {INT_MIN, 5},
     {INT_MAX, 5},
     {{0, 5},
      {1, 5},
      {2, 5},
      {3, 5},
      {4, 5},
      {5, 5},
      {6, 5},
      {7, 5},
      {8, 5},
      {9, 5},
      {10, 5},
      {11, 5}}},
    {"ColumnAcrossThePlane",
     {2, INT_MAX},
     {2, INT_MIN},
     {{2, 9}, {2, 8}, {2, 7}, {2, 6}, {2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}, {2, 0}}},
    {"DiagonalToTheFarCorner",
     {0, 0},
     {INT_MAX, INT_MAX},
     {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}}},
    {"RowFromFarRightToFarLeft",
     {INT_MAX, 0},
     {INT_MIN, 0},
     {{11, 0},
      {10, 0},
      {9, 0},
      {8, 0},
      {7, 0},
      {6, 0},
      {5, 0},
      {4, 0},
      {3, 0},
      {2, 0},
      {1, 0},
      {0, 0}}},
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

// The steps of a line depend only on the ratio of its sides until its end is reached, so a line
// 2^30 long draws, inside a small bitmap, what a short line of the same slope draws there.
TEST(Pen, LongLinesDrawWhatShortOnesOfTheSameSlopeDraw) {
  constexpr int k = 1 << 28;
  const struct {
    Point from;
    Point far_end;   // 2^28 times the short side lengths away
    Point near_end;  // 8 times them away: past the bitmap as well
  } cases[] = {
      {{0, 0}, {4 * k, 2 * k}, {32, 16}},
      {{11, 9}, {11 - 4 * k, 9 - 3 * k}, {11 - 32, 9 - 24}},
      {{0, 9}, {k, 9 - 4 * k}, {8, 9 - 32}},
  };
  for (const auto& c : cases) {
    Bitmap far(12, 10, kMarker), near(12, 10, kMarker);
    Pen far_pen(far), near_pen(near);
    far_pen.MoveTo(c.from);
    far_pen.LineTo(c.far_end);
    near_pen.MoveTo(c.from);
    near_pen.LineTo(c.near_end);
    EXPECT_EQ(Drawn(far, kBlack), Drawn(near, kBlack)) << c.far_end.x << "," << c.far_end.y;
    EXPECT_GE(Drawn(near, kBlack).size(), 4u);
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
