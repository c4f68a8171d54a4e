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
inline constexpr const char* kHotKeyTakenHint = "F2 已被占用";

// What the program knows of the game, from which the hint's state follows.
struct HintSight {
  bool attached = false;  // a strip in a game window
  TableSight table = TableSight::kWaiting;
  // The own hand has read out of the client's order in enough deals under the learned names
  // (tracking/hand_order_check.h): some names are wrong.
  bool names_doubtful = false;
  friend bool operator==(const HintSight&, const HintSight&) = default;
};

inline constexpr const char* kWaitingForDealHint = "已连接，等待发牌";
inline constexpr const char* kTableNotFoundHint = "找不到牌桌：这个游戏窗口的布局与 Vantrel 不符";
inline constexpr const char* kNamesDoubtfulHint = "牌面可能认错了：右键图标 → 查看已学牌面…";

// The state's text, the first part of the hint; empty when the state needs no word. By
// precedence: not attached says nothing yet; attached, the table not found for the whole wait;
// then attached and the table not found yet; then, over a found table, names in doubt; else a
// found table says nothing.
std::string HintStateText(const HintSight& sight);

// "Vantrel" when no part has anything to say (the empty ones are left out), else "Vantrel：" and
// the parts in order, joined by "；". When that is longer than the limit, the longest part is
// shortened, ending in "…", until the whole fits; a character is never cut in half. UTF-8 in and
// out.
std::string ComposeTrayHint(const std::vector<std::string>& parts);

// The length of UTF-8 `text` in UTF-16 units.
std::size_t Utf16Length(const std::string& text);

}  // namespace vantrel
