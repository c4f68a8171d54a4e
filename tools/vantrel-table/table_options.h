// The command line of vantrel-table.exe, the stand-in game; kTableHelp says what each option does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "resources/table_pictures.h"
#include "win32/win32_game_caption.h"

namespace vantrel::table {

// The frame a game was made for: TOP rows above its client area, LEFT columns left of it.
struct FrameCorner {
  int top = 0;
  int left = 0;
};

struct TableOptions {
  std::uint64_t seed = 1;
  int deals = 3;
  int pace_ms = 800;
  bool step = false;
  int x = 40;
  int y = 40;
  std::wstring caption = vantrel::kGameCaption;
  CardArt art = CardArt::kClassic;
  // The caption set from the GBK bytes of "斗地主" with SetWindowTextA, as a game built for the
  // ANSI code page sets it.
  bool ansi_caption = false;
  // The window without WS_CLIPCHILDREN, painting its whole client area straight into the window
  // at every change, over any child window in it, as a game's own drawing loop does.
  bool clip_children = true;
  // The table painted in the client area as for this frame, whatever the window's own: outer
  // coordinates are then right only when the two frames are the same.
  std::optional<FrameCorner> paint_for_frame;
  // A menu bar under the caption, as a game with a menu has.
  bool menu_bar = false;
  // Rows of frame added above the client area (WM_NCCALCSIZE), as a game that draws a bar of
  // its own there has: its client area starts that much lower.
  int taller_frame = 0;
  bool help = false;
  bool version = false;
};

// The options, or none with `error` naming the fault.
std::optional<TableOptions> ParseTableOptions(const std::vector<std::wstring>& args,
                                              std::wstring& error);

inline constexpr const wchar_t* kTableUsage =
    L"usage: vantrel-table [--seed N] [--deals N] [--pace MS] [--step] [--x X] [--y Y] "
    L"[--caption TEXT | --ansi-caption] [--art classic|second|third] [--no-clip-children] "
    L"[--paint-for-frame TOP,LEFT] [--menu-bar] [--taller-frame ROWS] [--help] [--version]\n";

// The usage line, then a line for each option.
inline constexpr const wchar_t* kTableHelp =
    L"The stand-in game: a window captioned \u6597\u5730\u4E3B, 1000 pixels wide, that plays "
    L"seeded deals of the simulated game.\n"
    L"usage: vantrel-table [OPTIONS]\n"
    L"\n"
    L"options:\n"
    L"  --seed N                  seed of the deals, 0 .. 2^62 (default 1)\n"
    L"  --deals N                 deals to play after the empty table, 0 .. 1000 (default 3)\n"
    L"  --pace MS                 milliseconds between two frames in real time, 10 .. 60000 "
    L"(default 800)\n"
    L"  --step                    no real time: the next frame only on the step message\n"
    L"  --x X, --y Y              the window's outer top-left corner on the screen (default 40, "
    L"40)\n"
    L"  --caption TEXT            the window's caption (default \u6597\u5730\u4E3B), for a "
    L"window that is not the game\n"
    L"  --ansi-caption            the caption \u6597\u5730\u4E3B set from its GBK bytes with "
    L"SetWindowTextA, as a game built for the ANSI code page sets it\n"
    L"  --art A                   the card art: classic (default), second or third\n"
    L"  --no-clip-children        no WS_CLIPCHILDREN: every change painted straight over the "
    L"whole client area, any child window in it included\n"
    L"  --paint-for-frame TOP,LEFT\n"
    L"                            the table painted as for a frame of TOP rows above and LEFT "
    L"columns left of the client area, whatever the window's own frame; a frame the window "
    L"cannot show the table for is refused with the range it can\n"
    L"  --menu-bar                a menu bar under the caption, as a game with a menu has\n"
    L"  --taller-frame ROWS       ROWS more rows of frame above the client area, 0 .. 100, as a "
    L"game that draws a bar of its own there has\n"
    L"  --help                    print this help and exit\n"
    L"  --version                 print the version and exit\n";

}  // namespace vantrel::table
