// Stand-in program pictures, drawn here in a few lines each.
#include "tests/tracking/test_pictures.h"

namespace vantrel::testing {
namespace {

void FillRect(Bitmap& b, int x0, int y0, int x1, int y1, Colour c) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) b.SetPixel(x, y, c);
  }
}

// Template cell k: black outline along row 0 and column 0, one fixed glyph pixel, and k's six
// bits as 2 x 2 black squares, so every cell has its own fingerprint.
Bitmap TemplateStrip() {
  Bitmap strip(20 * 54, 30, kWhite);
  for (int k = 0; k < 54; ++k) {
    const int x0 = 20 * k;
    FillRect(strip, x0, 0, x0 + 20, 1, kBlack);
    FillRect(strip, x0, 0, x0 + 1, 30, kBlack);
    strip.SetPixel(x0 + 3, 12, kBlack);
    for (int bit = 0; bit < 6; ++bit) {
      if (k & (1 << bit)) FillRect(strip, x0 + 3 + 3 * bit, 5, x0 + 5 + 3 * bit, 7, kBlack);
    }
  }
  return strip;
}

// Face-strip cell k: the card within columns 0..22 and rows 0..32, in a colour of its own with a
// small diagonal so no two cells are alike; margins and cell 55 the background green.
Bitmap FaceStrip() {
  Bitmap strip(1400, 35, kBackgroundGreen);
  for (int k = 0; k < 55; ++k) {
    const int x0 = 25 * k;
    const Colour face = k == 54 ? Rgb(30, 40, 150) : Rgb(200, 4 * k, 255 - 4 * k);
    FillRect(strip, x0, 0, x0 + 23, 33, face);
    for (int d = 0; d < 20; ++d) strip.SetPixel(x0 + 1 + d, 2 + (d + k) % 30, Rgb(10, 20, 30));
  }
  return strip;
}

Bitmap Tile() {
  Bitmap tile(126, 135, kBackgroundGreen);
  for (int y = 0; y < 135; ++y) {
    for (int x = 0; x < 126; ++x) {
      if ((x * 7 + y * 3) % 11 == 0) tile.SetPixel(x, y, Rgb(74, 83, 74));
    }
  }
  return tile;
}

Bitmap Logo() {
  Bitmap logo(17, 17, Rgb(169, 169, 169));
  FillRect(logo, 4, 4, 13, 13, Rgb(40, 160, 60));
  logo.SetPixel(8, 8, kBlack);
  return logo;
}

Bitmap Label(Colour ink, int mark) {
  Bitmap label(45, 24, kBackgroundGreen);
  FillRect(label, 4 + mark, 6, 12 + 3 * mark, 18, ink);
  return label;
}

Bitmap ExitButton() {
  Bitmap button(158, 27, kBackgroundGreen);
  FillRect(button, 29, 0, 158, 1, Rgb(195, 198, 195));
  FillRect(button, 28, 0, 29, 27, Rgb(138, 143, 138));
  FillRect(button, 48, 11, 146, 19, Rgb(79, 167, 79));
  return button;
}

ProgramPictures Make() {
  ProgramPictures p;
  p.imgTemplet = TemplateStrip();
  p.imgPokeBmp = FaceStrip();
  p.imgBG = Tile();
  p.imgLogo = Logo();
  p.img1 = Label(Rgb(150, 230, 150), 1);
  p.img2 = Label(Rgb(240, 240, 235), 2);
  p.img3 = Label(Rgb(235, 240, 240), 3);
  p.imgBtnQuit = ExitButton();
  return p;
}

}  // namespace

const ProgramPictures& TestPictures() {
  static const ProgramPictures pictures = Make();
  return pictures;
}

}  // namespace vantrel::testing
