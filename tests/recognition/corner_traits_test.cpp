// What a corner's colours tell: its ink's colour, and its rank glyph and pip as shapes. On every
// corner of the simulated arts, and on corners painted here in inks and faces of other arts:
// anti-aliased edges, cream and grey faces, inks that are neither plainly red nor plainly dark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recognition/corner_traits.h"
#include "recognition/display_order.h"
#include "recognition/fingerprint.h"
#include "recognition/poke_table.h"
#include "resources/table_pictures.h"

namespace vantrel {
namespace {

Bitmap CornerOf(const TablePictures& pictures, int card) {
  Bitmap cell(kCellWidth, kCellHeight);
  CopyRect(cell, {0, 0}, pictures.cards,
           {kCardWidth * card, 0, kCardWidth * card + kCellWidth, kCellHeight});
  return cell;
}

bool IsRed(int card) {
  return IsRedKind(PokeTable[card].kind);
}

TEST(CornerTraits, EverySuitCardOfTheArtsHasItsColourAndShapesSharedOnlyWithinItsRankOrSuit) {
  for (const CardArt art : kCardArts) {
    SCOPED_TRACE(CardArtName(art));
    const TablePictures pictures = LoadTablePictures(art);
    std::vector<CornerTraits> traits;
    for (int k = 0; k < kCardCount; ++k) traits.push_back(ReadCornerTraits(CornerOf(pictures, k)));
    for (int k = 2; k < kCardCount; ++k)
      EXPECT_EQ(traits[k].colour, IsRed(k) ? InkColour::kRed : InkColour::kBlack) << k;
    for (int a = 0; a < kCardCount; ++a)
      for (int b = a + 1; b < kCardCount; ++b) {
        if (!traits[a].rank.Empty() && traits[a].rank == traits[b].rank) {
          EXPECT_EQ(RankNameOf(a), RankNameOf(b)) << a << " " << b;
        }
        const int kind_a = PokeTable[a].kind, kind_b = PokeTable[b].kind;
        if (!traits[a].pip.Empty() && traits[a].pip == traits[b].pip) {
          EXPECT_EQ(kind_a, kind_b) << a << " " << b;
        }
        // The shares the art does draw are seen: one rank in one ink, one suit beside any rank.
        if (a < 2 || traits[a].pip.Empty() || traits[b].pip.Empty()) continue;
        if (RankNameOf(a) == RankNameOf(b) && IsRed(a) == IsRed(b)) {
          EXPECT_TRUE(traits[a].rank == traits[b].rank) << a << " " << b;
        }
        if (kind_a == kind_b) {
          EXPECT_TRUE(traits[a].pip == traits[b].pip) << a << " " << b;
        }
      }
    // Most corners show both parts apart (a tall glyph may touch its pip).
    int with_parts = 0;
    for (const CornerTraits& t : traits) with_parts += !t.rank.Empty() && !t.pip.Empty();
    EXPECT_GE(with_parts, 48);
  }
}

constexpr Colour kWhiteFace = kWhite;
constexpr Colour kCream = Rgb(250, 240, 214);
constexpr Colour kGrey = Rgb(204, 204, 200);
constexpr Colour kCrimson = Rgb(176, 20, 92);
constexpr Colour kScarlet = Rgb(222, 30, 36);
constexpr Colour kNavy = Rgb(16, 36, 84);
constexpr Colour kInkBlack = Rgb(20, 20, 20);
constexpr Colour kBlue = Rgb(20, 40, 220);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kMidGrey = Rgb(120, 120, 120);

// Coverage in eighths of each glyph's pixel, drawn as an anti-aliased font would: full inside,
// partial at the rims, never near one half.
const char* const kRankGlyph[] = {
    "..38883..", ".8888888.", "88.....88", ".......86", "......88.",
    "....688..", "..886....", ".88......", "888888888", "888888888",
};
const char* const kPipGlyph[] = {
    "...2...", "..686..", ".88888.", "8888888", ".88888.", "..686..", "...2...",
};

Colour Mix(Colour face, Colour ink, int coverage) {
  const auto mix = [&](int f, int i) {
    return static_cast<std::uint8_t>(f + (i - f) * coverage / 8);
  };
  return Rgb(mix(RedOf(face), RedOf(ink)), mix(GreenOf(face), GreenOf(ink)),
             mix(BlueOf(face), BlueOf(ink)));
}

void Paint(Bitmap& cell, const char* const* glyph, int rows, int left, int top, Colour face,
           Colour ink) {
  for (int y = 0; y < rows; ++y)
    for (int x = 0; glyph[y][x]; ++x)
      if (glyph[y][x] != '.') cell.SetPixel(left + x, top + y, Mix(face, ink, glyph[y][x] - '0'));
}

// A corner of the card outline, a face, a rank glyph and below it, apart or touching, a pip.
Bitmap Corner(Colour face, Colour rank_ink, Colour pip_ink, int pip_top = 16, int rank_left = 5) {
  Bitmap cell(kCellWidth, kCellHeight, face);
  for (int x = 0; x < kCellWidth; ++x) cell.SetPixel(x, 0, kBlack);
  for (int y = 0; y < kCellHeight; ++y) cell.SetPixel(0, y, kBlack);
  Paint(cell, kRankGlyph, 10, rank_left, 3, face, rank_ink);
  Paint(cell, kPipGlyph, 7, 6, pip_top, face, pip_ink);
  return cell;
}

TEST(CornerTraits, InkIsRedOrBlackOnlyWhenPlainlySo) {
  const struct {
    const char* name;
    Colour face, rank_ink, pip_ink;
    InkColour colour;
  } cases[] = {
      {"crimson on white", kWhiteFace, kCrimson, kCrimson, InkColour::kRed},
      {"scarlet on cream", kCream, kScarlet, kScarlet, InkColour::kRed},
      {"crimson on grey", kGrey, kCrimson, kCrimson, InkColour::kRed},
      {"navy on cream", kCream, kNavy, kNavy, InkColour::kBlack},
      {"black on grey", kGrey, kInkBlack, kInkBlack, InkColour::kBlack},
      {"blue on white", kWhiteFace, kBlue, kBlue, InkColour::kUnclear},
      {"green on cream", kCream, kGreen, kGreen, InkColour::kUnclear},
      {"red rank over a black pip", kWhiteFace, kScarlet, kInkBlack, InkColour::kUnclear},
      {"red rank over a grey pip", kWhiteFace, kCrimson, kMidGrey, InkColour::kUnclear},
      {"no ink", kCream, kCream, kCream, InkColour::kUnclear},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ReadCornerTraits(Corner(c.face, c.rank_ink, c.pip_ink)).colour, c.colour) << c.name;
}

TEST(CornerTraits, OneGlyphInTwoInksOrOnTwoFacesIsOneShape) {
  const CornerTraits red = ReadCornerTraits(Corner(kWhiteFace, kCrimson, kCrimson));
  ASSERT_FALSE(red.rank.Empty());
  ASSERT_FALSE(red.pip.Empty());
  for (const Bitmap& other : {Corner(kWhiteFace, kNavy, kNavy), Corner(kCream, kScarlet, kScarlet),
                              Corner(kGrey, kInkBlack, kInkBlack)}) {
    const CornerTraits t = ReadCornerTraits(other);
    EXPECT_EQ(t.rank, red.rank);
    EXPECT_EQ(t.pip, red.pip);
  }
  // A glyph a column further right is the same shape; a rank and a pip are different shapes.
  EXPECT_EQ(ReadCornerTraits(Corner(kWhiteFace, kNavy, kNavy, 16, 6)).rank, red.rank);
  EXPECT_NE(red.rank, red.pip);
}

TEST(CornerTraits, ACornerWhoseRankTouchesItsPipOrWithoutInkHasNoParts) {
  const CornerTraits touching = ReadCornerTraits(Corner(kWhiteFace, kCrimson, kCrimson, 12));
  EXPECT_TRUE(touching.rank.Empty());
  EXPECT_TRUE(touching.pip.Empty());
  EXPECT_EQ(touching.colour, InkColour::kRed);  // its colour still shows
  const CornerTraits blank = ReadCornerTraits(Corner(kCream, kCream, kCream));
  EXPECT_TRUE(blank.rank.Empty());
  EXPECT_TRUE(blank.pip.Empty());
  const CornerTraits apart = ReadCornerTraits(Corner(kWhiteFace, kCrimson, kCrimson, 14));
  EXPECT_FALSE(apart.rank.Empty());  // one empty row between is enough
  EXPECT_FALSE(apart.pip.Empty());
}

}  // namespace
}  // namespace vantrel
