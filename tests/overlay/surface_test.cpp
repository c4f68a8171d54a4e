// The drawing surface: its set-up and ClearSurface.
#include <gtest/gtest.h>

#include "overlay/surface.h"
#include "tests/overlay/surface_checks.h"
#include "tests/tracking/test_pictures.h"

namespace vantrel {
namespace {

using testing::kTileColour;
using testing::RowHasRuns;
using testing::ShowsTile;
using testing::TestPictures;

// Only equality with the tile is checked, so a separate bitmap that matches it also passes.
TEST(Surface, SetUpMakesAScreenWideSurfaceAndACopyOfTheTile) {
  const Surface surface(1280, TestPictures().imgBG);
  EXPECT_EQ(surface.Width(), 1280);
  EXPECT_EQ(surface.Picture().Height(), 339);
  EXPECT_EQ(surface.TileBitmap(), TestPictures().imgBG);
}

// The white separator runs from column 10 to w - 11 on row 49, clipped at the surface's right
// edge: w = 1001 ends at 990, and an 800-wide surface ends at its last column, 799.
TEST(Surface, ClearSurfaceTilesEverythingAndDrawsTheSeparator) {
  const Bitmap& tile = TestPictures().imgBG;
  struct Case {
    int screen, w, last_white;
  };
  // W = 1000: columns 10..989; the line never leaves a narrower surface.
  const Case cases[] = {{1280, 1000, 989}, {1280, 1001, 990}, {800, 1000, 799}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.screen << " " << c.w);
    Surface surface(c.screen, tile);
    // Earlier drawing everywhere, including right of every row position and on row 49.
    for (int y = 0; y < 339; y += 7) {
      // Each stripe gets a red-based colour unlike the tile, so any pixel the clear misses fails
      // ShowsTile.
      surface.SetPenColour(Rgb(255, 0, y % 256));
      surface.MoveTo({0, y});
      surface.LineTo({c.screen, y});
    }
    // A black pen before the clear lets the white pen checked below come from ClearSurface itself.
    surface.SetPenColour(kBlack);
    const auto before = surface.Revision();
    surface.ClearSurface(c.w);
    // The revision must grow, because other code uses it to tell whether the surface was drawn on.
    EXPECT_GT(surface.Revision(), before);
    EXPECT_TRUE(ShowsTile(surface.Picture(), {0, 0, c.screen, 49}, tile));
    EXPECT_TRUE(ShowsTile(surface.Picture(), {0, 50, c.screen, 339}, tile));
    EXPECT_TRUE(RowHasRuns(surface.Picture(), 49, tile,
                           {{0, 9, kTileColour},
                            {10, c.last_white, kWhite},
                            {c.last_white + 1, c.screen - 1, kTileColour}}));
    EXPECT_EQ(surface.PenColour(), kWhite);
  }
}

}  // namespace
}  // namespace vantrel
