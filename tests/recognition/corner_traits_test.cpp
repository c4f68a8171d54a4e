// What a corner's colours tell: its ink's colour, and its rank glyph and pip as shapes. On every
// corner of the simulated arts and their variants, and on corners painted here in inks and faces
// of other arts: anti-aliased edges, cream and grey faces, inks that are neither plainly red nor
// plainly dark, bits of the face beside the pip.
#include <gtest/gtest.h>

#include <algorithm>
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
  for (const CardArt art : kCardArts)
    for (const ArtVariant variant : kArtVariants) {
      SCOPED_TRACE(std::string(CardArtName(art)) + " " + ArtVariantName(variant));
      const TablePictures pictures = LoadTablePictures(art, variant);
      std::vector<CornerTraits> traits;
      for (int k = 0; k < kCardCount; ++k)
        traits.push_back(ReadCornerTraits(CornerOf(pictures, k)));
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

// A bit of the face beside the pip is no part of it: every corner of the variant reads as the
// art's own, those whose bit runs past the row between rank and pip too.
TEST(CornerTraits, TheFaceBesideThePipLeavesTheCornerAsTheArtDrawsIt) {
  for (const CardArt art : kCardArts) {
    SCOPED_TRACE(CardArtName(art));
    const TablePictures drawn = LoadTablePictures(art);
    const TablePictures varied = LoadTablePictures(art, ArtVariant::kFaceBesidePip);
    int changed = 0, with_parts = 0;
    for (int k = 0; k < kCardCount; ++k) {
      const Bitmap corner = CornerOf(varied, k);
      changed += !(corner == CornerOf(drawn, k));
      const CornerTraits t = ReadCornerTraits(corner);
      const CornerTraits as_drawn = ReadCornerTraits(CornerOf(drawn, k));
      EXPECT_EQ(t.rank, as_drawn.rank) << k;
      EXPECT_EQ(t.pip, as_drawn.pip) << k;
      EXPECT_EQ(t.colour, as_drawn.colour) << k;
      with_parts += !t.rank.Empty() && !t.pip.Empty();
    }
    EXPECT_EQ(changed, 40);  // the bits are there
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

// Ink painted over a corner: a block of full ink, its top-left corner at (x, y).
void Block(Bitmap& cell, int x, int y, int width, int height, Colour ink) {
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column) cell.SetPixel(column, row, ink);
}

// The corner's pip, drawn instead from column `left` (the rank's middle is column 9, the pip's
// as Corner draws it too).
void MovePip(Bitmap& cell, Colour face, Colour ink, int left) {
  Block(cell, 1, 16, kCellWidth - 1, 7, face);
  Paint(cell, kPipGlyph, 7, left, 16, face, ink);
}

// The pip is the glyph under the rank with whatever reaches into its box, and nothing else: ink
// beside it, below it or apart from it is left out; ink touching it, or within its box, is taken
// in whole (the pip is then its own, shared with no clean one); with no glyph under the rank's
// middle, or one off-centre, there is no pip.
TEST(CornerTraits, ThePipIsTheGlyphUnderTheRankWithWhatReachesIntoItsBox) {
  enum Reading { kAsClean, kItsOwn, kNone };
  const struct {
    const char* name;
    void (*paint)(Bitmap&, Colour face, Colour ink);
    Reading reading;
  } cases[] = {
      {"a bit right of the pip, a column apart",
       [](Bitmap& c, Colour, Colour ink) { Block(c, 14, 17, 3, 6, ink); }, kAsClean},
      {"a bit reaching to the corner's right edge",
       [](Bitmap& c, Colour, Colour ink) { Block(c, 16, 15, 4, 12, ink); }, kAsClean},
      {"a bit left of the pip", [](Bitmap& c, Colour, Colour ink) { Block(c, 1, 18, 3, 4, ink); },
       kAsClean},
      {"a bit below the pip, a row apart",
       [](Bitmap& c, Colour, Colour ink) { Block(c, 5, 24, 9, 3, ink); }, kAsClean},
      {"a speck apart in the rows below",
       [](Bitmap& c, Colour, Colour ink) { Block(c, 2, 28, 1, 1, ink); }, kAsClean},
      {"a bit touching the pip", [](Bitmap& c, Colour, Colour ink) { Block(c, 13, 19, 3, 3, ink); },
       kItsOwn},
      {"a bit wrapping the pip, not touching it",
       [](Bitmap& c, Colour, Colour ink) {
         Block(c, 14, 14, 1, 13, ink);
         Block(c, 8, 24, 7, 1, ink);
       },
       kItsOwn},
      {"the pip a column off the rank's middle",
       [](Bitmap& c, Colour face, Colour ink) { MovePip(c, face, ink, 7); }, kAsClean},
      {"the pip three columns off the rank's middle",
       [](Bitmap& c, Colour face, Colour ink) { MovePip(c, face, ink, 9); }, kNone},
      {"the pip clear of the rank's middle",
       [](Bitmap& c, Colour face, Colour ink) { MovePip(c, face, ink, 12); }, kNone},
      {"no pip, a bit beside where it would be",
       [](Bitmap& c, Colour face, Colour ink) {
         MovePip(c, face, face, 6);
         Block(c, 15, 17, 3, 6, ink);
       },
       kNone},
  };
  const CornerShape clean = ReadCornerTraits(Corner(kCream, kNavy, kNavy)).pip;
  ASSERT_FALSE(clean.Empty());
  for (const auto& c : cases) {
    Bitmap cell = Corner(kCream, kNavy, kNavy);
    c.paint(cell, kCream, kNavy);
    const CornerTraits t = ReadCornerTraits(cell);
    EXPECT_EQ(t.rank, ReadCornerTraits(Corner(kCream, kNavy, kNavy)).rank) << c.name;
    switch (c.reading) {
      case kAsClean:
        EXPECT_EQ(t.pip, clean) << c.name;
        break;
      case kItsOwn: {
        // The whole of what is taken in: more ink than the clean pip's.
        const auto ink = [](const CornerShape& shape) {
          return std::count(shape.ink.begin(), shape.ink.end(), true);
        };
        EXPECT_NE(t.pip, clean) << c.name;
        EXPECT_GT(ink(t.pip), ink(clean)) << c.name;
        break;
      }
      case kNone:
        EXPECT_TRUE(t.pip.Empty()) << c.name;
        break;
    }
  }
  // Ink running out at the corner's right edge is the face's, cut off there: it does not join
  // rank and pip, which ink standing inside the corner in the same rows does.
  Bitmap edge = Corner(kCream, kNavy, kNavy);
  Block(edge, 17, 13, 3, 10, kNavy);
  EXPECT_EQ(ReadCornerTraits(edge).rank, ReadCornerTraits(Corner(kCream, kNavy, kNavy)).rank);
  EXPECT_EQ(ReadCornerTraits(edge).pip, clean);
  Bitmap inside = Corner(kCream, kNavy, kNavy);
  Block(inside, 15, 13, 3, 10, kNavy);
  EXPECT_TRUE(ReadCornerTraits(inside).rank.Empty());
  EXPECT_TRUE(ReadCornerTraits(inside).pip.Empty());
  // A picture's frame down the whole right edge, past the rank too: in the rank's shape (its
  // rows are the rank's), not in the pip's.
  Bitmap frame = Corner(kCream, kNavy, kNavy);
  Block(frame, kCellWidth - 1, 1, 1, kCellHeight - 1, kNavy);
  EXPECT_FALSE(ReadCornerTraits(frame).rank.Empty());
  EXPECT_EQ(ReadCornerTraits(frame).pip, clean);
  // A rank glyph itself running out at the edge is taken for the face's: it makes no band, and
  // the corner gives no parts.
  const CornerTraits at_edge = ReadCornerTraits(Corner(kCream, kNavy, kNavy, 16, kCellWidth - 9));
  EXPECT_TRUE(at_edge.rank.Empty());
  EXPECT_TRUE(at_edge.pip.Empty());
  // A speck beside the rank glyph is in the rank's shape, not in where its middle is: the pip
  // under it is read as before.
  Bitmap speck = Corner(kCream, kNavy, kNavy);
  Block(speck, 18, 4, 1, 1, kNavy);
  const CornerTraits t = ReadCornerTraits(speck);
  EXPECT_NE(t.rank, ReadCornerTraits(Corner(kCream, kNavy, kNavy)).rank);
  EXPECT_EQ(t.pip, clean);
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
