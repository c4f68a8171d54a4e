// The overlay core over a still image of the game: showing, the logo and the repaint watch, deals
// followed through the real renderer, and which state outlives an overlay.
#include <gtest/gtest.h>

#include <memory>

#include "capture/still_image_context.h"
#include "overlay/overlay_core.h"
#include "overlay/overlay_picture.h"
#include "recognition/poke_table.h"
#include "tests/overlay/surface_checks.h"
#include "tests/tracking/table_fixture.h"
#include "tests/tracking/test_pictures.h"

namespace vantrel {
namespace {

using testing::CellShown;
using testing::kTileColour;
using testing::RowHasRuns;
using testing::ShowsTile;
using testing::TableBuilder;
using testing::TestPictures;
using testing::UnseenWithout;

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const std::vector<int> kHand = {2, 7, 16, 23, 29, 33, 38, 41, 42, 45, 46, 48, 49, 50, 51, 52, 53};

// A window that has gone: every read fails, every stamp is lost.
class LostWindow final : public CaptureContext {
 public:
  Colour ReadPixel(int, int) override { return kInvalidColour; }
  void Stamp(const Bitmap&, Point) override {}
  int Width() const override { return kGameWindowWidth; }

 private:
  bool CopyRegion(const Rect&, Bitmap& into) override {
    into.Fill(kInvalidColour);
    return false;
  }
};

class OverlayCoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<OverlayCore> NewOverlay() {
    return std::make_unique<OverlayCore>(context, Pictures(), bank, lasting, 1280);
  }
  static const ProgramPictures& Pictures() { return TestPictures(); }
  static TableBuilder Table() { return TableBuilder(); }
  // The game repaints and shows `image` (the stamped logo gone); one watch tick, and the card
  // step if the watch armed it.
  bool Repaint(const Bitmap& image) {
    context.Show(image);
    const bool armed = overlay->tmrWatchUpdateTimer();
    if (armed) overlay->tmrWatchCardTimer();
    return armed;
  }
  bool LogoAt(Point at) const {
    for (int y = 0; y < 17; ++y) {
      for (int x = 0; x < 17; ++x) {
        if (context.Image().Pixel(at.x + x, at.y + y) != Pictures().imgLogo.Pixel(x, y))
          return false;
      }
    }
    return true;
  }
  const Bitmap& Pic() const { return overlay->GetSurface().Picture(); }
  const Bitmap& Strip() const { return Pictures().imgPokeBmp; }
  const Bitmap& Tile() const { return Pictures().imgBG; }
  ::testing::AssertionResult Cleared() const {
    auto top = ShowsTile(Pic(), {0, 0, 1280, 49}, Tile());
    if (!top) return top;
    auto bottom = ShowsTile(Pic(), {0, 50, 1280, 339}, Tile());
    if (!bottom) return bottom;
    return RowHasRuns(Pic(), 49, Tile(),
                      {{0, 9, kTileColour}, {10, 989, kWhite}, {990, 1279, kTileColour}});
  }

  const TemplateBank bank = BuildTemplateBank(TestPictures().imgTemplet);
  LastingState lasting;
  StillImageContext context{Bitmap(1000, 700, testing::kFelt)};
  std::unique_ptr<OverlayCore> overlay = NewOverlay();
};

TEST_F(OverlayCoreTest, FormShowClearsStampsAndPlaces) {
  overlay->FormShow();
  EXPECT_TRUE(Cleared());
  EXPECT_EQ(overlay->Probes(), ComputeProbePoints(1000));
  EXPECT_TRUE(LogoAt({485, 45}));
  EXPECT_EQ(context.Image().Pixel(493, 53), kBlack);
  EXPECT_EQ(context.Image().Pixel(484, 45), testing::kFelt);
  EXPECT_EQ(context.Image().Pixel(502, 61), testing::kFelt);
  EXPECT_EQ(overlay->ExitButtonRect(), (Rect{842, 109, 1000, 136}));
  // The strip is composed for the attached window's width over the overlay's own surface: the
  // cleared surface's rows one lower (its white line, row 49 from column 10 to 989, in strip row
  // 50), the exit button at (842, 109).
  const Bitmap strip = overlay->ComposePicture();
  ASSERT_EQ(strip.Width(), 1000);
  ASSERT_EQ(strip.Height(), 137);
  int differing = 0;
  for (int x = 100; x < 1000; ++x) differing += strip.Pixel(x, 50) != Pic().Pixel(x, 49);
  EXPECT_EQ(differing, 0);
  EXPECT_EQ(strip.Pixel(500, 50), kWhite);
  EXPECT_NE(strip.Pixel(995, 50), kWhite);
  EXPECT_EQ(strip.Pixel(870, 120), Rgb(138, 143, 138));
  EXPECT_EQ(strip.Pixel(842, 120), kOverlayFormColour);
}

TEST_F(OverlayCoreTest, WatchFiresOncePerRepaintOverTheLogo) {
  overlay->FormShow();
  EXPECT_FALSE(overlay->tmrWatchUpdateTimer());
  EXPECT_FALSE(overlay->tmrWatchUpdateTimer());
  context.Show(Table().Build());
  EXPECT_TRUE(overlay->tmrWatchUpdateTimer());
  EXPECT_TRUE(LogoAt({485, 45}));
  EXPECT_FALSE(overlay->tmrWatchUpdateTimer());
  // The game's own pixel is black where the logo's centre was: that repaint goes unnoticed and
  // nothing is stamped.
  context.Show(Table().Pixel(493, 53, kBlack).Build());
  EXPECT_FALSE(overlay->tmrWatchUpdateTimer());
  EXPECT_EQ(context.Image().Pixel(485, 45), testing::kFelt);
}

TEST_F(OverlayCoreTest, WatchFiresOnEveryTickOverALostWindow) {
  LostWindow lost;
  OverlayCore core(lost, Pictures(), bank, lasting, 1280);
  core.FormShow();
  for (int tick = 0; tick < 3; ++tick) EXPECT_TRUE(core.tmrWatchUpdateTimer());
  core.tmrWatchCardTimer();
  EXPECT_EQ(core.DealPart().DealState, kNoDeal);
}

TEST_F(OverlayCoreTest, ADealOnTheSurface) {
  overlay->FormShow();
  EXPECT_TRUE(Repaint(Table().BottomFaceDown().LeftStack(17).RightStack(17).Build()));
  EXPECT_TRUE(Cleared());
  const auto at_deal = [&] {
    return Table().BottomFaceUp({16, 0, 44}).OwnHand(kHand).LeftStack(17).RightStack(20);
  };
  EXPECT_TRUE(Repaint(at_deal().Build()));
  EXPECT_EQ(overlay->DealPart().DealState, kDealUnderWay);
  // The unseen row from the own-hand scan, the backs of both hands.
  const CodeList& unseen = overlay->DealPart().UnseenList;
  ASSERT_EQ(unseen.CommaText(), UnseenWithout(kHand));
  for (int p = 0; p < 37; ++p) {
    EXPECT_EQ(CellShown(Pic(), CellX(p), 14, Strip(), 0, 33), CodeToIndex(unseen[p])) << p;
  }
  for (int p = 0; p < 17; ++p) EXPECT_EQ(CellShown(Pic(), CellX(p), 55, Strip()), kBackCell);
  for (int p = 0; p < 20; ++p) EXPECT_EQ(CellShown(Pic(), CellX(p), 90, Strip()), kBackCell);
  EXPECT_TRUE(ShowsTile(Pic(), {CellX(20), 90, 1280, 125}, Tile()));

  // The right opponent, the landlord, plays its bottom card "44" and another card.
  EXPECT_TRUE(Repaint(at_deal().RightPlay({44, 9}).Build()));
  EXPECT_EQ(CellShown(Pic(), CellX(0), 90, Strip()), 44);
  EXPECT_EQ(CellShown(Pic(), CellX(1), 90, Strip()), 9);
  for (int p = 2; p < 20; ++p) EXPECT_EQ(CellShown(Pic(), CellX(p), 90, Strip()), kBackCell);
  EXPECT_EQ(CellShown(Pic(), 575, 90, Strip()), 16);
  EXPECT_EQ(CellShown(Pic(), 600, 90, Strip()), 0);
  EXPECT_EQ(CellShown(Pic(), 625, 90, Strip()), kEmptyCell);
  // The unseen row lost "09" and "44".
  EXPECT_EQ(overlay->DealPart().UnseenList.CommaText(), UnseenWithout(Joined(kHand, {9, 44})));

  // The bottom cards leave the table: the deal ends and the surface is cleared.
  EXPECT_TRUE(Repaint(Table().Build()));
  EXPECT_EQ(overlay->DealPart().DealState, kNoDeal);
  EXPECT_TRUE(Cleared());
}

TEST_F(OverlayCoreTest, WhatOutlivesTheOverlay) {
  // Before the first deal start.
  EXPECT_EQ(lasting.tracker.LeftHandSize, 0);
  EXPECT_EQ(lasting.tracker.RightHandSize, 0);
  EXPECT_EQ(lasting.tracker.LandlordSeat, 0);
  EXPECT_EQ(lasting.tracker.BottomCard1 + lasting.tracker.BottomCard2 + lasting.tracker.BottomCard3,
            "");

  overlay->FormShow();
  const auto table = [&](int left_backs) {
    return Table().BottomFaceUp({16, 0, 44}).OwnHand(kHand).LeftStack(left_backs).RightStack(17);
  };
  Repaint(table(20).Build());
  Repaint(table(20).Build());
  const std::string unseen_text = UnseenWithout(kHand);
  EXPECT_EQ(lasting.renderer.LastUnseenText, unseen_text);

  // A new attachment in mid-deal: a fresh overlay over the same lasting state.
  overlay.reset();
  overlay = NewOverlay();
  EXPECT_EQ(overlay->DealPart().DealState, kNoDeal);
  EXPECT_EQ(overlay->DealPart().UnseenList.Count(), 0u);
  EXPECT_EQ(overlay->DealPart().LeftPlayedList.Count(), 0u);
  EXPECT_EQ(overlay->DealPart().RightPlayedList.Count(), 0u);
  EXPECT_EQ(lasting.tracker.LeftHandSize, 20);
  EXPECT_EQ(lasting.tracker.LandlordSeat, kLandlordLeft);
  EXPECT_EQ(lasting.tracker.BottomCard1, "16");
  EXPECT_EQ(lasting.tracker.BottomCard2, "00");
  EXPECT_EQ(lasting.tracker.BottomCard3, "44");

  // The landlord has played three of its cards meanwhile: the new deal start sees 17 and 17.
  overlay->FormShow();
  EXPECT_TRUE(Repaint(table(17).Build()));
  EXPECT_EQ(overlay->DealPart().DealState, kDealUnderWay);
  EXPECT_EQ(lasting.tracker.LeftHandSize, 17);
  EXPECT_EQ(lasting.tracker.LandlordSeat, kLandlordNeither);
  // The unseen list has the text its row was last drawn from, so the row is not drawn.
  EXPECT_EQ(overlay->DealPart().UnseenList.CommaText(), unseen_text);
  EXPECT_TRUE(ShowsTile(Pic(), {0, 0, 1280, 49}, Tile()));
  Repaint(table(17).LeftPlay({10}).Build());
  EXPECT_EQ(CellShown(Pic(), CellX(0), 55, Strip()), 10);

  // Once more: the left list reads "10" again in the next overlay, so its row keeps the backs
  // of the deal start.
  overlay = NewOverlay();
  overlay->FormShow();
  Repaint(table(17).Build());
  Repaint(table(17).LeftPlay({10}).Build());
  EXPECT_EQ(overlay->DealPart().LeftPlayedList.CommaText(), "10");
  EXPECT_EQ(lasting.renderer.LastLeftText, "10");
  EXPECT_EQ(CellShown(Pic(), CellX(0), 55, Strip()), kBackCell);
  EXPECT_EQ(CellShown(Pic(), CellX(0), 14, Strip(), 0, 33), 0);
}

}  // namespace
}  // namespace vantrel
