// Pixel checks for the surface tests: which face-strip cell a 25 x 35 block shows, whether an area
// shows only the background tile, and the colour runs along one row.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel::testing {

// Whether the block at (x, y) equals rows [row0, row1) of face-strip cell k.
inline bool ShowsCell(const Bitmap& surface, int x, int y, const Bitmap& strip, int k, int row0 = 0,
                      int row1 = 35) {
  for (int r = row0; r < row1; ++r) {
    for (int c = 0; c < 25; ++c) {
      if (surface.Pixel(x + c, y + r) != strip.Pixel(25 * k + c, r)) return false;
    }
  }
  return true;
}

// The cell (0..55) that the block at (x, y) shows over rows [row0, row1), or -1 for none.
inline int CellShown(const Bitmap& surface, int x, int y, const Bitmap& strip, int row0 = 0,
                     int row1 = 35) {
  for (int k = 0; k < 56; ++k) {
    if (ShowsCell(surface, x, y, strip, k, row0, row1)) return k;
  }
  return -1;
}

// Whether every pixel of `area` shows the tile laid from the origin.
inline ::testing::AssertionResult ShowsTile(const Bitmap& surface, const Rect& area,
                                            const Bitmap& tile) {
  for (int y = area.Top; y < area.Bottom; ++y) {
    for (int x = area.Left; x < area.Right; ++x) {
      if (surface.Pixel(x, y) != tile.Pixel(x % tile.Width(), y % tile.Height())) {
        return ::testing::AssertionFailure() << "not the tile at (" << x << ", " << y << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// A run of columns [from, to] of one colour; kTileColour stands for "the tile's pixel there".
inline constexpr Colour kTileColour = 0xFF000001;
struct Run {
  int from, to;
  Colour colour;
};

inline ::testing::AssertionResult RowHasRuns(const Bitmap& surface, int y, const Bitmap& tile,
                                             const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    for (int x = run.from; x <= run.to; ++x) {
      const Colour want =
          run.colour == kTileColour ? tile.Pixel(x % tile.Width(), y % tile.Height()) : run.colour;
      if (surface.Pixel(x, y) != want) {
        return ::testing::AssertionFailure()
               << "row " << y << " column " << x << ": " << std::hex << surface.Pixel(x, y)
               << " instead of " << want << " (run " << std::dec << run.from << ".." << run.to
               << ")";
      }
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace vantrel::testing
