// The row reader and the hand-size gauge on tables composed from the committed card pictures:
// fanned rows of 1 to 20 cards with raised and lowered cards, rows without cards, stacks of
// backs; and the arithmetic edges on small synthetic captures.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

constexpr Colour kFelt = Rgb(34, 112, 62);

class RowReaderTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pictures_ = new TablePictures(LoadTablePictures());
    bank_ = new TemplateBank(BuildTemplateBank(LoadProgramPictures().imgTemplet));
  }
  static void TearDownTestSuite() {
    delete pictures_;
    delete bank_;
  }

  // A plain table, 1000 x 720, the size of a game window.
  static Bitmap Table() { return Bitmap(1000, 720, kFelt); }

  static void PutCard(Bitmap& table, int card, int x, int y) {
    const int left = kCardWidth * card;
    CopyRect(table, {x, y}, pictures_->cards, {left, 0, left + kCardWidth, kCardHeight});
  }

  // A stack of n backs turned sideways, 77 rows tall and 6 rows apart, centred on column cx.
  static void PutStack(Bitmap& table, int n, int cx, int top) {
    Bitmap side(kCardHeight, kCardWidth);
    const int back = kCardWidth * 54;
    for (int y = 0; y < kCardWidth; ++y) {
      for (int x = 0; x < kCardHeight; ++x) {
        side.SetPixel(x, y, pictures_->cards.Pixel(back + y, kCardHeight - 1 - x));
      }
    }
    for (int i = 0; i < n; ++i) {
      CopyRect(table, {cx - kCardHeight / 2, top + 6 * i}, side, {0, 0, kCardHeight, kCardWidth});
    }
  }

  static std::vector<std::string> Read(const Bitmap& table, const Rect& region) {
    StillImageContext context(table);
    return ReadCardRow(context, *bank_, region).Items();
  }

  // The fingerprints of the corners found in the region, left to right.
  static std::vector<std::uint32_t> CornerFingerprints(const Bitmap& table, const Rect& region) {
    StillImageContext context(table);
    std::vector<std::uint32_t> fingerprints;
    for (const CardCorner& corner : FindCardCorners(context, region)) {
      fingerprints.push_back(corner.fingerprint);
    }
    return fingerprints;
  }

  static TablePictures* pictures_;
  static TemplateBank* bank_;
};

TablePictures* RowReaderTable::pictures_ = nullptr;
TemplateBank* RowReaderTable::bank_ = nullptr;

// Raised patterns for a hand: which cards stand 20 pixels higher.
enum class Raise { kNone, kFifthOn, kFifthOnly, kFirst, kLast, kAlternate };

std::vector<bool> Raised(Raise pattern, int n) {
  std::vector<bool> up(n, false);
  for (int i = 0; i < n; ++i) {
    switch (pattern) {
      case Raise::kNone:
        break;
      case Raise::kFifthOn:
        up[i] = i >= 4;
        break;
      case Raise::kFifthOnly:
        up[i] = i == 4;
        break;
      case Raise::kFirst:
        up[i] = i == 0;
        break;
      case Raise::kLast:
        up[i] = i == n - 1;
        break;
      case Raise::kAlternate:
        up[i] = i % 2 == 1;
        break;
    }
  }
  return up;
}

TEST_F(RowReaderTable, ReadsEveryHandOfOneToTwentyCardsWithRaisedAndLoweredCards) {
  std::uint32_t seed = 12345;
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  for (Raise pattern : {Raise::kNone, Raise::kFifthOn, Raise::kFifthOnly, Raise::kFirst,
                        Raise::kLast, Raise::kAlternate}) {
    for (int n = 1; n <= 20; ++n) {
      // n distinct cards, in a shuffled order: the reader must not rely on any sorting.
      std::vector<int> deck(kCardCount);
      for (int k = 0; k < kCardCount; ++k) deck[k] = k;
      for (int k = kCardCount - 1; k > 0; --k) std::swap(deck[k], deck[next() % (k + 1)]);
      const std::vector<bool> up = Raised(pattern, n);
      Bitmap table = Table();
      const int width = 20 * (n - 1) + kCardWidth;
      const int left = layout::OwnHandRect.Left + (layout::OwnHandRect.Width() - width) / 2;
      std::vector<std::string> expected;
      std::vector<std::uint32_t> fingerprints;
      for (int i = 0; i < n; ++i) {
        PutCard(table, deck[i], left + 20 * i, up[i] ? 555 : 575);
        expected.push_back(CardCode(deck[i]));
        fingerprints.push_back(bank_->TemplateCrcs[deck[i]]);
      }
      EXPECT_EQ(Read(table, layout::OwnHandRect), expected)
          << "n = " << n << ", pattern " << static_cast<int>(pattern);
      EXPECT_EQ(CornerFingerprints(table, layout::OwnHandRect), fingerprints)
          << "n = " << n << ", pattern " << static_cast<int>(pattern);
    }
  }
}

TEST_F(RowReaderTable, ReadsPilesAndSingleCardsInTheSmallRegions) {
  Bitmap table = Table();
  const int pile[] = {53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41};  // 13 cards
  for (int i = 0; i < 13; ++i) PutCard(table, pile[i], 170 + 20 * i, 310);
  PutCard(table, 0, 345, 42);
  PutCard(table, 1, 455, 42);
  PutCard(table, 22, 565, 42);
  std::vector<std::string> expected;
  for (int c : pile) expected.push_back(CardCode(c));
  EXPECT_EQ(Read(table, layout::LeftPlayRect), expected);
  EXPECT_EQ(Read(table, layout::BottomRect1), std::vector<std::string>{"00"});
  EXPECT_EQ(Read(table, layout::BottomRect2), std::vector<std::string>{"01"});
  EXPECT_EQ(Read(table, layout::BottomRect3), std::vector<std::string>{"22"});
}

// The climb up the left edge stops on the region's second row: a card whose top edge lies on the
// first row is cut one row low and reads "-1"; one row lower it reads.
TEST_F(RowReaderTable, ACardFromTheRegionsFirstRowReadsUnrecognised) {
  const struct {
    int top;
    std::vector<std::string> codes;
  } cases[] = {{layout::OwnHandRect.Top, {"-1"}}, {layout::OwnHandRect.Top + 1, {"22"}}};
  for (const auto& c : cases) {
    Bitmap table = Table();
    PutCard(table, 22, 300, c.top);
    EXPECT_EQ(Read(table, layout::OwnHandRect), c.codes) << "card top " << c.top;
  }
}

TEST_F(RowReaderTable, RowsWithoutCardsGiveOneUnrecognisedCode) {
  const Bitmap table = Table();
  for (const Rect& r :
       {layout::OwnHandRect, layout::LeftPlayRect, layout::RightPlayRect, layout::BottomRect2}) {
    EXPECT_EQ(Read(table, r), std::vector<std::string>{"-1"});
    EXPECT_TRUE(CornerFingerprints(table, r).empty());
  }
  // Wholly outside the picture, and partly outside: nothing outside counts as black.
  EXPECT_EQ(Read(table, Rect{990, 700, 1400, 900}), std::vector<std::string>{"-1"});
  EXPECT_EQ(Read(table, Rect{-3000, -3000, -2000, -2900}), std::vector<std::string>{"-1"});
}

// A region as large as a bitmap may be is read like any other; one beyond that cannot be captured
// and reads as if nothing in it were black, whatever the window shows there. Nothing throws.
TEST_F(RowReaderTable, RegionsBeyondTheBitmapLimitReadBlankAndNeverThrow) {
  Bitmap table = Table();
  const int pile[] = {53, 40, 27, 14, 1};
  for (int i = 0; i < 5; ++i) PutCard(table, pile[i], 170 + 20 * i, 310);
  PutStack(table, 12, 75, 280);
  std::vector<std::string> pile_codes;
  for (int c : pile) pile_codes.push_back(CardCode(c));
  constexpr int kMax = Bitmap::kMaxSide;
  const auto blank_count = [](const Rect& r) { return (-r.Height() - 76) / 6 + 1; };

  const struct {
    const char* what;
    Rect row;    // holds the pile, and not the stack
    Rect stack;  // holds the stack, centred on its column
    bool fits;
  } cases[] = {
      {"a side at the limit", {150, 300, 150 + kMax, 425}, {0, 263, 150, 263 + kMax}, true},
      {"a side one past it", {150, 300, 151 + kMax, 425}, {0, 263, 150, 263 + kMax + 1}, false},
      {"more pixels than allowed",
       {150, 300, 150 + kMax, 300 + 2049},
       {0, 263, 150, 263 + kMax},
       false},
      {"the whole plane",
       {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
       {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StillImageContext context(table);
    EXPECT_EQ(Bitmap::Fits(c.row.Width(), c.row.Height()), c.fits);
    if (c.fits) {
      EXPECT_EQ(ReadCardRow(context, *bank_, c.row).Items(), pile_codes);
      EXPECT_EQ(FindCardCorners(context, c.row).size(), 5u);
      EXPECT_EQ(CountHandCards(context, c.stack), 12);
    } else {
      EXPECT_EQ(ReadCardRow(context, *bank_, c.row).Items(), std::vector<std::string>{"-1"});
      EXPECT_TRUE(FindCardCorners(context, c.row).empty());
      if (!Bitmap::Fits(c.stack.Width(), c.stack.Height())) {
        EXPECT_EQ(CountHandCards(context, c.stack), blank_count(c.stack));
      }
    }
    // The capture itself: the region's size, or empty beyond the limit.
    const Bitmap& captured = context.CaptureRegion(c.row);
    EXPECT_EQ(captured.Width(), c.fits ? c.row.Width() : 0);
  }
}

TEST_F(RowReaderTable, CountsEveryStackOfZeroToTwentyBacks) {
  for (int n = 0; n <= 20; ++n) {
    Bitmap table = Table();
    PutStack(table, n, 75, 280);
    PutStack(table, n, 910, 280);
    StillImageContext context(table);
    const int left = CountHandCards(context, layout::LeftHandRect);
    const int right = CountHandCards(context, layout::RightHandRect);
    if (n == 0) {
      EXPECT_EQ(left, -47);  // no black in the centre column of a region 217 high
      EXPECT_EQ(right, -47);
    } else {
      EXPECT_EQ(left, n);
      EXPECT_EQ(right, n);
    }
  }
}

// A capture with black only where a test puts it.
Bitmap Blank(int w, int h) {
  return Bitmap(w, h, Rgb(200, 200, 200));
}

TEST(CountHandCards, SpanOfTheCentreColumnTruncatesTowardZero) {
  const struct {
    int span;  // B - T
    int count;
  } cases[] = {{65, 0}, {70, 0}, {71, 1}, {76, 1}, {81, 1}, {82, 2}, {172, 17}, {190, 20}};
  for (const auto& c : cases) {
    Bitmap picture = Blank(110, 217);
    picture.SetPixel(55, 10, kBlack);
    picture.SetPixel(55, 10 + c.span, kBlack);
    StillImageContext context(picture);
    EXPECT_EQ(CountHandCards(context, {0, 0, 110, 217}), c.count) << c.span;
  }
}

TEST(CountHandCards, RowZeroIsNeverTakenForTheBottom) {
  Bitmap picture = Blank(110, 217);
  picture.SetPixel(55, 0, kBlack);
  StillImageContext context(picture);
  // T = 0, B = 0: (0 - 0 - 76) / 6 + 1 = -11.
  EXPECT_EQ(CountHandCards(context, {0, 0, 110, 217}), -11);
}

// Draws a two-pixel vertical edge through the middle row at column x of a capture.
void Edge(Bitmap& picture, int x) {
  const int mid = picture.Height() / 2;
  for (int y = mid - 1; y <= mid + 1; ++y) picture.SetPixel(x, y, kBlack);
}

TEST(ReadCardRow, NumberOfCellsFollowsTheEdgeColumns) {
  const TemplateBank bank{};  // nothing matches: every cell reads "-1"
  const struct {
    int left, right;  // edge columns; -1 for none
    std::size_t cells;
  } cases[] = {
      {10, 10 + 396, 17}, {10, 10 + 415, 17}, {10, 10 + 416, 18}, {10, 10 + 395, 16},
      {10, 10 + 95, 1},   {10, 10 + 96, 2},   {0, -1, 1},         {-1, -1, 1},
  };
  for (const auto& c : cases) {
    Bitmap picture = Blank(465, 132);
    if (c.left >= 0) Edge(picture, c.left);
    if (c.right >= 0) Edge(picture, c.right);
    StillImageContext context(picture);
    EXPECT_EQ(ReadCardRow(context, bank, {0, 0, 465, 132}).Count(), c.cells)
        << c.left << ".." << c.right;
  }
}

TEST(ReadCardRow, ASingleBlackPixelOnTheMiddleRowIsNoEdge) {
  const TemplateBank bank{};
  Bitmap picture = Blank(200, 40);
  picture.SetPixel(5, 20, kBlack);
  picture.SetPixel(150, 20, kBlack);
  StillImageContext context(picture);
  EXPECT_EQ(ReadCardRow(context, bank, {0, 0, 200, 40}).Count(), 1u);
}

}  // namespace
}  // namespace vantrel
