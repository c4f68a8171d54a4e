// Surface set-up, clearing and the drawing operations, each counted as a change of the picture.
#include "overlay/surface.h"

namespace vantrel {

Surface::Surface(int screen_width, const Bitmap& tile_picture)
    : picture_(screen_width, kSurfaceHeight), tile_(kTileWidth, kTileHeight), pen_(picture_) {
  CopyRect(tile_, {0, 0}, tile_picture, Rect{0, 0, kTileWidth, kTileHeight});
}

void Surface::ClearSurface(int w) {
  FillTiled(picture_, Rect{0, 0, picture_.Width(), kSurfaceHeight}, tile_);
  ++revision_;
  SetPenColour(kWhite);
  MoveTo({kSeparatorInset, kSeparatorRow});
  LineTo({w - kSeparatorInset, kSeparatorRow});
}

void Surface::CopyIn(Point at, const Bitmap& src, const Rect& from) {
  CopyRect(picture_, at, src, from);
  ++revision_;
}

void Surface::LineTo(Point p) {
  pen_.LineTo(p);
  ++revision_;
}

}  // namespace vantrel
