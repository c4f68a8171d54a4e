// The tray hint from its parts: the plain name, the parts joined, and a hint too long for the tray
// shortened in its longest part, whole characters only, to exactly the limit; and its state as the
// program's events make it.
#include "shell/tray_hint.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "capture/still_image_context.h"
#include "overlay/overlay_core.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"

namespace vantrel {
namespace {

TEST(TrayHint, NamesTheProgramAndThePartsThatHaveSomethingToSay) {
  struct Case {
    std::vector<std::string> parts;
    std::string hint;
  } cases[] = {
      {{}, "Vantrel"},
      {{"", ""}, "Vantrel"},
      {{"vantrel-cards.bmp", ""}, "Vantrel：vantrel-cards.bmp"},
      {{"", kHotKeyTakenHint}, "Vantrel：F2 已被其他程序占用，按 F2 无效"},
      {{"vantrel-cards.bmp", kHotKeyTakenHint},
       "Vantrel：vantrel-cards.bmp；F2 已被其他程序占用，按 F2 无效"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ComposeTrayHint(c.parts), c.hint);
  }
}

TEST(TrayHint, ALongPartIsShortenedSoThatTheWholeFitsAndTheShortOnesStay) {
  const std::string reason(200, 'x');
  const std::string strip = "vantrel-cards.bmp 无法使用（" + reason + "）";
  const std::string hint = ComposeTrayHint({strip, kHotKeyTakenHint});
  EXPECT_EQ(Utf16Length(hint), kTrayHintLimit);
  EXPECT_EQ(hint.rfind("Vantrel：vantrel-cards.bmp 无法使用（xxx", 0), 0u) << hint;
  const std::string tail = std::string("…；") + kHotKeyTakenHint;
  ASSERT_GE(hint.size(), tail.size());
  EXPECT_EQ(hint.substr(hint.size() - tail.size()), tail) << "F2's part was cut";

  // One unit over the limit loses one character; at the limit nothing is cut (the control).
  const std::string head = "Vantrel：";
  const std::string fits(kTrayHintLimit - Utf16Length(head), 'y');
  EXPECT_EQ(ComposeTrayHint({fits}), head + fits);
  const std::string over = fits + "y";
  EXPECT_EQ(ComposeTrayHint({over}), head + fits.substr(0, fits.size() - 1) + "…");
}

TEST(TrayHint, CharactersAreCountedAsTheTrayCountsThemAndNeverCutInHalf) {
  EXPECT_EQ(Utf16Length("F2 已被占用"), 7u);
  EXPECT_EQ(Utf16Length("\U0001F0A1"), 2u);  // beyond the first plane: a surrogate pair
  // Parts of characters that take three bytes and of ones that take four, too long either way.
  for (const std::string& unit : {std::string("牌"), std::string("\U0001F0A1")}) {
    std::string part;
    for (int i = 0; i < 150; ++i) part += unit;
    const std::string hint = ComposeTrayHint({part});
    EXPECT_LE(Utf16Length(hint), kTrayHintLimit);
    EXPECT_GE(Utf16Length(hint), kTrayHintLimit - 1) << "shortened more than it had to be";
    const std::string rest = hint.substr(std::string("Vantrel：").size());
    ASSERT_GE(rest.size(), std::string("…").size());
    const std::string body = rest.substr(0, rest.size() - std::string("…").size());
    ASSERT_EQ(body.size() % unit.size(), 0u) << "a character was cut";
    for (std::size_t i = 0; i < body.size(); i += unit.size()) {
      ASSERT_EQ(body.substr(i, unit.size()), unit);
    }
  }
}

}  // namespace
}  // namespace vantrel

namespace vantrel {
namespace {

// The hint's state as the program's events make it: attached to a window whose table is not
// found yet, repaints for the whole wait without it, then the bottom cards face up.
TEST(TrayHintState, FollowsTheAttachmentAndTheSearchForTheTable) {
  const ProgramPictures pictures = LoadProgramPictures();
  const TemplateBank bank = BuildTemplateBank(pictures.imgTemplet);
  const sim::TablePainter painter(LoadTablePictures());
  LastingState lasting;
  SteadyTime now{};
  const auto state = [&](bool attached) {
    HintSight sight;
    sight.attached = attached;
    sight.table = lasting.table.Sight();
    return HintStateText(sight);
  };
  EXPECT_EQ(state(false), "正在寻找“斗地主”窗口");
  const sim::OtherFrame frame{31, 8};
  StillImageContext context(painter.PaintWindowInFrame(sim::TableState{}, frame));
  OverlayCore core(context, pictures, bank, lasting, 1280, [&] { return now; });
  core.FormShow();
  EXPECT_EQ(state(true), "已连接，等待发牌");
  for (int s = 0; s < 180; s += 20) {
    now = SteadyTime{} + std::chrono::seconds(s);
    context.Show(painter.PaintWindowInFrame(sim::TableState{}, frame));
    if (core.tmrWatchUpdateTimer()) core.tmrWatchCardTimer();
    EXPECT_EQ(state(true), "已连接，等待发牌") << s;
  }
  now = SteadyTime{} + std::chrono::minutes(3);
  context.Show(painter.PaintWindowInFrame(sim::TableState{}, frame));
  if (core.tmrWatchUpdateTimer()) core.tmrWatchCardTimer();
  EXPECT_EQ(state(true), "找不到牌桌：这个游戏窗口的布局与 Vantrel 不符");
  EXPECT_EQ(ComposeTrayHint({state(true), "已学 54 张牌"}),
            "Vantrel：找不到牌桌：这个游戏窗口的布局与 Vantrel 不符；已学 54 张牌");

  for (const sim::Frame& f : sim::Game(2).NextDeal()) {
    context.Show(painter.PaintWindowInFrame(f.table, frame));
    if (core.tmrWatchUpdateTimer()) core.tmrWatchCardTimer();
    if (f.table.BottomFaceUp()) break;
  }
  EXPECT_EQ(core.DealPart().DealState, kDealUnderWay);
  EXPECT_EQ(state(true), "正在记牌");
  EXPECT_EQ(state(false), "正在寻找“斗地主”窗口");
}

// One state, by precedence: each case's sight holds what every later state needs, and the one
// it says is the first that applies.
TEST(TrayHintState, SaysTheFirstOfWhatApplies) {
  const HintSight tracking{true, Refusal::kNone, false, TableSight::kFound, 0};
  struct Case {
    const char* what;
    HintSight sight;
    std::string text;
  };
  HintSight unknown = tracking;
  unknown.unknown_cards = 12;
  HintSight waiting = unknown;
  waiting.table = TableSight::kWaiting;
  HintSight not_found = unknown;
  not_found.table = TableSight::kNotFound;
  HintSight no_picture = not_found;
  no_picture.no_picture = true;
  HintSight looking = no_picture;
  looking.attached = false;
  HintSight administrator = looking;
  administrator.refused = Refusal::kAdministrator;
  HintSight refused = looking;
  refused.refused = Refusal::kOther;
  const Case cases[] = {
      {"following a deal", tracking, "正在记牌"},
      {"cards not learned", unknown, "有 12 张牌还不认得：右键图标 → 学习牌面…"},
      {"the table not found yet", waiting, "已连接，等待发牌"},
      {"the table not found for the whole wait", not_found,
       "找不到牌桌：这个游戏窗口的布局与 Vantrel 不符"},
      {"no picture from the game", no_picture, "看不到游戏画面：这个游戏可能不用 GDI 绘制"},
      {"no game window", looking, "正在寻找“斗地主”窗口"},
      {"a game run as administrator", administrator,
       "游戏是以管理员身份运行的：请退出 Vantrel，右键 Vantrel.exe → 以管理员身份运行"},
      {"a game that refused the strip", refused, "无法把记牌器放进游戏窗口"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HintStateText(c.sight), c.text) << c.what;
    // Every state fits the tray's hint with the parts after it.
    EXPECT_LE(Utf16Length(ComposeTrayHint(
                  {HintStateText(c.sight), "已学 54 张牌（vantrel-cards.bmp）", kHotKeyTakenHint})),
              kTrayHintLimit);
  }
}

// Names in doubt come after what the table says, and only where a table is followed; cards not
// learned come after them.
TEST(TrayHintState, NamesInDoubtComeAfterTheTablesStates) {
  const auto sight = [](bool attached, TableSight table, bool doubtful, std::size_t unknown) {
    HintSight s;
    s.attached = attached;
    s.table = table;
    s.names_doubtful = doubtful;
    s.unknown_cards = unknown;
    return s;
  };
  struct Case {
    HintSight sight;
    std::string text;
  };
  const Case cases[] = {
      {sight(false, TableSight::kFound, true, 0), kLookingForGameHint},
      {sight(true, TableSight::kNotFound, true, 0), kTableNotFoundHint},
      {sight(true, TableSight::kWaiting, true, 0), kWaitingForDealHint},
      {sight(true, TableSight::kFound, true, 3), "牌面可能认错了：右键图标 → 查看已学牌面…"},
      {sight(true, TableSight::kFound, false, 3), "有 3 张牌还不认得：右键图标 → 学习牌面…"},
      {sight(true, TableSight::kFound, false, 0), kTrackingHint},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(HintStateText(c.sight), c.text)
        << c.sight.attached << " " << static_cast<int>(c.sight.table) << " "
        << c.sight.names_doubtful;
  }
}

}  // namespace
}  // namespace vantrel
