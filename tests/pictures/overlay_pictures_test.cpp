// The overlay's own pictures as compiled in: background tile, logo, labels, exit button and the
// tray icon file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "resources/program_pictures.h"

namespace vantrel {
namespace {

// The overlay's background green, the reference for the tile, labels and button.
constexpr Colour kGreen = Rgb(69, 77, 69);

class OverlayPictures : public ::testing::Test {
 protected:
  // Loaded once for the whole suite and shared through P(). pictures_ is null outside the suite,
  // so P() works only inside these tests.
  static void SetUpTestSuite() { pictures_ = new ProgramPictures(LoadProgramPictures()); }
  static void TearDownTestSuite() { delete pictures_; }
  static const ProgramPictures& P() { return *pictures_; }

 private:
  static ProgramPictures* pictures_;
};
ProgramPictures* OverlayPictures::pictures_ = nullptr;

TEST_F(OverlayPictures, PicturesHaveTheirSizes) {
  // Binds references to the shared bitmaps, which stay alive until TearDownTestSuite.
  const struct {
    const char* name;
    const Bitmap& picture;
    int width, height;
  } cases[] = {
      {"imgBG", P().imgBG, 126, 135}, {"imgLogo", P().imgLogo, 17, 17},
      {"img1", P().img1, 45, 24},     {"img2", P().img2, 45, 24},
      {"img3", P().img3, 45, 24},     {"imgBtnQuit", P().imgBtnQuit, 158, 27},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.picture.Width(), c.width) << c.name;
    EXPECT_EQ(c.picture.Height(), c.height) << c.name;
  }
}

TEST_F(OverlayPictures, BackgroundTileIsMostlyTheOverlayGreenWithSlightlyLighterShades) {
  const Bitmap& tile = P().imgBG;
  int plain = 0;
  bool lighter = false;
  for (Colour c : tile.Pixels()) {
    // The bools count as 0 or 1.
    plain += c == kGreen;
    lighter |= c != kGreen;
    // Same hue: red and blue equal, green above them by the base's margin; never darker.
    ASSERT_EQ(RedOf(c), BlueOf(c));
    // Red, which equals blue, stays within 69..85. Green sits 8..10 above it, so the base 69,77,69
    // has a margin of 8.
    ASSERT_GE(RedOf(c), 69);
    ASSERT_LE(RedOf(c), 85);
    ASSERT_GE(GreenOf(c) - RedOf(c), 8);
    ASSERT_LE(GreenOf(c) - RedOf(c), 10);
  }
  // More than three quarters of the 126×135 = 17010 pixels, that is over 12757, must be the exact
  // green.
  EXPECT_GT(plain, 126 * 135 * 3 / 4);
  EXPECT_TRUE(lighter);
}

TEST_F(OverlayPictures, LogoIsBlackAtItsCentreAndNowhereElse) {
  const Bitmap& logo = P().imgLogo;
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 17; ++x)
      EXPECT_EQ(logo.Pixel(x, y) == kBlack, x == 8 && y == 8) << x << "," << y;
  // A green emblem on grey: the corners are the grey, and green dominates somewhere.
  EXPECT_EQ(logo.Pixel(0, 0), Rgb(169, 169, 169));
  EXPECT_EQ(logo.Pixel(16, 16), Rgb(169, 169, 169));
  bool green = false;
  // A pixel counts as green when its green beats red by more than 80 and blue by more than 60.
  for (Colour c : logo.Pixels()) green |= GreenOf(c) > RedOf(c) + 80 && GreenOf(c) > BlueOf(c) + 60;
  EXPECT_TRUE(green);
}

TEST_F(OverlayPictures, LabelsShowTheirTextOnTheOverlayGreen) {
  const struct {
    const char* name;
    const Bitmap& label;
    bool green_ink;
  } cases[] = {{"img1", P().img1, true}, {"img2", P().img2, false}, {"img3", P().img3, false}};
  for (const auto& c : cases) {
    for (int x = 0; x < 45; ++x) {
      // Rows 0 and 23 of each 45×24 label are plain green, a margin above and below the text.
      EXPECT_EQ(c.label.Pixel(x, 0), kGreen) << c.name;
      EXPECT_EQ(c.label.Pixel(x, 23), kGreen) << c.name;
    }
    int ink = 0;
    for (Colour col : c.label.Pixels()) {
      const bool light_green = GreenOf(col) > 200 && RedOf(col) < GreenOf(col) - 50;
      const bool near_white = RedOf(col) > 220 && GreenOf(col) > 220 && BlueOf(col) > 220;
      // img1 counts light-green ink and must hold no near-white. img2 and img3 count near-white
      // ink. Each label needs more than 20 ink pixels.
      ink += c.green_ink ? light_green : near_white;
      if (c.green_ink) {
        EXPECT_FALSE(near_white) << c.name;
      }
    }
    EXPECT_GT(ink, 20) << c.name;
  }
  // img2 and img3 pass the same ink test, so this shows they hold different pictures.
  EXPECT_FALSE(P().img2 == P().img3);
}

TEST_F(OverlayPictures, ExitButtonHasItsLinesAndItsTextInItsBox) {
  const Bitmap& b = P().imgBtnQuit;
  for (int x = 29; x < 158; ++x) EXPECT_EQ(b.Pixel(x, 0), Rgb(195, 198, 195)) << x;
  for (int y = 0; y < 27; ++y) EXPECT_EQ(b.Pixel(28, y), Rgb(138, 143, 138)) << y;
  int left = 158, right = -1, top = 27, bottom = -1;
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 158; ++x) {
      // Skips the light top line (row 0 from column 29) and the darker vertical line (column 28),
      // both checked above.
      if ((y == 0 && x >= 29) || x == 28) continue;
      const Colour c = b.Pixel(x, y);
      if (c == kGreen) continue;
      // Every other pixel is either background green or the one text colour. The text pixels'
      // bounding box is tracked.
      ASSERT_EQ(c, Rgb(79, 167, 79)) << x << "," << y;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  // The text fills columns 48..145 and rows 11..18, a box of 98 by 8.
  EXPECT_EQ(left, 48);
  EXPECT_EQ(right, 145);
  EXPECT_EQ(top, 11);
  EXPECT_EQ(bottom, 18);
}

// Builds a little-endian value from `bytes` bytes at `at`. For 28 00 00 00 it returns 40. at +
// bytes must lie within f, which the test asserts before reading.
std::uint32_t Le(std::span<const std::uint8_t> f, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | f[at + i];
  return v;
}

TEST_F(OverlayPictures, TrayIconIsA16And32PixelSixteenColourIconWithTheirMasks) {
  const std::span<const std::uint8_t> f = TrayIconFile();
  // A 6-byte header followed by one 16-byte directory entry per image.
  ASSERT_GE(f.size(), 6u + 2 * 16);
  EXPECT_EQ(Le(f, 0, 2), 0u);  // reserved
  EXPECT_EQ(Le(f, 2, 2), 1u);  // an icon
  ASSERT_EQ(Le(f, 4, 2), 2u);  // two images
  std::size_t end = 6 + 2 * 16;
  for (const int side : {16, 32}) {
    SCOPED_TRACE(side);
    // Entries sit at 6 and 22. Byte 0 is the width, byte 1 the height and byte 2 the colour count.
    // Bytes 6–7 hold bits per pixel, 8–11 the size and 12–15 the offset.
    const std::size_t entry = side == 16 ? 6 : 22;
    EXPECT_EQ(f[entry], side);
    EXPECT_EQ(f[entry + 1], side);
    EXPECT_EQ(f[entry + 2], 16);
    EXPECT_EQ(Le(f, entry + 6, 2), 4u);
    const std::uint32_t size = Le(f, entry + 8, 4), offset = Le(f, entry + 12, 4);
    // Rows of 4-bit pixels and of mask bits, each a whole number of 32-bit words.
    const std::size_t colour_row = (side / 2 + 3) / 4 * 4, mask_row = (side / 8 + 3) / 4 * 4;
    ASSERT_EQ(size, 40 + 16 * 4 + (colour_row + mask_row) * side);
    // The first image starts right after the directory, at 38. The second starts where the first
    // ends.
    ASSERT_EQ(offset, end) << "the images follow each other";
    end = offset + size;
    ASSERT_LE(end, f.size());
    EXPECT_EQ(Le(f, offset, 4), 40u);
    EXPECT_EQ(Le(f, offset + 4, 4), static_cast<std::uint32_t>(side));
    // The bitmap header's height counts the colour rows and then the mask rows.
    EXPECT_EQ(Le(f, offset + 8, 4), 2u * side);  // colour rows and mask rows
    EXPECT_EQ(Le(f, offset + 14, 2), 4u);

    // What the picture shows, at a few telling points, in 32-pixel coordinates.
    const std::size_t palette = offset + 40, pixels = palette + 64,
                      mask = pixels + colour_row * side;
    const int last = side - 1;
    auto rgb = [&](int x32, int y32) {
      // Scales a 32-pixel point to this side. Rows are stored bottom-up, so row y lies at last −
      // y. An even x is the high nibble. Palette entries are blue, green, red.
      const int x = x32 * side / 32, y = y32 * side / 32;
      const std::uint8_t byte = f[pixels + (last - y) * colour_row + x / 2];
      const int index = x % 2 == 0 ? byte >> 4 : byte & 15;
      const std::size_t at = palette + 4 * index;
      return Rgb(f[at + 2], f[at + 1], f[at]);
    };
    auto red = [](Colour c) { return RedOf(c) >= 192 && GreenOf(c) < 64 && BlueOf(c) < 64; };
    EXPECT_TRUE(red(rgb(0, 0)) && red(rgb(31, 0)) && red(rgb(0, 31)) && red(rgb(31, 31)));
    EXPECT_TRUE(red(rgb(15, 15)));   // the plus sign
    EXPECT_EQ(rgb(4, 15), kWhite);   // the disc beside it
    const Colour grey = rgb(15, 0);  // the square
    EXPECT_TRUE(RedOf(grey) == GreenOf(grey) && GreenOf(grey) == BlueOf(grey) && grey != kWhite &&
                grey != kBlack);
    // Every mask bit is zero, so every pixel is drawn opaque.
    for (std::size_t i = mask; i < end; ++i) EXPECT_EQ(f[i], 0) << "mask byte " << i - mask;
  }
  // Nothing follows the second image.
  EXPECT_EQ(end, f.size());
}

}  // namespace
}  // namespace vantrel
