// The bitmap: pixel access at and beyond the edges, the two-colour rule, Resize, and CopyRect's
// clipping, checked against a pixel-by-pixel model of what a copy must do.
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>

#include "graphics/bitmap.h"
#include "tests/graphics/bitmap_testing.h"

namespace vantrel {
namespace {

constexpr Colour kMarker = Rgb(200, 0, 200);  // what the destination held before a copy

TEST(Bitmap, ReadsAndWritesOnlyInside) {
  Bitmap b(3, 2, kMarker);
  EXPECT_FALSE(b.IsTwoColour());
  b.SetPixel(2, 1, Rgb(1, 2, 3));
  for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {INT_MIN, INT_MAX}}) {
    b.SetPixel(x, y, kBlack);
    EXPECT_EQ(b.Pixel(x, y), kInvalidColour) << x << "," << y;
  }
  Bitmap expected(3, 2, kMarker);
  expected.Row(1)[2] = Rgb(1, 2, 3);
  EXPECT_TRUE(SameBitmap(b, expected));
}

TEST(Bitmap, SizesOutsideTheLimitsAreRefusedAndNonPositiveOnesAreEmpty) {
  EXPECT_THROW(Bitmap(Bitmap::kMaxSide + 1, 1), std::length_error);
  EXPECT_THROW(Bitmap(1, Bitmap::kMaxSide + 1), std::length_error);
  EXPECT_THROW(Bitmap(8192, 8192), std::length_error);  // each side allowed, the product not
  EXPECT_THROW(Bitmap(INT_MAX, INT_MAX), std::length_error);
  for (const auto& [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {INT_MIN, INT_MIN}}) {
    const Bitmap b(w, h);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Width(), 0);
    EXPECT_EQ(b.Height(), 0);
    EXPECT_EQ(b.Pixel(0, 0), kInvalidColour);
  }
}

// The one size check, as the makers of bitmaps and the readers of picture files run it: sizes as
// wide as a file's fields (a PNG's 32-bit sides, a BMP's height of -INT_MIN), refused with words
// that say the size.
TEST(Bitmap, TheSizeCheckTakesWideSizesAndItsRefusalSaysTheSize) {
  const struct {
    long long width, height;
    const char* refusal;  // nullptr: fits
  } cases[] = {
      {Bitmap::kMaxSide, 2048, nullptr},  // kMaxPixels exactly
      {Bitmap::kMaxSide, 2049, "picture of 16384 x 2049 pixels is larger than allowed"},
      {16385, 1, "picture of 16385 x 1 pixels is larger than allowed"},
      {1, 16385, "picture of 1 x 16385 pixels is larger than allowed"},
      {4294967295LL, 3, "picture of 4294967295 x 3 pixels is larger than allowed"},
      {4, 2147483648LL, "picture of 4 x 2147483648 pixels is larger than allowed"},
      {0, 1LL << 40, nullptr},  // empty
      {-5, 3, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    EXPECT_EQ(Bitmap::Fits(c.width, c.height), c.refusal == nullptr);
    if (c.refusal == nullptr) {
      EXPECT_NO_THROW(Bitmap::CheckFits(c.width, c.height));
      continue;
    }
    EXPECT_EQ(Bitmap::TooLargeText(c.width, c.height), c.refusal);
    try {
      Bitmap::CheckFits(c.width, c.height);
      ADD_FAILURE() << "not refused";
    } catch (const std::length_error& e) {
      EXPECT_STREQ(e.what(), c.refusal);
    }
  }
  EXPECT_EQ(Bitmap::TooLargeText(20000, 10, "the region"),
            "the region of 20000 x 10 pixels is larger than allowed");
  // A bitmap made too large is refused in the same words.
  try {
    static_cast<void>(Bitmap(8192, 8192));
    ADD_FAILURE() << "8192 x 8192 not refused";
  } catch (const std::length_error& e) {
    EXPECT_STREQ(e.what(), "picture of 8192 x 8192 pixels is larger than allowed");
  }
}

TEST(Bitmap, TwoColourRuleKeepsOnlyExactWhite) {
  Bitmap b(4, 1);
  b.SetPixel(0, 0, kWhite);
  b.SetPixel(1, 0, Rgb(254, 255, 255));
  b.SetPixel(2, 0, Rgb(255, 251, 240));
  b.SetPixel(3, 0, Rgb(10, 10, 10));
  b.ReduceToTwoColours();
  EXPECT_TRUE(b.IsTwoColour());
  EXPECT_EQ(b.Pixel(0, 0), kWhite);
  EXPECT_EQ(b.Pixel(1, 0), kBlack);
  EXPECT_EQ(b.Pixel(2, 0), kBlack);
  EXPECT_EQ(b.Pixel(3, 0), kBlack);
  // Every later write follows the rule too.
  b.SetPixel(0, 0, Rgb(255, 255, 254));
  b.SetPixel(3, 0, kWhite);
  EXPECT_EQ(b.Pixel(0, 0), kBlack);
  EXPECT_EQ(b.Pixel(3, 0), kWhite);
  b.Fill(Rgb(1, 1, 1));
  for (const Colour c : b.Pixels()) EXPECT_EQ(c, kBlack);
}

TEST(Bitmap, ResizeGivesTheNewShapeAndKeepsTheTwoColourState) {
  Bitmap b(6, 5, kMarker);
  b.Resize(3, 2);
  EXPECT_EQ(b.Width(), 3);
  EXPECT_EQ(b.Height(), 2);
  EXPECT_EQ(b.Pixels().size(), 6u);
  EXPECT_EQ(b.Pixel(3, 0), kInvalidColour);
  EXPECT_EQ(b.Pixel(0, 2), kInvalidColour);

  // Larger than before: every pixel is addressable on its own, rows Width() apart.
  b.Resize(9, 7);
  for (int y = 0; y < 7; ++y) {
    for (int x = 0; x < 9; ++x) b.SetPixel(x, y, Rgb(x, y, 1));
  }
  EXPECT_TRUE(SameBitmap(b, [] {
    Bitmap e(9, 7);
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 9; ++x) e.Row(y)[x] = Rgb(x, y, 1);
    }
    return e;
  }()));

  b.ReduceToTwoColours();
  b.Resize(4, 4);
  EXPECT_TRUE(b.IsTwoColour());
  b.SetPixel(1, 1, Rgb(3, 3, 3));
  EXPECT_EQ(b.Pixel(1, 1), kBlack);

  b.Resize(0, 3);
  EXPECT_TRUE(b.Empty());
  EXPECT_EQ(b.Pixel(0, 0), kInvalidColour);
  EXPECT_TRUE(b.Pixels().empty());
}

TEST(Bitmap, ResizeBeyondTheLimitThrowsAndLeavesTheBitmapAsItWas) {
  Bitmap b = Gradient(4, 3);
  const Bitmap before = b;
  EXPECT_THROW(b.Resize(Bitmap::kMaxSide + 1, 2), std::length_error);
  EXPECT_THROW(b.Resize(16384, 16384), std::length_error);
  EXPECT_TRUE(SameBitmap(b, before));
}

// What CopyRect must do, pixel by pixel: each destination pixel covered by the copied rectangle
// gets its source pixel, or white where the source has none; every other pixel keeps its value.
Bitmap ModelCopy(const Bitmap& dst, Point at, const Bitmap& src, const Rect& from) {
  using Wide = long long;
  Bitmap out = dst;
  const Wide w = Wide{from.Right} - from.Left, h = Wide{from.Bottom} - from.Top;
  for (int y = 0; y < dst.Height(); ++y) {
    for (int x = 0; x < dst.Width(); ++x) {
      const Wide dx = Wide{x} - at.x, dy = Wide{y} - at.y;
      if (dx < 0 || dy < 0 || dx >= w || dy >= h) continue;
      const Wide sx = from.Left + dx, sy = from.Top + dy;
      const bool inside = sx >= 0 && sy >= 0 && sx < src.Width() && sy < src.Height();
      const Colour c = inside ? src.Pixel(static_cast<int>(sx), static_cast<int>(sy)) : kWhite;
      out.Row(y)[x] = dst.IsTwoColour() ? TwoColour(c) : c;
    }
  }
  return out;
}

struct CopyCase {
  const char* name;
  Point at;
  Rect from;
};

class CopyRectClipping : public ::testing::TestWithParam<CopyCase> {};

// Source 5 x 4 of distinct colours onto an 8 x 6 destination.
TEST_P(CopyRectClipping, MatchesThePixelModel) {
  const CopyCase& c = GetParam();
  const Bitmap src = Gradient(5, 4);
  Bitmap dst(8, 6, kMarker);
  const Bitmap expected = ModelCopy(dst, c.at, src, c.from);
  CopyRect(dst, c.at, src, c.from);
  EXPECT_TRUE(SameBitmap(dst, expected));
}

const CopyCase kCopies[] = {
    {"Inside", {1, 1}, {0, 0, 5, 4}},
    {"PartOfSource", {2, 3}, {1, 1, 4, 3}},
    {"SourceMissingLeft", {1, 1}, {-2, 0, 3, 4}},
    {"SourceMissingTop", {1, 1}, {0, -3, 5, 2}},
    {"SourceMissingRight", {1, 1}, {3, 0, 9, 4}},
    {"SourceMissingBottom", {1, 1}, {0, 2, 5, 8}},
    {"SourceMissingAllRound", {0, 0}, {-2, -1, 7, 6}},
    {"SourceWhollyMissing", {2, 2}, {10, 10, 13, 12}},
    {"DestinationCutLeft", {-2, 1}, {0, 0, 5, 4}},
    {"DestinationCutTop", {1, -3}, {0, 0, 5, 4}},
    {"DestinationCutRight", {6, 1}, {0, 0, 5, 4}},
    {"DestinationCutBottom", {1, 4}, {0, 0, 5, 4}},
    {"LargerThanDestination", {-1, -1}, {-3, -3, 9, 9}},
    {"WhollyOutsideDestination", {20, 20}, {0, 0, 5, 4}},
    {"WhollyLeftOfDestination", {-5, 0}, {0, 0, 5, 4}},
    {"EmptyRectangle", {1, 1}, {2, 2, 2, 4}},
    {"InvertedRectangle", {1, 1}, {3, 3, 1, 1}},
    {"FarCorner", {INT_MAX, INT_MAX}, {0, 0, 5, 4}},
    {"FarSource", {0, 0}, {INT_MAX - 2, INT_MAX - 3, INT_MAX, INT_MAX}},
    {"WholePlaneSource", {-5, -5}, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
    {"FarLeftAcrossThePlane", {INT_MIN, 0}, {INT_MIN, 0, INT_MAX, 3}},
    {"FarTopAcrossThePlane", {1, INT_MIN}, {0, INT_MIN, 3, INT_MAX}},
};
INSTANTIATE_TEST_SUITE_P(Cases, CopyRectClipping, ::testing::ValuesIn(kCopies),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CopyRect, TwoColouredDestinationAppliesTheRule) {
  Bitmap src(4, 1);
  src.SetPixel(0, 0, kWhite);
  src.SetPixel(1, 0, Rgb(254, 255, 255));
  src.SetPixel(2, 0, Rgb(255, 251, 240));
  src.SetPixel(3, 0, Rgb(40, 50, 60));
  Bitmap dst(6, 1, kBlack);
  dst.ReduceToTwoColours();
  // One column beyond the source's right edge arrives as white.
  CopyRect(dst, {0, 0}, src, {0, 0, 5, 1});
  EXPECT_TRUE(dst.IsTwoColour());
  const Colour expected[] = {kWhite, kBlack, kBlack, kBlack, kWhite, kBlack};
  for (int x = 0; x < 6; ++x) EXPECT_EQ(dst.Pixel(x, 0), expected[x]) << x;
}

TEST(CopyRect, ColourDestinationTakesPixelsUnchanged) {
  const Bitmap src = [] {
    Bitmap b = Gradient(4, 2);
    b.SetPixel(1, 0, Rgb(254, 255, 255));
    return b;
  }();
  Bitmap dst(4, 2, kMarker);
  CopyRect(dst, {0, 0}, src, {0, 0, 4, 2});
  EXPECT_FALSE(dst.IsTwoColour());
  EXPECT_TRUE(SameBitmap(dst, src));

  // A two-coloured source into a colour destination: its black and white, nothing more.
  Bitmap two = Gradient(4, 2);
  two.SetPixel(2, 1, kWhite);
  two.ReduceToTwoColours();
  CopyRect(dst, {0, 0}, two, {0, 0, 4, 2});
  EXPECT_FALSE(dst.IsTwoColour());
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.Pixel(x, y), two.Pixel(x, y));
  }
}

}  // namespace
}  // namespace vantrel
