// The overlay's pictures. Textures come from a seeded generator, so every run draws the same.
#include "tools/picgen/overlay_art.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "tools/picgen/card_art.h"
#include "tools/picgen/prng.h"

namespace vantrel::picgen {

Bitmap DrawBackgroundTile() {
  // Mostly the plain overlay green, with a sparse grain of two slightly lighter shades of it.
  Bitmap tile(126, 135, kOverlayGreen);
  const Colour light = Rgb(73, 81, 73);
  const Colour lighter = Rgb(77, 86, 77);
  Prng prng(0x7A11E5);
  for (int y = 0; y < tile.Height(); ++y)
    for (int x = 0; x < tile.Width(); ++x) {
      const int roll = prng.Below(100);
      if (roll < 9)
        tile.SetPixel(x, y, light);
      else if (roll < 11)
        tile.SetPixel(x, y, lighter);
    }
  return tile;
}

Bitmap DrawLogo() {
  // Six round petals about a dark green heart, on grey; the heart's centre pixel is black.
  constexpr double kCentre = 8.5;
  const Colour petal = Rgb(52, 168, 72);
  const Colour heart = Rgb(24, 96, 36);
  Bitmap logo(17, 17, Rgb(169, 169, 169));
  auto petals = [](double x, double y) {
    for (int i = 0; i < 6; ++i) {
      const double a = i * std::numbers::pi / 3 + std::numbers::pi / 6;
      const double px = kCentre + 5.0 * std::cos(a);
      const double py = kCentre + 5.0 * std::sin(a);
      if ((x - px) * (x - px) + (y - py) * (y - py) <= 2.9 * 2.9) return true;
    }
    return false;
  };
  PaintBlended(logo, Rasterise(17, 17, 8, petals), 0, 0, petal);
  auto core = [](double x, double y) {
    return (x - kCentre) * (x - kCentre) + (y - kCentre) * (y - kCentre) <= 2.6 * 2.6;
  };
  PaintBlended(logo, Rasterise(17, 17, 8, core), 0, 0, heart);
  logo.SetPixel(8, 8, kBlack);
  return logo;
}

Bitmap DrawLabel(const Fonts& fonts, std::u32string_view text, Colour ink) {
  Bitmap label(45, 24, kOverlayGreen);
  TextStyle style;
  style.height = 16;
  const Coverage m = fonts.cjk.Render(text, style);
  PaintBlended(label, m, (45 - m.width) / 2, (24 - m.height) / 2, ink);
  return label;
}

Bitmap DrawExitButton(const Fonts& fonts) {
  Bitmap button(158, 27, kOverlayGreen);
  for (int x = 29; x < 158; ++x) button.SetPixel(x, 0, Rgb(195, 198, 195));
  for (int y = 0; y < 27; ++y) button.SetPixel(28, y, Rgb(138, 143, 138));

  // "Exit Monitor" in one-bit fixed-pitch glyphs, spaced to fill columns 48 to 145 exactly while
  // its ink stays 8 rows high (rows 11 to 18): the tallest such size, the narrowest pitch.
  constexpr int kLeft = 48, kRight = 145, kTop = 11, kBottom = 18;
  for (int quarter = 4 * 14; quarter >= 4 * 8; --quarter)
    for (int eighth = 8 * 7; eighth <= 8 * 10; ++eighth)
      for (int across = quarter * 3 / 2; across >= quarter; --across) {
        TextStyle style;
        style.height = quarter / 4.0;
        style.width = across / 4.0;
        style.mono = true;
        style.pitch = eighth / 8.0;
        const Coverage m = fonts.mono.Render(U"Exit Monitor", style);
        if (m.height != kBottom - kTop + 1 || m.width != kRight - kLeft + 1) continue;
        PaintBlended(button, m, kLeft, kTop, Rgb(79, 167, 79));
        return button;
      }
  throw std::runtime_error("no size of the fixed-pitch font fits the exit button's text box");
}

}  // namespace vantrel::picgen
