// The overlay's own pictures: the background tile, the logo stamped into the game window, the
// three row labels and the exit button.
#pragma once

#include <string_view>

#include "graphics/bitmap.h"
#include "tools/picgen/fonts.h"

namespace vantrel::picgen {

Bitmap DrawBackgroundTile();  // 126 x 135
Bitmap DrawLogo();            // 17 x 17, black only at its centre (8, 8)
Bitmap DrawLabel(const Fonts& fonts, std::u32string_view text, Colour ink);  // 45 x 24
Bitmap DrawExitButton(const Fonts& fonts);                                   // 158 x 27

constexpr Colour kLabelGreen = Rgb(150, 232, 150);
constexpr Colour kLabelWhite = Rgb(236, 240, 232);

}  // namespace vantrel::picgen
