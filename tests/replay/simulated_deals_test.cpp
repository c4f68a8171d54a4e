// The tracker against the simulated game's ground truth over whole seeded deals, frame by frame,
// and the pictures a replay shows. `vantrel check --deals 200` runs the same comparison at length.
#include <gtest/gtest.h>

#include "overlay/overlay_picture.h"
#include "resources/table_pictures.h"
#include "shell/still_image_shell.h"
#include "tools/sim_replay/sim_replay.h"

namespace vantrel {
namespace {

class SimulatedDeals : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    pictures_ = new ProgramPictures(LoadProgramPictures());
    bank_ = new TemplateBank(BuildTemplateBank(pictures_->imgTemplet));
    painter_ = new sim::TablePainter(LoadTablePictures());
  }
  static void TearDownTestSuite() {
    delete painter_;
    delete bank_;
    delete pictures_;
  }

  static ProgramPictures* pictures_;
  static TemplateBank* bank_;
  static sim::TablePainter* painter_;
};

ProgramPictures* SimulatedDeals::pictures_ = nullptr;
TemplateBank* SimulatedDeals::bank_ = nullptr;
sim::TablePainter* SimulatedDeals::painter_ = nullptr;

std::string Describe(const TrackerSnapshot& s) {
  return "DealState " + std::to_string(s.DealState) + " unseen [" + s.UnseenList.CommaText() +
         "] left [" + s.LeftPlayedList.CommaText() + "] right [" + s.RightPlayedList.CommaText() +
         "] sizes " + std::to_string(s.LeftHandSize) + "/" + std::to_string(s.RightHandSize) +
         " seat " + std::to_string(s.LandlordSeat) + " bottom " + s.BottomCard1 + "," +
         s.BottomCard2 + "," + s.BottomCard3;
}

TEST_F(SimulatedDeals, TrackerEqualsTheTruthAfterEveryFrame) {
  for (std::uint64_t seed : {1u, 2u, 3u}) {
    SimulatedReplay replay(*pictures_, *bank_, *painter_);
    const std::vector<sim::Frame> frames = sim::PlayDeals(seed, 3);
    int deal_starts = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const int before = replay.Tracker().DealState;
      ASSERT_TRUE(replay.Step(frames[i]))
          << "seed " << seed << ", frame " << i + 1 << "\n tracker " << Describe(replay.Tracker())
          << "\n truth   " << Describe(replay.Truth());
      deal_starts += before == kNoDeal && replay.Tracker().DealState == kDealUnderWay;
    }
    EXPECT_EQ(deal_starts, 3) << seed;
  }
}

TEST_F(SimulatedDeals, AnAttachmentAskedForBeforeTheFirstPictureWaitsForIt) {
  StillImageShell shell(*pictures_, *bank_);
  shell.Reattach();
  EXPECT_FALSE(shell.Attached());
  const std::vector<sim::Frame> frames = sim::PlayDeals(4, 1);
  ASSERT_FALSE(frames.empty());
  shell.Repaint(painter_->PaintWindow(frames[0].table));
  EXPECT_TRUE(shell.Attached());
}

TEST_F(SimulatedDeals, WindowPictureHoldsTheOverlayStripAtClientRow62) {
  SimulatedReplay replay(*pictures_, *bank_, *painter_);
  for (const sim::Frame& frame : sim::PlayDeals(7, 1)) replay.Step(frame);
  const Rect client = replay.Client();
  const Bitmap strip = replay.Shell().OverlayStrip();
  const Bitmap window = replay.Shell().WindowWithOverlay(client);
  ASSERT_EQ(strip.Height(), kOverlayHeight);
  ASSERT_EQ(strip.Width(), window.Width());
  for (int y = 0; y < kOverlayHeight; ++y) {
    for (int x = 0; x < client.Width(); ++x) {
      ASSERT_EQ(window.Pixel(client.Left + x, client.Top + kOverlayTop + y), strip.Pixel(x, y))
          << x << "," << y;
    }
  }
  // Beside the strip the window is the game's own picture, with the logo stamped at LogoPos.
  const ProbePoints probes = ComputeProbePoints(window.Width());
  EXPECT_EQ(window.Pixel(probes.LogoProbe.x, probes.LogoProbe.y), kBlack);
}

}  // namespace
}  // namespace vantrel
