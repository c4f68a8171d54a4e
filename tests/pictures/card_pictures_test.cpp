// The card pictures as compiled in: the simulated game's full-size cards of every art, the
// template strip cut from the classic corners (as the program stores and fingerprints it), the
// overlay's face strip, and the other arts, whose corners keep every fact of the classic ones and
// none of which the program's strip recognises; the third art's cream faces and jokers alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <set>
#include <string>

#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "tools/sim_replay/read_back.h"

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

// The corners at x = step * k of `strip`, k = 0..53, differ pairwise in at least eight pixels
// after the two-colour rule.
void ExpectCornersDifferPairwiseInEightPixels(const Bitmap& strip, int step) {
  auto white = [&](int k, int x, int y) { return strip.Pixel(step * k + x, y) == kWhite; };
  for (int a = 0; a < kCardCount; ++a)
    for (int b = a + 1; b < kCardCount; ++b) {
      int differ = 0;
      for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) differ += white(a, x, y) != white(b, x, y);
      EXPECT_GE(differ, 8) << "cells " << a << " and " << b;
    }
}

TEST_F(CardPictures, TwoColourTemplateCellsDifferPairwiseInAtLeastEightPixels) {
  ExpectCornersDifferPairwiseInEightPixels(Templet(), kCellWidth);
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

// The facts the tracker relies on, for the faces of every art.
class CardArtFaces : public ::testing::TestWithParam<CardArt> {
 protected:
  static void SetUpTestSuite() {
    for (CardArt art : kCardArts)
      cards_[static_cast<int>(art)] = new Bitmap(LoadTablePictures(art).cards);
  }
  static void TearDownTestSuite() {
    for (Bitmap*& cards : cards_) {
      delete cards;
      cards = nullptr;
    }
  }
  static const Bitmap& Cards(CardArt art) { return *cards_[static_cast<int>(art)]; }
  static Colour Card(CardArt art, int k, int x, int y) {
    return Cards(art).Pixel(kCardWidth * k + x, y);
  }
  static Colour Card(int k, int x, int y) { return Card(GetParam(), k, x, y); }
  // The face's own colour, where no ink lies in any art: just inside the top-left outline.
  static Colour Face(int k) { return Card(k, 1, 1); }
  // The top-left corner of face k of `art`, 20 x 30.
  static Bitmap Corner(CardArt art, int k) {
    Bitmap cell(kCellWidth, kCellHeight);
    CopyRect(cell, {0, 0}, Cards(art),
             {kCardWidth * k, 0, kCardWidth * k + kCellWidth, kCellHeight});
    return cell;
  }

 private:
  static Bitmap* cards_[std::size(kCardArts)];
};
Bitmap* CardArtFaces::cards_[std::size(kCardArts)] = {};

std::string ArtName(const ::testing::TestParamInfo<CardArt>& info) {
  return CardArtName(info.param);
}

TEST_P(CardArtFaces, StripHoldsFiftyFiveCardsOfTheRowReadersWidth) {
  EXPECT_EQ(Cards(GetParam()).Width(), kCardWidth * 55);
  EXPECT_EQ(Cards(GetParam()).Height(), kCardHeight);
  EXPECT_EQ(kCardWidth, 77);
}

TEST_P(CardArtFaces, FacesAreOutlinedInBlackWithNoOtherBlack) {
  for (int k = 0; k < kCardCount; ++k)
    for (int y = 0; y < kCardHeight; ++y)
      for (int x = 0; x < kCardWidth; ++x) {
        const bool edge = x == 0 || y == 0 || x == kCardWidth - 1 || y == kCardHeight - 1;
        ASSERT_EQ(Card(k, x, y) == kBlack, edge) << "card " << k << " at " << x << "," << y;
      }
}

// Every face is of one colour, the same on every card, and most of each corner is that colour:
// white in the classic and the second art, a cream with no pure white in the third.
TEST_P(CardArtFaces, EveryFaceIsOfOneColourThatFillsMostOfItsCorner) {
  const Colour face = Face(0);
  EXPECT_EQ(face == kWhite, GetParam() != CardArt::kThird) << std::hex << face;
  for (int k = 0; k < kCardCount; ++k) {
    EXPECT_EQ(Face(k), face) << "card " << k;
    int face_in_corner = 0;
    for (int y = 1; y < kCellHeight; ++y)
      for (int x = 1; x < kCellWidth; ++x) face_in_corner += Card(k, x, y) == face;
    EXPECT_GT(face_in_corner, kCellWidth * kCellHeight / 2) << k;
  }
}

TEST_P(CardArtFaces, CornersHoldTheRankOverThePipAndPaperBelowIt) {
  for (int k = 0; k < kCardCount; ++k) {
    const auto ink_in_rows = [&](int top, int bottom) {
      int ink = 0;
      for (int y = top; y <= bottom; ++y)
        for (int x = 1; x < kCellWidth; ++x) ink += Card(k, x, y) != Face(k);
      return ink;
    };
    EXPECT_GT(ink_in_rows(1, 14), 10) << "no rank in the corner of card " << k;
    EXPECT_GT(ink_in_rows(16, 26), 10) << "no pip in the corner of card " << k;
    for (int y = 27; y < kCellHeight; ++y)
      for (int x = 1; x < kCellWidth; ++x) {
        const Colour c = Card(k, x, y);
        EXPECT_NE(c, kWhite) << k;
        EXPECT_GE(RedOf(c) + GreenOf(c) + BlueOf(c), 3 * 230) << k;
      }
  }
}

TEST_P(CardArtFaces, HeartsDiamondsAndTheBigJokerAreRedAndTheOthersAreNot) {
  for (int k = 0; k < kCardCount; ++k) {
    const int kind = k < 2 ? 0 : (k - 2) % 4 + 1;
    bool red = false;
    for (int y = 0; y < kCardHeight; ++y)
      for (int x = 0; x < kCardWidth; ++x) red |= Reddish(Card(k, x, y));
    EXPECT_EQ(red, k == 0 || kind == 2 || kind == 3) << "card " << k;
  }
}

TEST_P(CardArtFaces, BackHasTwoBlackRingsAndNoOtherBlack) {
  for (int y = 0; y < kCardHeight; ++y)
    for (int x = 0; x < kCardWidth; ++x) {
      const int ring = std::min({x, y, kCardWidth - 1 - x, kCardHeight - 1 - y});
      EXPECT_EQ(Card(kCardCount, x, y) == kBlack, ring < 2) << x << "," << y;
    }
}

// Read as a strip learned from the art reads: the third art's corners by their colours.
TEST_P(CardArtFaces, EveryCornerIsItsOwnCardAmongTheArtsOwnCorners) {
  const TemplateBank own = sim::CornerBank(Cards(GetParam()));
  for (int k = 0; k <= kCardCount; ++k) {
    Bitmap cell = Corner(GetParam(), k);
    EXPECT_EQ(MatchCardCell(own, cell), k < kCardCount ? k : -1) << "card " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Arts, CardArtFaces, ::testing::ValuesIn(kCardArts), ArtName);

// The arts whose corners the two-colour rule tells apart.
class TwoColourArt : public CardArtFaces {};

TEST_P(TwoColourArt, TwoColourCornersDifferPairwiseInAtLeastEightPixels) {
  ExpectCornersDifferPairwiseInEightPixels(Cards(GetParam()), kCardWidth);
}

INSTANTIATE_TEST_SUITE_P(Arts, TwoColourArt, ::testing::Values(CardArt::kClassic, CardArt::kSecond),
                         ArtName);

// The arts of clients the program has not learned.
class UnlearnedArt : public CardArtFaces {};

TEST_P(UnlearnedArt, TheProgramsStripRecognisesNoneOfItsCorners) {
  const TemplateBank program = BuildTemplateBank(LoadProgramPictures().imgTemplet);
  for (int k = 0; k < kCardCount; ++k) {
    Bitmap classic = Corner(CardArt::kClassic, k);
    Bitmap other = Corner(GetParam(), k);
    EXPECT_EQ(MatchCardCell(program, classic), k) << "card " << k;  // the strip works
    EXPECT_EQ(MatchCardCell(program, other), -1) << "card " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Arts, UnlearnedArt, ::testing::Values(CardArt::kSecond, CardArt::kThird),
                         ArtName);

// The third art, drawn as real card art is: its traits beside the facts every art keeps.
class ThirdArt : public CardArtFaces {
 protected:
  static Colour Third(int k, int x, int y) { return Card(CardArt::kThird, k, x, y); }
  // Whether pixel (x, y) of corner k carries ink: anything but the face's colour.
  static bool Inked(int k, int x, int y) { return Third(k, x, y) != Third(k, 1, 1); }
};

TEST_F(ThirdArt, NoPixelInsideAnyFaceIsPureWhite) {
  for (int k = 0; k < kCardCount; ++k)
    for (int y = 1; y < kCardHeight - 1; ++y)
      for (int x = 1; x < kCardWidth - 1; ++x)
        ASSERT_NE(Third(k, x, y), kWhite) << "card " << k << " at " << x << "," << y;
}

TEST_F(ThirdArt, UnderTheTwoColourRuleEveryCornerIsSolidBlack) {
  for (int k = 0; k < kCardCount; ++k) {
    Bitmap cell = Corner(CardArt::kThird, k);
    cell.ReduceToTwoColours();
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) ASSERT_EQ(cell.Pixel(x, y), kBlack) << k;
  }
  // So a bank of its own corners holds one two-colour fingerprint 54 times, where the classic's
  // holds 54: only the colour fingerprints tell its cards apart.
  const TemplateBank own = sim::CornerBank(Cards(CardArt::kThird));
  EXPECT_EQ(std::set<std::uint32_t>(own.TemplateCrcs.begin(), own.TemplateCrcs.end()).size(), 1u);
  EXPECT_TRUE(own.ColourRule);
  EXPECT_EQ(std::set<std::uint32_t>(own.ColourCrcs.begin(), own.ColourCrcs.end()).size(), 54u);
  const TemplateBank classic = sim::CornerBank(Cards(CardArt::kClassic));
  EXPECT_EQ(
      std::set<std::uint32_t>(classic.TemplateCrcs.begin(), classic.TemplateCrcs.end()).size(),
      54u);
}

// Anti-aliased: each corner's ink is a run of tones, not one colour.
TEST_F(ThirdArt, EachCornersInkIsManyTones) {
  for (int k = 0; k < kCardCount; ++k) {
    std::set<Colour> inks;
    for (int y = 1; y < kCellHeight; ++y)
      for (int x = 1; x < kCellWidth; ++x)
        if (Inked(k, x, y)) inks.insert(Third(k, x, y));
    EXPECT_GE(inks.size(), 16u) << "card " << k;
  }
}

TEST_F(ThirdArt, TheJokersAreOneShapeInTwoColours) {
  int ink = 0, differ_in_colour = 0;
  for (int y = 1; y < kCardHeight - 1; ++y)  // inside the outline
    for (int x = 1; x < kCardWidth - 1; ++x) {
      ASSERT_EQ(Inked(0, x, y), Inked(1, x, y)) << x << "," << y;
      ink += Inked(0, x, y);
      differ_in_colour += Third(0, x, y) != Third(1, x, y);
    }
  EXPECT_GT(ink, 100);
  EXPECT_EQ(differ_in_colour, ink);  // every pixel of ink, and only those
  Bitmap big = Corner(CardArt::kThird, 0), small = Corner(CardArt::kThird, 1);
  EXPECT_EQ(GetCardFingerprint(big), GetCardFingerprint(small));
}

// Apart from the jokers, the corners differ in shape as well as in colour: their inked pixels
// differ pairwise in at least eight places.
TEST_F(ThirdArt, CornersOtherThanTheJokersDifferInShapeInAtLeastEightPixels) {
  for (int a = 0; a < kCardCount; ++a)
    for (int b = a + 1; b < kCardCount; ++b) {
      int differ = 0;
      for (int y = 0; y < kCellHeight; ++y)
        for (int x = 0; x < kCellWidth; ++x) differ += Inked(a, x, y) != Inked(b, x, y);
      if (a == 0 && b == 1)
        EXPECT_EQ(differ, 0);
      else
        EXPECT_GE(differ, 8) << "cells " << a << " and " << b;
    }
}

TEST(CardArtNames, NameEachArtAndNothingElse) {
  for (CardArt art : kCardArts) EXPECT_EQ(ParseCardArt(CardArtName(art)), art);
  EXPECT_STREQ(CardArtName(CardArt::kClassic), "classic");
  EXPECT_STREQ(CardArtName(CardArt::kSecond), "second");
  EXPECT_STREQ(CardArtName(CardArt::kThird), "third");
  for (const char* other : {"", "Classic", "second ", "2", "classicx", "Third", "3"})
    EXPECT_EQ(ParseCardArt(other), std::nullopt) << other;
}

}  // namespace
}  // namespace vantrel
