// The card pictures as compiled in: the simulated game's full-size cards, the template strip cut
// from their corners (as the program stores and fingerprints it), and the overlay's face strip.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"

namespace vantrel {
namespace {

constexpr Colour kGreen = Rgb(69, 77, 69);

class CardPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    program_ = new ProgramPictures(LoadProgramPictures());
    table_ = new TablePictures(LoadTablePictures());
  }
  static void TearDownTestSuite() {
    delete program_;
    delete table_;
  }
  static const Bitmap& Templet() { return program_->imgTemplet; }
  static const Bitmap& Faces() { return program_->imgPokeBmp; }
  static const Bitmap& Cards() { return table_->cards; }
  // Pixel (x, y) of full-size card k (54 is the back).
  static Colour Card(int k, int x, int y) { return Cards().Pixel(kCardWidth * k + x, y); }

 private:
  static ProgramPictures* program_;
  static TablePictures* table_;
};
ProgramPictures* CardPictures::program_ = nullptr;
TablePictures* CardPictures::table_ = nullptr;

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (std::uint32_t{b[at + 3]} << 24);
}

TEST_F(CardPictures, StripsHaveTheirSizes) {
  EXPECT_EQ(Templet().Width(), 1080);
  EXPECT_EQ(Templet().Height(), 30);
  EXPECT_EQ(Faces().Width(), 1400);
  EXPECT_EQ(Faces().Height(), 35);
  EXPECT_EQ(Cards().Width(), kCardWidth * 55);
  EXPECT_EQ(Cards().Height(), kCardHeight);
}

TEST_F(CardPictures, TemplateFileIsEightBitWithWhiteOnlyAsTheLastOfItsPaletteEntries) {
  const std::span<const std::uint8_t> file = TemplateStripFile();
  ASSERT_GE(file.size(), 54u + 1024u);
  ASSERT_EQ(file[0], 'B');
  ASSERT_EQ(file[1], 'M');
  EXPECT_EQ(file[28] | (file[29] << 8), 8);  // bits per pixel
  EXPECT_EQ(Le32(file, 30), 0u);             // no compression
  const std::uint32_t used = Le32(file, 46);
  EXPECT_TRUE(used == 256 || used == 0) << used;
  const std::size_t palette = 14 + Le32(file, 14);
  ASSERT_LE(palette + 1024, Le32(file, 10));
  for (int i = 0; i < 256; ++i) {
    const std::size_t at = palette + 4 * i;
    const bool white = file[at] == 255 && file[at + 1] == 255 && file[at + 2] == 255;
    EXPECT_EQ(white, i == 255) << "palette entry " << i;
  }
}

TEST_F(CardPictures, TemplateCellsAreTheFullSizeCardCornersPixelForPixel) {
  for (int k = 0; k < kCardCount; ++k)
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x)
        ASSERT_EQ(Templet().Pixel(kCellWidth * k + x, y), Card(k, x, y))
            << "card " << k << " at " << x << "," << y;
}

TEST_F(CardPictures, TemplateCellsHaveBlackTopRowAndLeftColumnAndPaperBelowThePip) {
  for (int k = 0; k < kCardCount; ++k) {
    for (int x = 0; x < kCellWidth; ++x) EXPECT_EQ(Templet().Pixel(20 * k + x, 0), kBlack) << k;
    for (int y = 0; y < kCellHeight; ++y) EXPECT_EQ(Templet().Pixel(20 * k, y), kBlack) << k;
    // Near-white, not white: the two-colour rule counts them as black.
    for (int y = 27; y < 30; ++y)
      for (int x = 1; x < kCellWidth; ++x) {
        const Colour c = Templet().Pixel(20 * k + x, y);
        EXPECT_NE(c, kWhite) << k;
        EXPECT_GE(RedOf(c) + GreenOf(c) + BlueOf(c), 3 * 230) << k;
      }
  }
}

TEST_F(CardPictures, TwoColourTemplateCellsDifferPairwiseInAtLeastEightPixels) {
  auto white = [&](int k, int x, int y) { return Templet().Pixel(20 * k + x, y) == kWhite; };
  for (int a = 0; a < kCardCount; ++a)
    for (int b = a + 1; b < kCardCount; ++b) {
      int differ = 0;
      for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) differ += white(a, x, y) != white(b, x, y);
      EXPECT_GE(differ, 8) << "cells " << a << " and " << b;
    }
}

TEST_F(CardPictures, TemplateBankHas54DistinctNonZeroFingerprints) {
  const TemplateBank bank = BuildTemplateBank(Templet());
  const std::set<std::uint32_t> distinct(bank.TemplateCrcs.begin(), bank.TemplateCrcs.end());
  EXPECT_EQ(distinct.size(), 54u);
  EXPECT_EQ(distinct.count(0), 0u);
}

TEST_F(CardPictures, EveryFullSizeCardCornerIsRecognisedAsItsOwnCard) {
  const TemplateBank bank = BuildTemplateBank(Templet());
  Bitmap cell(kCellWidth, kCellHeight);
  for (int k = 0; k <= kCardCount; ++k) {
    CopyRect(cell, {0, 0}, Cards(), {kCardWidth * k, 0, kCardWidth * k + 20, 30});
    EXPECT_EQ(MatchCardCell(bank, cell), k < kCardCount ? k : -1) << "card " << k;
  }
}

TEST_F(CardPictures, FullSizeFacesAreOutlinedInBlackWithNoOtherBlack) {
  for (int k = 0; k < kCardCount; ++k) {
    bool white_inside = false;
    for (int y = 0; y < kCardHeight; ++y)
      for (int x = 0; x < kCardWidth; ++x) {
        const bool edge = x == 0 || y == 0 || x == kCardWidth - 1 || y == kCardHeight - 1;
        const Colour c = Card(k, x, y);
        if (edge)
          ASSERT_EQ(c, kBlack) << "card " << k << " at " << x << "," << y;
        else
          ASSERT_NE(c, kBlack) << "card " << k << " at " << x << "," << y;
        white_inside |= !edge && c == kWhite;
      }
    EXPECT_TRUE(white_inside) << k;
  }
}

TEST_F(CardPictures, BackHasTwoBlackRingsAndNoOtherBlack) {
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x) {
      const int ring = std::min({x, y, kCardWidth - 1 - x, kCardHeight - 1 - y});
      EXPECT_EQ(Card(54, x, y) == kBlack, ring < 2) << x << "," << y;
    }
}

// Red ink: red clearly above green and blue.
bool Reddish(Colour c) {
  return RedOf(c) > GreenOf(c) + 80 && RedOf(c) > BlueOf(c) + 80;
}

TEST_F(CardPictures, HeartsDiamondsAndTheBigJokerAreRedAndTheOthersAreNot) {
  for (int k = 0; k < kCardCount; ++k) {
    const int kind = k < 2 ? 0 : (k - 2) % 4 + 1;
    const bool red = k == 0 || kind == 2 || kind == 3;
    bool full_red = false, small_red = false;
    for (int y = 0; y < kCardHeight; ++y)
      for (int x = 0; x < kCardWidth; ++x) full_red |= Reddish(Card(k, x, y));
    for (int y = 0; y < 33; ++y)
      for (int x = 0; x < 23; ++x) small_red |= Reddish(Faces().Pixel(25 * k + x, y));
    EXPECT_EQ(full_red, red) << "card " << k;
    EXPECT_EQ(small_red, red) << "small card " << k;
  }
}

TEST_F(CardPictures, FaceStripCellsKeepTheirMarginsAndTheLastCellIsEmpty) {
  for (int k = 0; k < 56; ++k)
    for (int y = 0; y < 35; ++y)
      for (int x = 0; x < 25; ++x) {
        const bool margin = k == 55 || x >= 23 || y >= 33;
        if (margin) {
          ASSERT_EQ(Faces().Pixel(25 * k + x, y), kGreen) << k << ": " << x << "," << y;
        }
      }
}

TEST_F(CardPictures, FaceStripCellsAreAllDifferent) {
  auto same = [&](int a, int b) {
    for (int y = 0; y < 35; ++y)
      for (int x = 0; x < 25; ++x)
        if (Faces().Pixel(25 * a + x, y) != Faces().Pixel(25 * b + x, y)) return false;
    return true;
  };
  for (int a = 0; a < 56; ++a)
    for (int b = a + 1; b < 56; ++b) EXPECT_FALSE(same(a, b)) << a << " and " << b;
}

}  // namespace
}  // namespace vantrel
