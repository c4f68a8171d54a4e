// The table's regions and probe points: their values, and how the points follow W.
#include <gtest/gtest.h>

#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

TEST(TableGeometry, RegionsHaveTheirSizes) {
  struct Case {
    const Rect& region;
    int width, height;
  };
  const Case cases[] = {
      {OwnHandRect, 465, 132}, {LeftPlayRect, 340, 125}, {RightPlayRect, 350, 125},
      {OwnPlayRect, 510, 120}, {LeftHandRect, 115, 217}, {RightHandRect, 110, 217},
      {BottomRect1, 92, 38},   {BottomRect2, 94, 38},    {BottomRect3, 93, 38}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.region.Width(), c.width) << c.region.Left << "," << c.region.Top;
    EXPECT_EQ(c.region.Height(), c.height) << c.region.Left << "," << c.region.Top;
  }
  // Room for 20 fanned cards: 19 steps of 20 and one card of 77.
  EXPECT_GE(OwnHandRect.Width(), 19 * 20 + 77);
}

TEST(TableGeometry, PointsForEvenAndOddWidths) {
  struct Case {
    int w;
    Point logo_pos, logo_probe, deal_probe;
  };
  const Case cases[] = {
      {1000, {485, 45}, {493, 53}, {493, 42}},
      {1001, {486, 45}, {494, 53}, {493, 42}},
      {17, {-6, 45}, {2, 53}, {1, 42}},
      {0, {-14, 45}, {-6, 53}, {-7, 42}},  // before any attachment: division toward zero
  };
  for (const Case& c : cases) {
    const ProbePoints p = ComputeProbePoints(c.w);
    EXPECT_EQ(p.LogoPos, c.logo_pos) << c.w;
    EXPECT_EQ(p.LogoProbe, c.logo_probe) << c.w;
    EXPECT_EQ(p.DealProbe, c.deal_probe) << c.w;
    EXPECT_EQ(p.LeftPlayProbe, (Point{196, 310}));
    EXPECT_EQ(p.RightPlayProbe, (Point{817, 310}));
    EXPECT_EQ(p.OwnPlayProbe, (Point{507, 436}));
  }
}

TEST(TableGeometry, LogoFollowsTheOverlayTopAndTheLogoWidth) {
  const ProbePoints p = ComputeProbePoints(1000, 80, 21);
  EXPECT_EQ(p.LogoPos, (Point{483, 63}));
  EXPECT_EQ(p.LogoProbe, (Point{491, 71}));
}

TEST(TableGeometry, ProbesAgainstTheirRegionsOverTheWidthRange) {
  for (int w = 900; w <= 1120; ++w) {
    const ProbePoints p = ComputeProbePoints(w);
    EXPECT_EQ(p.LogoProbe.x - p.DealProbe.x, w % 2) << w;
    // The logo's rows 45..61 never reach the deal probe's row 42 or the row below it.
    EXPECT_EQ(p.LogoPos.y, 45);
    EXPECT_GT(p.LogoPos.y, p.DealProbe.y + 1);
    const bool deal_inside = BottomRect2.Contains(p.DealProbe.x, p.DealProbe.y);
    EXPECT_EQ(deal_inside, w >= 914 && w <= 1101) << w;
    const bool logo_inside = BottomRect2.Contains(p.LogoPos.x, p.LogoPos.y) &&
                             BottomRect2.Contains(p.LogoPos.x + 16, p.LogoPos.y + 16);
    EXPECT_EQ(logo_inside, w >= 929 && w <= 1084) << w;
  }
  const ProbePoints p = ComputeProbePoints(1000);
  EXPECT_EQ(p.LeftPlayProbe, (Point{LeftPlayRect.Left + 36, LeftPlayRect.Top + 10}));
  EXPECT_EQ(p.RightPlayProbe, (Point{RightPlayRect.Right - 33, RightPlayRect.Top + 10}));
  EXPECT_EQ(p.OwnPlayProbe, (Point{507, OwnPlayRect.Top - 6}));
}

}  // namespace
}  // namespace vantrel
