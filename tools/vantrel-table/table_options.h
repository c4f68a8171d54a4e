// The command line of vantrel-table.exe, the stand-in game:
//   --seed N     the seed of the deals (default 1)
//   --deals N    how many deals to play after the opening table (default 3)
//   --pace MS    milliseconds between two frames when playing in real time (default 800)
//   --step       no real time: a frame advances only on the step message (table_messages.h)
//   --x X --y Y  the window's outer top-left corner on the screen (default 40, 40)
//   --caption T  the window's caption (default "斗地主"), for a window that is not the game
//   --art A      the card art, classic (default), second or third
//   --help, --version
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "resources/table_pictures.h"

namespace vantrel::table {

struct TableOptions {
  std::uint64_t seed = 1;
  int deals = 3;
  int pace_ms = 800;
  bool step = false;
  int x = 40;
  int y = 40;
  std::wstring caption = L"\u6597\u5730\u4E3B";
  CardArt art = CardArt::kClassic;
  bool help = false;
  bool version = false;
};

// The options, or none with `error` naming the fault.
std::optional<TableOptions> ParseTableOptions(const std::vector<std::wstring>& args,
                                              std::wstring& error);

inline constexpr const wchar_t* kTableUsage =
    L"usage: vantrel-table [--seed N] [--deals N] [--pace MS] [--step] [--x X] [--y Y] "
    L"[--caption TEXT] [--art classic|second|third] [--help] [--version]\n";

}  // namespace vantrel::table
