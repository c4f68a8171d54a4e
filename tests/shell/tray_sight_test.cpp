// What the tray tells of the collected corners, as the program's steps make it: deals of an art
// the bank does not know played through the overlay core, the unknown cards counted without the
// card backs, and the one balloon of the run after the first deal that showed some.
#include "shell/tray_sight.h"

#include <gtest/gtest.h>

#include <vector>

#include "capture/still_image_context.h"
#include "overlay/overlay_core.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"

namespace vantrel {
namespace {

// Three deals of `art` through the core with the built-in strip's bank; per frame, whether the
// news said to tell, and the count after each frame.
struct Played {
  std::vector<std::size_t> told_at;  // frame numbers, counted over all deals
  std::size_t deal_one_frames = 0;
  std::size_t unknown = 0;
  CornerCollection corners;
};

Played PlayThreeDeals(CardArt art) {
  const ProgramPictures pictures = LoadProgramPictures();
  const TemplateBank bank = BuildTemplateBank(pictures.imgTemplet);
  const sim::TablePainter painter(LoadTablePictures(art));
  LastingState lasting;
  StillImageContext context(painter.PaintWindow(sim::Game::Opening().table));
  OverlayCore core(context, pictures, bank, lasting, 1280);
  core.FormShow();
  UnknownCardsNews news;
  sim::Game game(5);
  Played played;
  std::size_t frame = 0;
  for (int deal = 0; deal < 3; ++deal) {
    for (const sim::Frame& f : game.NextDeal()) {
      context.Show(painter.PaintWindow(f.table));
      if (core.tmrWatchUpdateTimer()) core.tmrWatchCardTimer();
      ++frame;
      if (news.Stepped(core.DealPart().DealState == kDealUnderWay,
                       UnknownCardCount(lasting.corners))) {
        played.told_at.push_back(frame);
      }
    }
    if (deal == 0) played.deal_one_frames = frame;
  }
  played.unknown = UnknownCardCount(lasting.corners);
  played.corners = lasting.corners;
  return played;
}

TEST(TraySight, AnUnknownArtIsToldOnceAtTheEndOfTheFirstDealAndTheBacksAreNoCards) {
  const Played second = PlayThreeDeals(CardArt::kSecond);
  ASSERT_EQ(second.told_at.size(), 1u) << "told once per run";
  // The deal ends with the frame that clears the table, the last of its frames or the next
  // deal's first.
  EXPECT_GE(second.told_at[0], second.deal_one_frames - 1);
  EXPECT_LE(second.told_at[0], second.deal_one_frames + 1);
  EXPECT_GT(second.unknown, 20u);
  EXPECT_EQ(second.unknown, second.corners.CornerCount());
  // A corner that comes to stand twice in one row (face-down cards) is collected, but no card.
  CornerCollection with_backs = second.corners;
  UnknownCorners backs;
  backs.positions = {0, 1};
  backs.corners = {with_backs.Corners()[0], with_backs.Corners()[0]};
  with_backs.AddRow(RowKind::kPile, 2, backs);
  EXPECT_EQ(UnknownCardCount(with_backs), second.unknown - 1);

  // The control: an art the bank knows collects nothing and tells nothing.
  const Played classic = PlayThreeDeals(CardArt::kClassic);
  EXPECT_TRUE(classic.corners.Empty());
  EXPECT_TRUE(classic.told_at.empty());
}

TEST(TraySight, TheNewsWaitsForADealsEndAndForUnknownCards) {
  struct Case {
    const char* what;
    std::vector<std::pair<bool, std::size_t>> steps;  // (a deal under way, unknown cards)
    std::vector<bool> told;
  } const cases[] = {
      {"a deal ends with unknown cards", {{true, 3}, {true, 5}, {false, 5}}, {false, false, true}},
      {"a deal ends with none, the next with some",
       {{true, 0}, {false, 0}, {true, 2}, {false, 2}},
       {false, false, false, true}},
      {"unknown cards outside a deal", {{false, 4}, {false, 4}}, {false, false}},
      {"once only", {{true, 1}, {false, 1}, {true, 9}, {false, 9}}, {false, true, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UnknownCardsNews news;
    std::vector<bool> told;
    for (const auto& [under_way, unknown] : c.steps)
      told.push_back(news.Stepped(under_way, unknown));
    EXPECT_EQ(told, c.told);
  }
}

}  // namespace
}  // namespace vantrel
