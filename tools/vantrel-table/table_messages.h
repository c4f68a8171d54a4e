// The private messages through which a test drives vantrel-table.exe step by step: posted (or
// sent, for the queries) to the table window, whose class is kTableWindowClass. Values only, so
// any program can include this without windows.h.
#pragma once

#include "win32/win32_game_caption.h"

namespace vantrel::table {

inline constexpr const wchar_t* kTableWindowClass = L"VantrelTable";
inline constexpr const wchar_t* kGameCaption = vantrel::kGameCaption;
// What the caption becomes while the table hides from a search for the game: one character more.
inline constexpr const wchar_t* kHiddenCaption = L"\u6597\u5730\u4E3B ";

inline constexpr unsigned kWmApp = 0x8000;
// Shows the next frame (nothing after the last) and repaints the whole client area.
inline constexpr unsigned kStepMessage = kWmApp + 0x10;
// Repaints the whole client area with the frame it shows.
inline constexpr unsigned kRepaintMessage = kWmApp + 0x11;
// wParam 1: the caption becomes kHiddenCaption; 0: the caption it started with.
inline constexpr unsigned kHideCaptionMessage = kWmApp + 0x12;
// Sent: returns the index of the frame shown, and the number of frames.
inline constexpr unsigned kFrameIndexMessage = kWmApp + 0x13;
inline constexpr unsigned kFrameCountMessage = kWmApp + 0x14;
// Sent: returns how many paints of the client area have been completed.
inline constexpr unsigned kPaintCountMessage = kWmApp + 0x15;

}  // namespace vantrel::table
