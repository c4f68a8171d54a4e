// The playing cards, drawn once at full size for the simulated game (kCardWidth x kCardHeight)
// and once small for the overlay's face strip (a 23 x 33 card in a 25 x 35 cell). The full-size
// corners are what the template strip is cut from, so everything drawn there keeps to the rules
// of the row reader and the two-colour fingerprint: the outline is the only exact black, glyphs
// are drawn in a few tones per ink (see InkTones), and rows 27 to 29 of the corner are paper.
// The third art is drawn as real card art is: anti-aliased glyphs blended into a cream face
// that holds no pure white, so that every corner of it reduces to black under the two-colour
// rule and only colour tells its cards apart.
#pragma once

#include "graphics/bitmap.h"
#include "resources/table_pictures.h"
#include "tools/picgen/fonts.h"

namespace vantrel::picgen {

// The near-white paper tone that edges glyphs and fills the card's body below the corner index.
constexpr Colour kPaper = Rgb(255, 251, 240);
constexpr Colour kRedInk = Rgb(204, 24, 40);
constexpr Colour kDarkInk = Rgb(30, 30, 42);
// The second art's inks: a crimson leaning to purple, a navy.
constexpr Colour kSecondRedInk = Rgb(176, 20, 92);
constexpr Colour kSecondDarkInk = Rgb(16, 36, 84);
// The third art's cream face, the whole card inside the outline, and its inks.
constexpr Colour kThirdFace = Rgb(246, 239, 222);
constexpr Colour kThirdRedInk = Rgb(206, 44, 32);
constexpr Colour kThirdDarkInk = Rgb(26, 28, 34);
// Background of the overlay, and of the face strip around its small cards.
constexpr Colour kOverlayGreen = Rgb(69, 77, 69);

Bitmap DrawCardFace(const Fonts& fonts, CardArt art, int index,  // index 0..53
                    ArtVariant variant = ArtVariant::kAsDrawn);
// The corner indices of the 54 faces of the art's variant, drawn without the faces' middles: cell
// k (kTopLeftIndex's size at x = 20k) holds face k's top-left index in rows 0 to 29 and its
// bottom-right one in rows 30 to 59.
Bitmap DrawCornerIndices(const Fonts& fonts, CardArt art, ArtVariant variant);
Bitmap DrawCardBack();
Bitmap DrawSmallFace(const Fonts& fonts, int index);  // a whole 25 x 35 cell
Bitmap DrawSmallBack();

}  // namespace vantrel::picgen
