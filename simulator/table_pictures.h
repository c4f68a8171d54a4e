// The simulated game's own pictures, compiled into the simulator only (never into Vantrel.exe):
// the full-size cards and the felt.
#pragma once

#include "graphics/bitmap.h"

namespace vantrel {

inline constexpr int kCardWidth = 77;   // as the row reader measures a card: edge to edge + 1
inline constexpr int kCardHeight = 96;

struct TablePictures {
  // 55 cards side by side, kCardWidth x kCardHeight each: face k at x = kCardWidth * k for
  // k = 0..53 in card index order, the back at x = kCardWidth * 54.
  Bitmap cards;
  Bitmap felt;  // a tile the table is filled with
};

TablePictures LoadTablePictures();

}  // namespace vantrel
