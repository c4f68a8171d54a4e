// The tray icon's hint, composed in this one place: first the one state of what the program sees
// (from its own knowledge, by precedence), then its parts: what the program has to say about the
// template strip in use, about F2, and whatever else comes to need a word there. The
// notification area shows at most 127 characters (UTF-16 units) of a hint.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tracking/table_place.h"

namespace vantrel {

inline constexpr std::size_t kTrayHintLimit = 127;
// The part that says F2 is another program's, so that pressing it does nothing here.
inline constexpr const char* kHotKeyTakenHint = "F2 已被其他程序占用，按 F2 无效";

// Why a game window refused the strip.
enum class Refusal {
  kNone,
  kAdministrator,  // the game runs as administrator and Vantrel does not
  kOther,
};

// What the program knows of the game, from which the hint's one state follows.
struct HintSight {
  bool attached = false;             // a strip in a game window
  Refusal refused = Refusal::kNone;  // a game window there refused the strip
  bool no_picture = false;           // attached, shown, and not one repaint seen for a minute
  TableSight table = TableSight::kWaiting;
  std::size_t unknown_cards = 0;  // cards seen whose corners the bank does not know
  // The own hand has read out of the client's order in enough deals under the learned names
  // (tracking/hand_order_check.h): some names are wrong.
  bool names_doubtful = false;
  friend bool operator==(const HintSight&, const HintSight&) = default;
};

inline constexpr const char* kLookingForGameHint = "正在寻找“斗地主”窗口";
inline constexpr const char* kAdministratorHint =
    "游戏是以管理员身份运行的：请退出 Vantrel，右键 Vantrel.exe → 以管理员身份运行";
inline constexpr const char* kRefusedHint = "无法把记牌器放进游戏窗口";
inline constexpr const char* kNoPictureHint = "看不到游戏画面：这个游戏可能不用 GDI 绘制";
inline constexpr const char* kTableNotFoundHint = "找不到牌桌：这个游戏窗口的布局与 Vantrel 不符";
inline constexpr const char* kWaitingForDealHint = "已连接，等待发牌";
inline constexpr const char* kNamesDoubtfulHint = "牌面可能认错了：右键图标 → 查看已学牌面…";
inline constexpr const char* kTrackingHint = "正在记牌";

// The state's text, the first part of the hint, by precedence: what the player must do first
// comes first. A refusal (the player must act); not attached (looking for the game); no picture
// from the game; the table not found for the whole wait; the table not found yet; names in doubt
// over a found table; cards not yet learned ("有 N 张牌还不认得：右键图标 → 学习牌面…");
// following the deal.
std::string HintStateText(const HintSight& sight);

// "Vantrel" when no part has anything to say (the empty ones are left out), else "Vantrel：" and
// the parts in order, joined by "；". When that is longer than the limit, the longest part is
// shortened, ending in "…", until the whole fits; a character is never cut in half. UTF-8 in and
// out.
std::string ComposeTrayHint(const std::vector<std::string>& parts);

// The length of UTF-8 `text` in UTF-16 units.
std::size_t Utf16Length(const std::string& text);

}  // namespace vantrel
