// The texts of the tray icon's balloons, UTF-8: what the program says once, at a moment, where the
// hint (shell/tray_hint.h) says what holds all the while.
#pragma once

#include <cstddef>
#include <string>

namespace vantrel {

inline constexpr const char* kStartedTitle = "Vantrel";
// At each start: a new icon may land in the overflow (Windows 11 puts it there).
inline constexpr const char* kStartedText = "Vantrel 已启动：图标在任务栏右下角，可能在 ^ 里";
inline constexpr const char* kAlreadyRunningText = "Vantrel 已在运行。";
// A game window refused the strip; the text is the hint's state for it.
inline constexpr const char* kRefusedTitle = "记牌器无法显示";
inline constexpr const char* kTableNotFoundTitle = "找不到牌桌";
inline constexpr const char* kTableNotFoundText = "这个游戏窗口的布局与 Vantrel 不符。";
inline constexpr const char* kTableSavedTitle = "牌桌图片已保存";
inline constexpr const char* kTableNotSavedTitle = "无法保存牌桌图片";
inline constexpr const char* kStripSavedTitle = "牌面已保存";

// Once per run, after a deal that showed cards the bank does not know; a click on it opens the
// teaching window.
std::string UnknownCardsTitle(std::size_t cards);
inline constexpr const char* kUnknownCardsText =
    "右键图标，选“学习牌面…”教 Vantrel 认这些牌；点这里也可以。";

}  // namespace vantrel
