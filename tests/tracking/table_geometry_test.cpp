// The table's regions and probe points: their values, and how the points follow W.
#include <gtest/gtest.h>

#include <vector>

#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

std::vector<int> Edges(const Rect& r) {
  return {r.Left, r.Top, r.Right, r.Bottom};
}
std::vector<int> Xy(const Point& p) {
  return {p.x, p.y};
}

// Every region by its Left, Top, Right and Bottom, and every point of a window 1000 wide, as
// literal numbers: a region moved sideways or a point off by one shows here.
TEST(TableGeometry, RegionsAndPointsAtTheirPlaces) {
  const ProbePoints p = ComputeProbePoints(1000);
  const struct {
    const char* name;
    std::vector<int> actual, literal;
  } cases[] = {
      {"OwnHandRect", Edges(layout::OwnHandRect), {264, 554, 729, 686}},
      {"LeftPlayRect", Edges(layout::LeftPlayRect), {160, 300, 500, 425}},
      {"RightPlayRect", Edges(layout::RightPlayRect), {500, 300, 850, 425}},
      {"OwnPlayRect", Edges(layout::OwnPlayRect), {240, 442, 750, 562}},
      {"LeftHandRect", Edges(layout::LeftHandRect), {18, 263, 133, 480}},
      {"RightHandRect", Edges(layout::RightHandRect), {855, 263, 965, 480}},
      {"BottomRect1", Edges(layout::BottomRect1), {340, 36, 432, 74}},
      {"BottomRect2", Edges(layout::BottomRect2), {450, 36, 544, 74}},
      {"BottomRect3", Edges(layout::BottomRect3), {560, 36, 653, 74}},
      {"LogoPos", Xy(p.LogoPos), {485, 45}},
      {"LogoProbe", Xy(p.LogoProbe), {493, 53}},
      {"DealProbe", Xy(p.DealProbe), {493, 42}},
      {"LeftPlayProbe", Xy(p.LeftPlayProbe), {196, 310}},
      {"RightPlayProbe", Xy(p.RightPlayProbe), {817, 310}},
      {"OwnPlayProbe", Xy(p.OwnPlayProbe), {507, 436}},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.literal) << c.name;
  // Room for 20 fanned cards: 19 steps of 20 and one card of 77.
  EXPECT_GE(layout::OwnHandRect.Width(), 19 * 20 + 77);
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
    const bool deal_inside = layout::BottomRect2.Contains(p.DealProbe.x, p.DealProbe.y);
    EXPECT_EQ(deal_inside, w >= 914 && w <= 1101) << w;
    const bool logo_inside = layout::BottomRect2.Contains(p.LogoPos.x, p.LogoPos.y) &&
                             layout::BottomRect2.Contains(p.LogoPos.x + 16, p.LogoPos.y + 16);
    EXPECT_EQ(logo_inside, w >= 929 && w <= 1084) << w;
  }
  const ProbePoints p = ComputeProbePoints(1000);
  EXPECT_EQ(p.LeftPlayProbe,
            (Point{layout::LeftPlayRect.Left + 36, layout::LeftPlayRect.Top + 10}));
  EXPECT_EQ(p.RightPlayProbe,
            (Point{layout::RightPlayRect.Right - 33, layout::RightPlayRect.Top + 10}));
  EXPECT_EQ(p.OwnPlayProbe, (Point{507, layout::OwnPlayRect.Top - 6}));
}

}  // namespace
}  // namespace vantrel
