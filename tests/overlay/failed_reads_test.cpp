// A window that shows no pixels for a while (a minimised game): the steps whose reads fail are no
// steps, so the deal goes on after the restore as if those repaints had not been; and a step in
// which only a capture fails, after its probes were read, leaves the state, the surface and the
// renderer's memory as they were. And the watch's account of repaints, which a minimised window's
// invalid reads are not part of: a game that has not repainted once since the strip was shown,
// for a minute of showing its pixels, is one the program cannot see.
#include <gtest/gtest.h>

#include "capture/still_image_context.h"
#include "overlay/overlay_core.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/ground_truth.h"
#include "simulator/table_painter.h"
#include "tracking/tracker_snapshot.h"

namespace vantrel {
namespace {

// A still picture of the window that can stop showing anything: single reads then give the
// invalid colour, captures fail; or only the captures fail.
class Minimisable final : public CaptureContext {
 public:
  enum class Shows { kEverything, kNothing, kNoCaptures };

  explicit Minimisable(Bitmap first) : inner_(std::move(first)) {}
  void Show(Bitmap picture) { inner_.Show(std::move(picture)); }
  Shows shows = Shows::kEverything;

  Colour ReadPixel(int x, int y) override {
    return shows == Shows::kNothing ? kInvalidColour : inner_.ReadPixel(x, y);
  }
  void Stamp(const Bitmap& picture, Point at) override { inner_.Stamp(picture, at); }
  int Width() const override { return inner_.Width(); }

 private:
  bool CopyRegion(const Rect& region, Bitmap& into) override {
    into = inner_.CaptureRegion(region);
    return shows == Shows::kEverything;
  }
  StillImageContext inner_;
};

class FailedReads : public ::testing::Test {
 protected:
  const ProgramPictures pictures_ = LoadProgramPictures();
  const TemplateBank bank_ = BuildTemplateBank(pictures_.imgTemplet);
  const sim::TablePainter painter_{LoadTablePictures()};
};

TEST_F(FailedReads, ADealMinimisedMidwayGoesOnAfterTheRestore) {
  sim::Game game(8);
  const std::vector<sim::Frame> frames = game.NextDeal();
  ASSERT_GT(frames.size(), 20u);
  LastingState lasting;
  Minimisable window(painter_.PaintWindow(sim::Game::Opening().table));
  OverlayCore core(window, pictures_, bank_, lasting, 1280);
  core.FormShow();
  sim::TruthFollower truth;
  truth.Step(sim::Game::Opening().table);
  // Midway the game is minimised for a few ticks: the window shows nothing, the game waits.
  const std::size_t minimised_at = frames.size() / 2;
  int followed = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (i == minimised_at) {
      const TrackerSnapshot before = Snapshot(core.DealPart(), lasting.tracker);
      ASSERT_EQ(before.DealState, kDealUnderWay);
      window.shows = Minimisable::Shows::kNothing;
      for (int tick = 0; tick < 4; ++tick) {
        // A minimised window's logo probe is not black: the watch fires at every tick.
        ASSERT_TRUE(core.tmrWatchUpdateTimer());
        core.tmrWatchCardTimer();
        EXPECT_EQ(Snapshot(core.DealPart(), lasting.tracker), before) << "tick " << tick;
      }
      window.shows = Minimisable::Shows::kEverything;
    }
    window.Show(painter_.PaintWindow(frames[i].table));
    if (core.tmrWatchUpdateTimer()) core.tmrWatchCardTimer();
    EXPECT_EQ(Snapshot(core.DealPart(), lasting.tracker), truth.Step(frames[i].table))
        << "frame " << i + 1;
    followed += core.DealPart().DealState == kDealUnderWay;
  }
  EXPECT_GT(followed, 10);
}

TEST_F(FailedReads, AStepWhoseCaptureFailsAfterItsProbesChangesNothing) {
  sim::Game game(8);
  const std::vector<sim::Frame> frames = game.NextDeal();
  LastingState lasting;
  Minimisable window(painter_.PaintWindow(frames[0].table));
  OverlayCore core(window, pictures_, bank_, lasting, 1280);
  core.FormShow();
  std::size_t i = 0;
  // To the deal start.
  for (; i < frames.size() && core.DealPart().DealState != kDealUnderWay; ++i) {
    window.Show(painter_.PaintWindow(frames[i].table));
    core.tmrWatchUpdateTimer();
    core.tmrWatchCardTimer();
  }
  ASSERT_EQ(core.DealPart().DealState, kDealUnderWay);
  // The first frame after it that shows a play: its table read captures a pile.
  for (; i < frames.size(); ++i) {
    const auto& areas = frames[i].table.areas;
    if (areas[sim::kLeftSeat].shown == sim::Shown::kCards ||
        areas[sim::kRightSeat].shown == sim::Shown::kCards)
      break;
  }
  ASSERT_LT(i, frames.size());
  const TrackerSnapshot before = Snapshot(core.DealPart(), lasting.tracker);
  const RendererMemory memory = lasting.renderer;
  const Bitmap surface = core.GetSurface().Picture();
  const std::uint64_t revision = core.GetSurface().Revision();
  window.shows = Minimisable::Shows::kNoCaptures;
  window.Show(painter_.PaintWindow(frames[i].table));
  core.tmrWatchUpdateTimer();
  core.tmrWatchCardTimer();
  EXPECT_EQ(Snapshot(core.DealPart(), lasting.tracker), before);
  EXPECT_EQ(lasting.renderer.LastUnseenText, memory.LastUnseenText);
  EXPECT_EQ(lasting.renderer.LastLeftText, memory.LastLeftText);
  EXPECT_EQ(lasting.renderer.LastRightText, memory.LastRightText);
  EXPECT_EQ(core.GetSurface().Revision(), revision);
  EXPECT_TRUE(core.GetSurface().Picture() == surface);
  // The control: the same frame read whole changes the state.
  window.shows = Minimisable::Shows::kEverything;
  core.tmrWatchUpdateTimer();
  core.tmrWatchCardTimer();
  EXPECT_NE(Snapshot(core.DealPart(), lasting.tracker), before);
}

// Each case plays a script of watch ticks, a second apart on the seam's clock: 'b' the window
// shows the stamped logo still (no repaint), 'r' the game repaints, 'm' minimised (every read
// fails). What NoPicture says after the script, and after one more second of the logo.
TEST_F(FailedReads, NoRepaintForAMinuteOfAShownWindowIsNoPictureAndTheFirstRepaintEndsIt) {
  const auto ticks = [](char what, int n) {
    return std::string(static_cast<std::size_t>(n), what);
  };
  struct Case {
    const char* what;
    std::string script;
    bool no_picture;
    bool a_second_later;
  } const cases[] = {
      {"59 s of the logo", ticks('b', 59), false, true},
      {"60 s of the logo", ticks('b', 60), true, true},
      {"told, then the first repaint", ticks('b', 70) + "r", false, false},
      {"a repaint, then idle for ten minutes", "bbr" + ticks('b', 600), false, false},
      {"minimised 50 s, then 30 s of the logo", ticks('m', 50) + ticks('b', 30), false, false},
      // The first read after the restore starts the minute.
      {"minimised 50 s, then 60 s of the logo", ticks('m', 50) + ticks('b', 61), true, true},
      {"40 s, minimised, 40 s", ticks('b', 40) + "m" + ticks('b', 40), false, false},
      {"a minimised window never repaints", ticks('m', 120), false, false},
  };
  const Bitmap table = painter_.PaintWindow(sim::Game::Opening().table);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SteadyTime now{};
    LastingState lasting;
    Minimisable window(table);
    OverlayCore core(window, pictures_, bank_, lasting, 1280, [&] { return now; });
    core.FormShow();
    EXPECT_FALSE(core.NoPicture());
    const auto tick = [&](char what) {
      now += std::chrono::seconds(1);
      window.shows = what == 'm' ? Minimisable::Shows::kNothing : Minimisable::Shows::kEverything;
      if (what == 'r') window.Show(table);  // the logo painted over
      if (core.tmrWatchUpdateTimer()) core.tmrWatchCardTimer();
    };
    for (const char what : c.script) tick(what);
    EXPECT_EQ(core.NoPicture(), c.no_picture);
    tick('b');
    EXPECT_EQ(core.NoPicture(), c.a_second_later);
  }
}

}  // namespace
}  // namespace vantrel
