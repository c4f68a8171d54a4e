// The table found wherever the game paints it in its window, under Wine, with the main form and
// the stand-in game in this process (deal_follower.h), one deal of each case followed from the
// attachment on, the first deal included: at every caption height Wine draws from 15 to 30 (set
// for this process with SPI_SETNONCLIENTMETRICS) while the game paints for the frame of the
// caption it started with; beside the stand-in painting for other frames, a menu bar and rows of
// frame of its own that put the client area below the logo's old place among them. The form is
// never told the frame: the offset it finds is set beside the one the frames give. Also here: the
// tray hint before and after the table is found, the frames the stand-in refuses, and the corners
// collected for teaching on a moved table of another art.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "resources/table_pictures.h"
#include "tests/windows/deal_follower.h"
#include "tests/windows/game_thread.h"
#include "tests/windows/table_frames.h"
#include "tests/windows/wine_harness.h"
#include "tools/sim_replay/read_back.h"
#include "tools/vantrel-table/painted_frame.h"
#include "tools/vantrel-table/table_window.h"
#include "tracking/table_geometry.h"
#include "win32/Main.h"

namespace vantrel::wine_test {
namespace {

// A short deal: 25 frames after the empty table.
constexpr std::uint64_t kSeed = 19;

// The deal followed, the table found at `offset` at the frame its bottom cards first show face
// up, and the hint waiting for the deal before and silent once the table is found.
void ExpectFollowedAt(const FollowedDeal& deal, Point offset) {
  EXPECT_EQ(deal.verdict, "followed");
  ASSERT_TRUE(deal.found.has_value()) << "the table was not found";
  EXPECT_EQ(*deal.found, offset);
  EXPECT_GT(deal.face_up_at, 0u);
  EXPECT_EQ(deal.found_at, deal.face_up_at) << "not found when the bottom cards showed face up";
  EXPECT_EQ(deal.hint_waiting, kWaitingHint);
  EXPECT_EQ(deal.hint_found, L"Vantrel：正在记牌");
}

TEST(TableFrames, TheMainFormFollowsADealAtEveryCaptionHeightFrom15To30) {
  const CaptionHeightKept kept;
  const sim::WindowFrame base = StandInFrameNow();
  for (int height = 15; height <= 30; ++height) {
    SCOPED_TRACE("caption height " + std::to_string(height));
    ASSERT_TRUE(SetCaptionHeight(height));
    const FollowedDeal deal = FollowDeal(PaintingFor(kSeed, base.top, base.left));
    // The caption moves the client area, and the table with it, row for row.
    EXPECT_EQ(deal.frame.top - base.top, height - kept.Height());
    EXPECT_EQ(deal.frame.left, base.left);
    ExpectFollowedAt(deal, Point{0, deal.frame.top - base.top});
  }
}

TEST(TableFrames, TheMainFormFollowsADealBesideTheStandInPaintingForOtherFrames) {
  const sim::WindowFrame base = StandInFrameNow();
  for (const FrameCase& c : OtherFrames(base, kSeed)) {
    SCOPED_TRACE(c.what);
    const FollowedDeal deal = FollowDeal(c.options);
    ASSERT_NE(deal.frame.width, 0) << deal.verdict;
    const Point offset = table::TableOffsetIn(deal.frame, *c.options.paint_for_frame);
    EXPECT_NE(offset, Point{}) << "the table lies where the layout has it";
    if (c.options.menu_bar) {
      EXPECT_GT(deal.frame.top, base.top) << "no menu bar";
    }
    if (c.options.taller_frame > 0) {
      EXPECT_EQ(deal.frame.top, kOverlayTop) << "the client area starts elsewhere";
      EXPECT_EQ(offset.y, kTableReach);
    }
    ExpectFollowedAt(deal, offset);
  }
}

// What the stand-in refuses, it refuses with the range it accepts: as far left as the search
// looks (4 columns beyond the window's border) and no part of the table above the client area
// (its highest region starts on row 36).
TEST(TableFrames, TheStandInRefusesAFrameItCannotShowTheTableForAndSaysWhatItCan) {
  const sim::WindowFrame base = StandInFrameNow();
  const std::string frame = std::to_string(base.top) + "," + std::to_string(base.left);
  const std::string range = "TOP 0..36 and LEFT 0.." + std::to_string(base.left + 4);
  struct Case {
    const char* what;
    table::TableOptions options;
    std::string error;
  };
  std::vector<Case> cases = {
      {"a column further left than the search looks", PaintingFor(kSeed, base.top, base.left + 5),
       "--paint-for-frame " + std::to_string(base.top) + "," + std::to_string(base.left + 5) +
           ": this window's frame is " + frame +
           " (rows above the client area, columns left of it); the table can be painted for " +
           range},
      {"the bottom cards above the client area", PaintingFor(kSeed, 37, base.left),
       "--paint-for-frame 37," + std::to_string(base.left) + ": this window's frame is " + frame +
           " (rows above the client area, columns left of it); the table can be painted for " +
           range},
      {"its own frame below the table's top", SteppedTable(kSeed),
       "the table cannot be painted for this window's own frame " + std::to_string(base.top + 40) +
           "," + std::to_string(base.left) +
           " (rows above the client area, columns left of it): give --paint-for-frame TOP,LEFT "
           "with TOP " +
           std::to_string(base.top + 40 - kTableReach) + "..36 and LEFT 0.." +
           std::to_string(base.left + 4)},
      {"the frame the search's limits allow", PaintingFor(kSeed, 36, base.left + 4), ""},
  };
  cases[2].options.taller_frame = 40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameThread game(c.options);
    if (c.error.empty()) {
      EXPECT_NE(game.Table(), nullptr) << game.Error();
    } else {
      EXPECT_EQ(game.Table(), nullptr);
      EXPECT_EQ(game.Error(), c.error);
    }
  }
}

// Every corner collected while a deal of `options` is followed, by its two fingerprints, sorted.
std::vector<std::pair<std::uint32_t, std::uint32_t>> CollectedCorners(
    const table::TableOptions& options, const TemplateBank& art) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> corners;
  FollowDeal(options, [&](const TfrmMain& form) {
    for (const CardCorner& c : form.Corners().Evidence().corners) {
      EXPECT_GE(art.Find(c.fingerprint, [&] { return c.colour_fingerprint; }), 0)
          << "a corner the art does not have: cut at the wrong place";
      corners.emplace_back(c.fingerprint, c.colour_fingerprint);
    }
  });
  std::sort(corners.begin(), corners.end());
  return corners;
}

TEST(TableFrames, TheCornersCollectedOnAMovedTableOfAnotherArtAreThoseOfAnUnmovedOne) {
  const TemplateBank art = sim::CornerBank(LoadTablePictures(CardArt::kSecond).cards);
  const sim::WindowFrame base = StandInFrameNow();
  table::TableOptions unmoved = SteppedTable(kSeed);
  unmoved.art = CardArt::kSecond;
  table::TableOptions moved = PaintingFor(kSeed, base.top - 9, 0);
  moved.art = CardArt::kSecond;
  const auto in_place = CollectedCorners(unmoved, art);
  // The own hand and the bottom cards at least, every one of them a card the built-in strip
  // does not know.
  EXPECT_GE(in_place.size(), 20u);
  EXPECT_EQ(CollectedCorners(moved, art), in_place);
}

// A minimised game keeps its deal: midway the game is minimised, the program's timers tick over
// it (the watch sees the logo's invalid pixel at every tick and arms a step that reads nothing),
// and once it is restored the deal goes on to its end as the truth has it.
TEST(TableFrames, AGameMinimisedMidwayKeepsItsDeal) {
  const table::TableOptions options = SteppedTable(kSeed);
  std::size_t minimised_at = 0;
  std::uint64_t steps_while_minimised = 0;
  const FollowedDeal deal =
      FollowDeal(options, {}, [&](TfrmMain& form, HWND game, std::size_t frame) {
        if (minimised_at != 0 || form.Overlay() == nullptr ||
            form.Overlay()->Core()->DealPart().DealState != kDealUnderWay) {
          return;
        }
        minimised_at = frame;
        ShowWindow(game, SW_MINIMIZE);
        ASSERT_TRUE(WaitUntil([&] { return IsIconic(game) != FALSE; }, 5000));
        const std::uint64_t before = form.Overlay()->CardSteps();
        ASSERT_TRUE(WaitUntil([&] { return form.Overlay()->CardSteps() >= before + 3; }, 5000))
            << "no tick while minimised";
        steps_while_minimised = form.Overlay()->CardSteps() - before;
        EXPECT_EQ(form.Overlay()->Core()->DealPart().DealState, kDealUnderWay);
        ShowWindow(game, SW_RESTORE);
        ASSERT_TRUE(WaitUntil([&] { return IsIconic(game) == FALSE; }, 5000));
      });
  EXPECT_GT(minimised_at, 0u) << "no deal was under way to minimise";
  EXPECT_GE(steps_while_minimised, 3u);
  EXPECT_TRUE(deal.Followed()) << deal.verdict;
}

}  // namespace
}  // namespace vantrel::wine_test
