// The few drawing operations the table painter needs on top of the bitmap layer: blending a
// colour or a text coverage mask over what lies below, filled shapes with soft edges, gradients,
// a turned copy of a picture. None of them ever leaves exact black behind: black is reserved for
// card outlines and the game's markers, which the painter draws on purpose.
#pragma once

#include "graphics/bitmap.h"

namespace vantrel::sim {

// `ink` over `under` with coverage `alpha` (0 none .. 255 full). A result that would come out
// exactly black is lifted to RGB(1, 1, 1).
Colour Mix(Colour under, Colour ink, int alpha);

// A coverage mask (its blue channel, as the table pictures hold text) painted in `ink`, its
// top-left corner at `at`.
void BlendMask(Bitmap& dst, const Bitmap& mask, Point at, Colour ink, int opacity = 255);
void BlendRect(Bitmap& dst, const Rect& r, Colour ink, int alpha);
// A rectangle with corners rounded to `radius`, its edge softened over one pixel.
void FillRoundRect(Bitmap& dst, const Rect& r, double radius, Colour ink, int alpha = 255);
// A ring between two radii around (cx, cy); inner 0 gives a disc.
void FillRing(Bitmap& dst, double cx, double cy, double inner, double outer, Colour ink,
              int alpha = 255);
void FillVerticalGradient(Bitmap& dst, const Rect& r, Colour top, Colour bottom);
// A soft shadow of the rectangle, cast `offset` pixels right and down. Only what falls outside
// the rectangle is painted: the caller covers the rectangle itself.
void CastShadow(Bitmap& dst, const Rect& r, int offset);

// `src` turned a quarter turn clockwise.
Bitmap TurnClockwise(const Bitmap& src);
Bitmap Crop(const Bitmap& src, const Rect& r);

}  // namespace vantrel::sim
