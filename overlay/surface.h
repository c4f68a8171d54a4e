// The overlay's drawing surface: a bitmap as wide as the primary screen and 339 rows high, with
// the background tile as its brush pattern and a 1-pixel pen. The renderer draws cells and marks
// on it; ClearSurface tiles it and draws the white separator line. Whatever is drawn stays until
// drawn over or cleared.
//
// The Win32 overlay shows Picture() at overlay (0, 1) (see overlay/overlay_picture.h). Every
// drawing operation bumps Revision(), so the window can compare it after a step and invalidate
// itself when it changed.
#pragma once

#include <cstdint>

#include "graphics/bitmap.h"
#include "graphics/canvas.h"

namespace vantrel {

inline constexpr int kSurfaceHeight = 339;
inline constexpr int kTileWidth = 126;
inline constexpr int kTileHeight = 135;
// The separator: row 49 from column 10 up to, not including, W - 10.
inline constexpr int kSeparatorRow = 49;
inline constexpr int kSeparatorInset = 10;

class Surface {
 public:
  // The set-up: a surface screen_width x 339 and TileBitmap, a 126 x 135 copy of the tile
  // picture (imgBG). What the surface holds before the first ClearSurface is not relied on.
  Surface(int screen_width, const Bitmap& tile_picture);
  // The pen refers to the surface bitmap, so the surface stays where it was made.
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  // Fills the whole surface with the tile from origin (0, 0), then draws the separator in white
  // for a game window w pixels wide. The pen stays white.
  void ClearSurface(int w);

  // A plain copy of `from` of `src` onto the surface at `at`.
  void CopyIn(Point at, const Bitmap& src, const Rect& from);
  void SetPenColour(Colour c) { pen_.SetColour(c); }
  Colour PenColour() const { return pen_.GetColour(); }
  void MoveTo(Point p) { pen_.MoveTo(p); }
  // Draws from the pen position to p, the start included and p not.
  void LineTo(Point p);

  const Bitmap& Picture() const { return picture_; }
  const Bitmap& TileBitmap() const { return tile_; }
  int Width() const { return picture_.Width(); }
  std::uint64_t Revision() const { return revision_; }

 private:
  Bitmap picture_;
  Bitmap tile_;
  Pen pen_;
  std::uint64_t revision_ = 0;
};

}  // namespace vantrel
