// The picture strips made of cards: the simulated game's full-size cards, the template strip cut
// from their corners, and the overlay's strip of small faces.
#pragma once

#include "graphics/bmp_file.h"
#include "resources/table_pictures.h"
#include "tools/picgen/fonts.h"

namespace vantrel::picgen {

// 54 faces of `art` in card index order, then the back (the same in both arts); kCardWidth x
// kCardHeight each.
Bitmap DrawCardStrip(const Fonts& fonts, CardArt art);

// Cell k (20 x 30 at x = 20k) is the top-left corner of face k of `cards`, pixel for pixel, as an
// 8-bit picture whose 256-entry palette has white as its last entry and nowhere else. Throws
// std::runtime_error if the corners hold more than 255 colours other than white.
PalettedImage CutTemplateStrip(const Bitmap& cards);

// 56 cells of 25 x 35: the small faces 0..53, the back, and the empty cell.
Bitmap DrawFaceStrip(const Fonts& fonts);

}  // namespace vantrel::picgen
