// The drawing operations the overlay surface needs beyond copying rectangles: a fill with a tiled
// picture, and 1-pixel lines that draw their start point and stop one pixel short of their end.
#pragma once

#include "graphics/bitmap.h"

namespace vantrel {

// Fills `area` of `dst` with `tile` repeated from dst's origin (0, 0), every tile width columns
// and tile height rows, as a Windows pattern brush does. An empty tile leaves `dst` unchanged.
void FillTiled(Bitmap& dst, const Rect& area, const Bitmap& tile);

// A pen-and-position line drawer over one bitmap, as a Windows canvas has it.
class Pen {
 public:
  explicit Pen(Bitmap& target) : target_(&target) {}

  void SetColour(Colour c) { colour_ = c; }
  Colour GetColour() const { return colour_; }
  void MoveTo(Point p) { position_ = p; }
  // Draws from the current position to `p`, the start pixel included and `p` itself not, then
  // moves the position to `p`. Pixels outside the bitmap are skipped. Any two points of the int
  // plane may be joined, without overflow; a line along a row or a column costs what its part
  // inside the bitmap costs, a slanted one a step per pixel of its longer side until it leaves
  // the bitmap for good.
  void LineTo(Point p);

 private:
  Bitmap* target_;
  Colour colour_ = kBlack;
  Point position_;
};

}  // namespace vantrel
