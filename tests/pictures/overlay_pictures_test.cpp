// The overlay's own pictures as compiled in: background tile, logo, labels, exit button and the
// tray icon file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "resources/program_pictures.h"

namespace vantrel {
namespace {

constexpr Colour kGreen = Rgb(69, 77, 69);

class OverlayPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { pictures_ = new ProgramPictures(LoadProgramPictures()); }
  static void TearDownTestSuite() { delete pictures_; }
  static const ProgramPictures& P() { return *pictures_; }

 private:
  static ProgramPictures* pictures_;
};
ProgramPictures* OverlayPictures::pictures_ = nullptr;

TEST_F(OverlayPictures, PicturesHaveTheirSizes) {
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
    plain += c == kGreen;
    lighter |= c != kGreen;
    // Same hue: red and blue equal, green above them by the base's margin; never darker.
    ASSERT_EQ(RedOf(c), BlueOf(c));
    ASSERT_GE(RedOf(c), 69);
    ASSERT_LE(RedOf(c), 85);
    ASSERT_GE(GreenOf(c) - RedOf(c), 8);
    ASSERT_LE(GreenOf(c) - RedOf(c), 10);
  }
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
      EXPECT_EQ(c.label.Pixel(x, 0), kGreen) << c.name;
      EXPECT_EQ(c.label.Pixel(x, 23), kGreen) << c.name;
    }
    int ink = 0;
    for (Colour col : c.label.Pixels()) {
      const bool light_green = GreenOf(col) > 200 && RedOf(col) < GreenOf(col) - 50;
      const bool near_white = RedOf(col) > 220 && GreenOf(col) > 220 && BlueOf(col) > 220;
      ink += c.green_ink ? light_green : near_white;
      if (c.green_ink) {
        EXPECT_FALSE(near_white) << c.name;
      }
    }
    EXPECT_GT(ink, 20) << c.name;
  }
  EXPECT_FALSE(P().img2 == P().img3);
}

TEST_F(OverlayPictures, ExitButtonHasItsLinesAndItsTextInItsBox) {
  const Bitmap& b = P().imgBtnQuit;
  for (int x = 29; x < 158; ++x) EXPECT_EQ(b.Pixel(x, 0), Rgb(195, 198, 195)) << x;
  for (int y = 0; y < 27; ++y) EXPECT_EQ(b.Pixel(28, y), Rgb(138, 143, 138)) << y;
  int left = 158, right = -1, top = 27, bottom = -1;
  for (int y = 0; y < 27; ++y)
    for (int x = 0; x < 158; ++x) {
      if ((y == 0 && x >= 29) || x == 28) continue;
      const Colour c = b.Pixel(x, y);
      if (c == kGreen) continue;
      ASSERT_EQ(c, Rgb(79, 167, 79)) << x << "," << y;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  EXPECT_EQ(left, 48);
  EXPECT_EQ(right, 145);
  EXPECT_EQ(top, 11);
  EXPECT_EQ(bottom, 18);
}

std::uint32_t Le(std::span<const std::uint8_t> f, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | f[at + i];
  return v;
}

TEST_F(OverlayPictures, TrayIconIsOne32By32SixteenColourIconWithItsMask) {
  const std::span<const std::uint8_t> f = TrayIconFile();
  ASSERT_EQ(f.size(), 6u + 16 + 40 + 16 * 4 + 32 * 16 + 32 * 4);
  EXPECT_EQ(Le(f, 0, 2), 0u);  // reserved
  EXPECT_EQ(Le(f, 2, 2), 1u);  // an icon
  EXPECT_EQ(Le(f, 4, 2), 1u);  // one image
  EXPECT_EQ(f[6], 32);
  EXPECT_EQ(f[7], 32);
  EXPECT_EQ(f[8], 16);
  EXPECT_EQ(Le(f, 12, 2), 4u);
  const std::uint32_t size = Le(f, 14, 4), offset = Le(f, 18, 4);
  ASSERT_EQ(offset, 22u);
  ASSERT_EQ(offset + size, f.size());
  EXPECT_EQ(Le(f, offset, 4), 40u);
  EXPECT_EQ(Le(f, offset + 4, 4), 32u);
  EXPECT_EQ(Le(f, offset + 8, 4), 64u);  // colour rows and mask rows
  EXPECT_EQ(Le(f, offset + 14, 2), 4u);

  // What the picture shows, at a few telling points.
  const std::size_t palette = offset + 40, pixels = palette + 64, mask = pixels + 512;
  auto rgb = [&](int x, int y) {
    const std::uint8_t byte = f[pixels + (31 - y) * 16 + x / 2];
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
  for (std::size_t i = mask; i < f.size(); ++i) EXPECT_EQ(f[i], 0) << "mask byte " << i - mask;
}

}  // namespace
}  // namespace vantrel
