// Where the overlay's rows lie on its drawing surface: three rows of 25 x 35 card cells, position
// p of a row at x = 50 + 25p - the unseen row at y 14, the left opponent's at y 55 and the right
// opponent's at y 90 - and the marks under the unseen row's bombs and rockets. The tracker draws
// the opponents' backs here and the renderer everything else, so both place cells by these.
#pragma once

#include "graphics/geometry.h"

namespace vantrel {

inline constexpr int kFaceCellWidth = 25;
inline constexpr int kFaceCellHeight = 35;
inline constexpr int kRowLeft = 50;
inline constexpr int kUnseenRowTop = 14;
inline constexpr int kLeftRowTop = 55;
inline constexpr int kRightRowTop = 90;

// The left edge of position p of a row.
constexpr int CellX(int position) {
  return kRowLeft + kFaceCellWidth * position;
}

// The landlord opponent's bottom cards stand at positions 21..23 of that opponent's row.
inline constexpr int kFirstBottomPosition = 21;

// A mark over positions first..last of the unseen row: a yellow line on row 47 and a black one
// on row 48, each drawn from `from` up to, not including, `to`. Both run on past the last cell;
// the cells drawn after the mark paint over that.
struct MarkLine {
  Point from;
  Point to;
};
inline constexpr int kMarkYellowRow = 47;
inline constexpr int kMarkBlackRow = 48;
// The columns at which the lines start and end for a mark whose positions are 0 (first) and 0
// (last); each further position moves them one cell to the right.
inline constexpr int kMarkYellowStart = kRowLeft;
inline constexpr int kMarkYellowEnd = 198;
inline constexpr int kMarkBlackStart = 178;
inline constexpr int kMarkBlackEnd = 199;

constexpr MarkLine YellowMarkLine(int first, int last) {
  return {{kMarkYellowStart + kFaceCellWidth * first, kMarkYellowRow},
          {kMarkYellowEnd + kFaceCellWidth * last, kMarkYellowRow}};
}
constexpr MarkLine BlackMarkLine(int first, int last) {
  return {{kMarkBlackStart + kFaceCellWidth * first, kMarkBlackRow},
          {kMarkBlackEnd + kFaceCellWidth * last, kMarkBlackRow}};
}

}  // namespace vantrel
