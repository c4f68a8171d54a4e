// The sheet is drawn with our own bitmap and canvas and a digit font of 3 x 5 pixels kept here,
// drawn twice the size: the program carries no font, and the sheet needs only numbers and "?".
#include "tools/vantrel/learn_sheet.h"

#include <algorithm>
#include <string>

#include "graphics/canvas.h"
#include "recognition/fingerprint.h"
#include "recognition/poke_table.h"

namespace vantrel::cli {
namespace {

constexpr int kScale = 4;
constexpr int kColumns = 10;
constexpr int kTileWidth = kCellWidth * kScale + 16;
constexpr int kTileHeight = kCellHeight * kScale + 70;
constexpr int kFaceWidth = 25;
constexpr int kFaceHeight = 35;
constexpr int kGlyphScale = 2;
constexpr Colour kPaper = Rgb(225, 225, 225);
constexpr Colour kInk = kBlack;
constexpr Colour kRed = Rgb(210, 0, 0);

// Rows of 3 bits, the leftmost the most significant, for '0'..'9' and then '?'.
constexpr unsigned char kGlyphs[11][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7},
    {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2},
    {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}, {7, 1, 3, 0, 2},
};

void FillRect(Bitmap& target, const Rect& r, Colour c) {
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) target.SetPixel(x, y, c);
  }
}

// Digits and '?' from (x, y); returns the width drawn.
int DrawText(Bitmap& target, int x, int y, const std::string& text, Colour c) {
  const int advance = 4 * kGlyphScale;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int glyph = text[i] == '?' ? 10 : text[i] - '0';
    if (glyph < 0 || glyph > 10) continue;
    for (int row = 0; row < 5; ++row) {
      for (int col = 0; col < 3; ++col) {
        if (kGlyphs[glyph][row] & (4 >> col)) {
          const int px = x + static_cast<int>(i) * advance + col * kGlyphScale;
          const int py = y + row * kGlyphScale;
          FillRect(target, {px, py, px + kGlyphScale, py + kGlyphScale}, c);
        }
      }
    }
  }
  return static_cast<int>(text.size()) * advance - kGlyphScale;
}

void Frame(Bitmap& target, const Rect& r, int thickness, Colour c) {
  Pen pen(target);
  pen.SetColour(c);
  for (int t = 1; t <= thickness; ++t) {
    const Rect o{r.Left - t, r.Top - t, r.Right + t - 1, r.Bottom + t - 1};
    pen.MoveTo({o.Left, o.Top});
    pen.LineTo({o.Right, o.Top});
    pen.LineTo({o.Right, o.Bottom});
    pen.LineTo({o.Left, o.Bottom});
    pen.LineTo({o.Left, o.Top});
  }
}

}  // namespace

Bitmap DrawContactSheet(const std::vector<SheetEntry>& entries, const Bitmap& faces) {
  const int count = static_cast<int>(entries.size());
  const int columns = std::clamp(count, 1, kColumns);
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  Bitmap sheet(columns * kTileWidth, rows * kTileHeight, kPaper);
  for (int i = 0; i < count; ++i) {
    const SheetEntry& e = entries[i];
    const int left = (i % kColumns) * kTileWidth + 8;
    const int top = (i / kColumns) * kTileHeight + 8;
    for (int y = 0; y < kCellHeight * kScale; ++y) {
      for (int x = 0; x < kCellWidth * kScale; ++x) {
        sheet.SetPixel(left + x, top + y, e.cell->Pixel(x / kScale, y / kScale));
      }
    }
    const Rect cell_area{left, top, left + kCellWidth * kScale, top + kCellHeight * kScale};
    const bool known = e.card >= 0 && e.card < kCardCount;
    Frame(sheet, cell_area, known ? 1 : 3, known ? Rgb(120, 120, 120) : kRed);
    const int text_top = cell_area.Bottom + 6;
    DrawText(sheet, left, text_top, std::to_string(e.number), kInk);
    const int label_top = text_top + 5 * kGlyphScale + 4;
    if (known) {
      CopyRect(sheet, {left, label_top}, faces,
               {kFaceWidth * e.card, 0, kFaceWidth * (e.card + 1), kFaceHeight});
      DrawText(sheet, left + kFaceWidth + 6, label_top + 12, CardCode(e.card), kInk);
    } else {
      DrawText(sheet, left, label_top + 12, "??", kRed);
    }
  }
  return sheet;
}

}  // namespace vantrel::cli
