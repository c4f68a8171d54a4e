// The simulated game's felt and text masks as compiled in (the cards are in
// card_pictures_test.cpp).
#include <gtest/gtest.h>

#include "resources/table_pictures.h"
#include "tests/tracking/test_pictures.h"

namespace vantrel {
namespace {

TEST(TablePictures, FeltIsAGreenTileWithoutExactBlack) {
  const TablePictures& t = testing::TestTablePictures();
  ASSERT_EQ(t.felt.Width(), 128);
  ASSERT_EQ(t.felt.Height(), 128);
  for (Colour c : t.felt.Pixels()) {
    // The felt has no exact black, and every pixel is dominated by green.
    ASSERT_NE(c, kBlack);
    ASSERT_GT(GreenOf(c), RedOf(c));
    ASSERT_GT(GreenOf(c), BlueOf(c));
  }
}

TEST(TablePictures, TextsAreCoverageMasksCroppedToTheirInk) {
  const TablePictures& t = testing::TestTablePictures();
  const struct {
    const char* text;
    const Bitmap& mask;
    int characters;
  } cases[] = {{"title", t.title, 3},   {"pass", t.pass, 2}, {"landlord", t.landlord, 2},
               {"farmer", t.farmer, 2}, {"bid", t.bid, 3},   {"no_bid", t.no_bid, 2},
               {"win", t.win, 2},       {"lose", t.lose, 2}};
  for (const auto& c : cases) {
    const Bitmap& m = c.mask;
    ASSERT_FALSE(m.Empty()) << c.text;
    // Wider than high, about one em per character.
    EXPECT_GT(m.Width(), m.Height() * c.characters * 3 / 4) << c.text;
    EXPECT_LT(m.Width(), m.Height() * c.characters * 3 / 2) << c.text;
    int full = 0;
    for (Colour col : m.Pixels()) {
      // Masks are grey, channels equal, with blue as the coverage. Coverage of 224 or more counts
      // as full, and a mask needs more full pixels than its width.
      ASSERT_TRUE(RedOf(col) == BlueOf(col) && GreenOf(col) == BlueOf(col)) << c.text;
      full += BlueOf(col) >= 224;
    }
    EXPECT_GT(full, m.Width()) << c.text;
    // Cropped: ink on every edge.
    auto row_has = [&](int y) {
      for (int x = 0; x < m.Width(); ++x)
        if (BlueOf(m.Pixel(x, y)) != 0) return true;
      return false;
    };
    auto column_has = [&](int x) {
      for (int y = 0; y < m.Height(); ++y)
        if (BlueOf(m.Pixel(x, y)) != 0) return true;
      return false;
    };
    // Cropped means the first and last rows and columns each hold some non-zero coverage.
    EXPECT_TRUE(row_has(0) && row_has(m.Height() - 1)) << c.text;
    EXPECT_TRUE(column_has(0) && column_has(m.Width() - 1)) << c.text;
  }
}

}  // namespace
}  // namespace vantrel
