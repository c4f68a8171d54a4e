// The tracker against the simulated game's ground truth over whole seeded deals, frame by frame,
// and the pictures a replay shows; the deal check that `vantrel check` runs at length, over the
// card arts.
#include <gtest/gtest.h>

#include "overlay/overlay_picture.h"
#include "resources/table_pictures.h"
#include "shell/still_image_shell.h"
#include "tools/sim_replay/deal_check.h"
#include "tools/sim_replay/read_back.h"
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

// The deal check over the arts: the tracker given the templates of the art it watches follows
// every frame, and the read-back reports a painted frame its templates cannot read.
TEST_F(SimulatedDeals, TheDealCheckFollowsAnArtWithItsOwnTemplatesAndReadsBackWithTheGivenOnes) {
  const sim::TablePainter second(LoadTablePictures(CardArt::kSecond));
  const TemplateBank second_bank = sim::CornerBank(second.Pictures().cards);
  const sim::TablePainter third(LoadTablePictures(CardArt::kThird));
  const TemplateBank third_bank = sim::CornerBank(third.Pictures().cards);
  struct Case {
    const char* what;
    const TemplateBank& tracker;
    const sim::TablePainter& painter;
    const TemplateBank* read_back;
    bool fails;
    bool tracker_fails;
  } cases[] = {
      {"classic, no read-back", *bank_, *painter_, nullptr, false, false},
      {"classic, read back", *bank_, *painter_, bank_, false, false},
      {"second, its own templates", second_bank, second, &second_bank, false, false},
      {"second, read back with the program's", second_bank, second, bank_, true, false},
      {"second, tracked with the program's", *bank_, second, &second_bank, true, true},
      {"third, its own templates", third_bank, third, &third_bank, false, false},
      {"third, tracked with the program's", *bank_, third, nullptr, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    long faults = 0, read_back_faults = 0, tracker_faults = 0, deals_done = 0;
    DealCheckReports reports;
    reports.fault = [&](const FrameFault& f) {
      ++faults;
      EXPECT_FALSE(f.faults.empty());
      const bool differs = f.tracker != f.truth;
      tracker_faults += differs;
      EXPECT_EQ(DifferingFields(f.tracker, f.truth).empty(), !differs);
      for (const std::string& fault : f.faults)
        read_back_faults += fault.find(" reads ") != std::string::npos;
    };
    reports.deal_done = [&](int deal, const DealCheckTotals&) { EXPECT_EQ(deal, ++deals_done); };
    const DealCheckTotals totals =
        RunDealCheck({*pictures_, c.tracker, c.painter, c.read_back}, 7, 2, reports);
    EXPECT_EQ(deals_done, 2);
    EXPECT_GT(totals.frames, 40);
    EXPECT_EQ(totals.failed, faults);
    EXPECT_EQ(faults > 0, c.fails);
    EXPECT_EQ(tracker_faults > 0, c.tracker_fails);
    EXPECT_EQ(read_back_faults > 0, c.read_back == bank_ && &c.painter == &second);
  }
}

// The tracker's facts hold under every habit of the table and every variant of every art: the
// tracker, given the templates of what it watches, follows every frame of a deal, and each
// painted frame reads back exactly (the third art's by colour; each habit is seen again with a
// variant, over another deal). A variant does change what is painted: the templates of the art
// as drawn miss some of its corners.
TEST_F(SimulatedDeals, TheDealCheckHoldsUnderEveryHabitAndArtVariant) {
  std::vector<sim::TableHabits> habits(4);
  habits[0].hand = sim::HandOrder::kLowToHigh;
  habits[1].suits = {kClub, kDiamond, kSpade, kHeart};
  habits[2].piles = sim::PileOrder::kReversed;
  habits[3].piles = sim::PileOrder::kMainPartFirst;
  habits[3].hand = sim::HandOrder::kLowToHigh;
  for (std::size_t h = 0; h < habits.size(); ++h) {
    SCOPED_TRACE("habits " + std::to_string(h));
    const DealCheckTotals totals =
        RunDealCheck({*pictures_, *bank_, *painter_, bank_, habits[h]}, 11, 1, {});
    EXPECT_GT(totals.frames, 20);
    EXPECT_EQ(totals.failed, 0);
  }
  std::size_t next_habits = 0;
  for (CardArt art : kCardArts)
    for (ArtVariant variant :
         {ArtVariant::kPipsApart, ArtVariant::kGlyphsApart, ArtVariant::kFaceBesidePip}) {
      SCOPED_TRACE(std::string(CardArtName(art)) + " " + ArtVariantName(variant));
      const sim::TablePainter painter(LoadTablePictures(art, variant));
      const TemplateBank own = sim::CornerBank(painter.Pictures().cards);
      const DealCheckTotals totals = RunDealCheck(
          {*pictures_, own, painter, &own, habits[next_habits++ % habits.size()]}, 12, 1, {});
      EXPECT_GT(totals.frames, 20);
      EXPECT_EQ(totals.failed, 0);
      const TemplateBank as_drawn = sim::CornerBank(LoadTablePictures(art).cards);
      int missed = 0;
      for (int k = 0; k < kCardCount; ++k) {
        Bitmap corner(kCellWidth, kCellHeight);
        CopyRect(corner, {0, 0}, painter.Pictures().cards,
                 Rect{kCardWidth * k, 0, kCardWidth * k + kCellWidth, kCellHeight});
        missed += MatchCardCell(as_drawn, corner) == -1;
      }
      EXPECT_EQ(missed, variant == ArtVariant::kPipsApart       ? 24
                        : variant == ArtVariant::kFaceBesidePip ? 40
                                                                : 27);
    }
}

}  // namespace
}  // namespace vantrel
