// The variants of each art as compiled in: a variant changes the corner indices only, and only
// as it says (the pip one row lower beside every other rank; two pixels of a red rank's ink
// gone; a bit of the face right of the pip, apart from it), and both indices of a face stay each
// other's half turn.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>

#include "recognition/poke_table.h"
#include "resources/table_pictures.h"

namespace vantrel {
namespace {

using ArtAndVariant = std::tuple<CardArt, ArtVariant>;

class ArtVariants : public ::testing::TestWithParam<ArtAndVariant> {
 protected:
  static void SetUpTestSuite() {
    for (CardArt art : kCardArts)
      for (ArtVariant variant : kArtVariants)
        cards_[Slot(art, variant)] = new Bitmap(LoadTablePictures(art, variant).cards);
  }
  static void TearDownTestSuite() {
    for (Bitmap*& cards : cards_) {
      delete cards;
      cards = nullptr;
    }
  }
  static CardArt Art() { return std::get<0>(GetParam()); }
  static ArtVariant Variant() { return std::get<1>(GetParam()); }
  // Pixel (x, y) of face k as the variant draws it, and as the art itself does.
  static Colour Varied(int k, int x, int y) { return At(Variant(), k, x, y); }
  static Colour Drawn(int k, int x, int y) { return At(ArtVariant::kAsDrawn, k, x, y); }
  static bool InAnIndex(int x, int y) {
    return kTopLeftIndex.Contains(x, y) || kBottomRightIndex.Contains(x, y);
  }

 private:
  static int Slot(CardArt art, ArtVariant variant) {
    return static_cast<int>(art) * std::size(kArtVariants) + static_cast<int>(variant);
  }
  static Colour At(ArtVariant variant, int k, int x, int y) {
    return cards_[Slot(Art(), variant)]->Pixel(kCardWidth * k + x, y);
  }
  static Bitmap* cards_[std::size(kCardArts) * std::size(kArtVariants)];
};
Bitmap* ArtVariants::cards_[std::size(kCardArts) * std::size(kArtVariants)] = {};

bool Red(int k) {
  return k == 0 || (k >= 2 && ((k - 2) % 4 == 1 || (k - 2) % 4 == 2));
}

// The cards whose pip stands lower in kPipsApart: the ranks A, Q, 10, 8, 6, 4.
bool PipLowered(int k) {
  return k >= 2 && (k - 2) / 4 % 2 == 1;
}

// The cards with a bit of their face beside the pip in kFaceBesidePip: the ranks 4 to 10, J, Q, K.
bool FaceBesidePip(int k) {
  if (k < 2) return false;
  const std::string_view rank = PokeTable[k].name;
  return rank != "A" && rank != "2" && rank != "3";
}

int ChangedCards(ArtVariant variant) {
  switch (variant) {
    case ArtVariant::kPipsApart:
      return 24;
    case ArtVariant::kFaceBesidePip:
      return 40;
    default:
      return 27;
  }
}

TEST_P(ArtVariants, OnlyTheCornerIndicesChange) {
  int changed_cards = 0;
  for (int k = 0; k <= kCardCount; ++k) {
    bool changed = false;
    for (int y = 0; y < kCardHeight; ++y)
      for (int x = 0; x < kCardWidth; ++x) {
        if (!InAnIndex(x, y)) {
          ASSERT_EQ(Varied(k, x, y), Drawn(k, x, y)) << "card " << k << " at " << x << "," << y;
        }
        changed |= Varied(k, x, y) != Drawn(k, x, y);
      }
    changed_cards += changed;
  }
  EXPECT_EQ(changed_cards, ChangedCards(Variant()));
}

TEST_P(ArtVariants, TheBottomRightIndexIsTheTopLeftOneTurnedByHalfATurn) {
  for (int k = 0; k < kCardCount; ++k)
    for (int y = 1; y <= 26; ++y)
      for (int x = 1; x <= 19; ++x)
        ASSERT_EQ(Varied(k, kCardWidth - 1 - x, kCardHeight - 1 - y), Varied(k, x, y))
            << "card " << k << " at " << x << "," << y;
}

TEST_P(ArtVariants, TheOutlineStaysTheOnlyBlack) {
  for (int k = 0; k < kCardCount; ++k)
    for (int y = 0; y < kCardHeight; ++y)
      for (int x = 0; x < kCardWidth; ++x) {
        const bool edge = x == 0 || y == 0 || x == kCardWidth - 1 || y == kCardHeight - 1;
        ASSERT_EQ(Varied(k, x, y) == kBlack, edge) << "card " << k << " at " << x << "," << y;
      }
}

// Each variant's own change, seen in the top-left index (the other is its half turn).
TEST_P(ArtVariants, TheIndexChangesAsTheVariantSays) {
  for (int k = 0; k < kCardCount; ++k) {
    SCOPED_TRACE("card " + std::to_string(k));
    int differ = 0, differ_in_rank_rows = 0;
    for (int y = 0; y < kTopLeftIndex.Bottom; ++y)
      for (int x = 0; x < kTopLeftIndex.Right; ++x) {
        differ += Varied(k, x, y) != Drawn(k, x, y);
        differ_in_rank_rows += y <= 14 && Varied(k, x, y) != Drawn(k, x, y);
      }
    if (Variant() == ArtVariant::kGlyphsApart) {
      EXPECT_EQ(differ, Red(k) ? 2 : 0);
      EXPECT_EQ(differ_in_rank_rows, differ);
    } else if (Variant() == ArtVariant::kFaceBesidePip) {
      // Ink laid on the face in columns 17 to 19, rows 16 to 26, with column 16 face throughout:
      // the bit stands apart from the pip, below the rank's rows.
      EXPECT_EQ(differ > 0, FaceBesidePip(k));
      const Colour face = Drawn(k, 1, 1);
      for (int y = 0; y < kTopLeftIndex.Bottom; ++y)
        for (int x = 0; x < kTopLeftIndex.Right; ++x) {
          if (Varied(k, x, y) == Drawn(k, x, y)) continue;
          EXPECT_TRUE(x >= 17 && y >= 16 && y <= 26) << x << "," << y;
          EXPECT_EQ(Drawn(k, x, y), face) << x << "," << y;
        }
      for (int y = 16; y <= 26; ++y) EXPECT_EQ(Varied(k, 16, y), face) << y;
    } else if (!PipLowered(k)) {
      EXPECT_EQ(differ, 0);
    } else {
      // The as-drawn pip, rows 16 to 25, one row lower; the face above it; the rank as it was.
      EXPECT_GT(differ, 10);
      EXPECT_EQ(differ_in_rank_rows, 0);
      const Colour face = Drawn(k, 1, 1);
      for (int x = 1; x < kTopLeftIndex.Right; ++x) {
        EXPECT_EQ(Varied(k, x, 16), face) << x;
        for (int y = 16; y <= 25; ++y)
          ASSERT_EQ(Varied(k, x, y + 1), Drawn(k, x, y)) << x << "," << y;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Arts, ArtVariants,
                         ::testing::Combine(::testing::ValuesIn(kCardArts),
                                            ::testing::Values(ArtVariant::kPipsApart,
                                                              ArtVariant::kGlyphsApart,
                                                              ArtVariant::kFaceBesidePip)),
                         [](const ::testing::TestParamInfo<ArtAndVariant>& info) {
                           std::string name = std::string(CardArtName(std::get<0>(info.param))) +
                                              "_" + ArtVariantName(std::get<1>(info.param));
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

TEST(ArtVariantNames, NameEachVariant) {
  EXPECT_STREQ(ArtVariantName(ArtVariant::kAsDrawn), "as-drawn");
  EXPECT_STREQ(ArtVariantName(ArtVariant::kPipsApart), "pips-apart");
  EXPECT_STREQ(ArtVariantName(ArtVariant::kGlyphsApart), "glyphs-apart");
  EXPECT_STREQ(ArtVariantName(ArtVariant::kFaceBesidePip), "face-beside-pip");
}

}  // namespace
}  // namespace vantrel
