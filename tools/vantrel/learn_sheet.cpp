// The sheet is drawn with our own bitmap and canvas and a font of 3 x 5 pixels kept here, drawn
// twice the size: the program carries no font, and the sheet needs only numbers, "?", "+" and
// what card names are made of (ranks, suits' letters, "x", "王").
#include "tools/vantrel/learn_sheet.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "graphics/canvas.h"
#include "recognition/card_names.h"
#include "recognition/fingerprint.h"
#include "recognition/poke_table.h"

namespace vantrel::cli {
namespace {

// Each pixel of a cell is drawn as a kScale by kScale block.
constexpr int kScale = 4;
constexpr int kColumns = 10;
constexpr int kGap = 6;
// A tile holds the cell and its two-colour copy at kScale, with kGap between them and 16 pixels of
// margin; drawing starts 8 pixels in.
constexpr int kTileWidth = 2 * kCellWidth * kScale + kGap + 16;
// Below the enlarged cell, the tile leaves room for the number row and the face or label row.
constexpr int kTileHeight = kCellHeight * kScale + 70;
constexpr int kFaceWidth = 25;
constexpr int kFaceHeight = 35;
constexpr int kGlyphScale = 2;
constexpr Colour kPaper = Rgb(225, 225, 225);
constexpr Colour kInk = kBlack;
constexpr Colour kRed = Rgb(210, 0, 0);
constexpr Colour kOrange = Rgb(240, 140, 0);
constexpr Colour kBlue = Rgb(0, 80, 200);

// The characters drawn, 'W' standing for "王", each as rows of 3 bits, the leftmost the most
// significant.
constexpr char kGlyphChars[] = "0123456789?+AKQJSHDCBxW";
constexpr unsigned char kGlyphs[][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 2, 2, 2}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
    {7, 1, 3, 0, 2}, {0, 2, 7, 2, 0}, {2, 5, 7, 5, 5}, {5, 5, 6, 5, 5}, {2, 5, 5, 6, 3},
    {1, 1, 1, 5, 2}, {3, 4, 2, 1, 6}, {5, 5, 7, 5, 5}, {6, 5, 5, 5, 6}, {3, 4, 4, 4, 3},
    {6, 5, 6, 5, 6}, {0, 5, 2, 5, 0}, {7, 2, 7, 2, 7},
};
// A character's position in kGlyphChars selects its row of kGlyphs, so the two must have the same
// length; the -1 drops the string's terminator.
static_assert(sizeof kGlyphs / sizeof kGlyphs[0] == sizeof kGlyphChars - 1);

// The rectangle is half-open: Right and Bottom are not filled.
void FillRect(Bitmap& target, const Rect& r, Colour c) {
  for (int y = r.Top; y < r.Bottom; ++y) {
    for (int x = r.Left; x < r.Right; ++x) target.SetPixel(x, y, c);
  }
}

// The text from (x, y), in the characters of kGlyphChars and "王"; returns the width drawn.
int DrawText(Bitmap& target, int x, int y, std::string_view shown, Colour c) {
  constexpr std::string_view kKing = "王";
  std::string text;
  for (std::size_t at = 0; at < shown.size(); ++at) {
    // "王" spans several bytes and is drawn as the single glyph 'W'; `at` skips its remaining
    // bytes.
    const bool king = shown.substr(at).starts_with(kKing);
    text += king ? 'W' : shown[at];
    if (king) at += kKing.size() - 1;
  }
  // Each glyph is 3 columns plus 1 column of space, times kGlyphScale, so glyphs start 8 pixels
  // apart.
  const int advance = 4 * kGlyphScale;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // strchr would match '\0' with the terminator, so a NUL is skipped here. An unknown character
    // draws nothing but still takes up its advance.
    const char* found = text[i] ? std::strchr(kGlyphChars, text[i]) : nullptr;
    if (!found) continue;
    const auto glyph = found - kGlyphChars;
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
  // The space after the last glyph is not counted, so "12" gives 2 * 8 - 2 = 14 pixels.
  return static_cast<int>(text.size()) * advance - kGlyphScale;
}

void Frame(Bitmap& target, const Rect& r, int thickness, Colour c) {
  Pen pen(target);
  pen.SetColour(c);
  for (int t = 1; t <= thickness; ++t) {
    // Ring t lies t pixels outside r, and Right and Bottom are exclusive, so the first ring sits
    // just outside the cell pixels and never covers them.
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
  // Tiles run at most kColumns per row. An empty list still yields a sheet one tile in size, and
  // 23 entries give 10 columns and 3 rows.
  const int columns = std::clamp(count, 1, kColumns);
  const int rows = std::max(1, (count + kColumns - 1) / kColumns);
  Bitmap sheet(columns * kTileWidth, rows * kTileHeight, kPaper);
  for (int i = 0; i < count; ++i) {
    const SheetEntry& e = entries[i];
    const int left = (i % kColumns) * kTileWidth + 8;
    const int top = (i / kColumns) * kTileHeight + 8;
    const int two_left = left + kCellWidth * kScale + kGap;
    for (int y = 0; y < kCellHeight * kScale; ++y) {
      for (int x = 0; x < kCellWidth * kScale; ++x) {
        // Each sheet pixel takes its colour from the cell pixel it falls in, so `cell` must be
        // non-null and at least kCellWidth by kCellHeight.
        const Colour c = e.cell->Pixel(x / kScale, y / kScale);
        sheet.SetPixel(left + x, top + y, c);
        sheet.SetPixel(two_left + x, top + y, TwoColour(c));
      }
    }
    const Rect cell_area{left, top, two_left + kCellWidth * kScale, top + kCellHeight * kScale};
    const bool known = e.card >= 0 && e.card < kCardCount;
    // The proposal's last character is dropped before parsing. When the rest does not parse, the
    // proposal is drawn as text only, in the third branch below.
    const int proposed =
        e.proposal.empty() ? -1 : ParseCardName(e.proposal.substr(0, e.proposal.size() - 1));
    // An alike corner is orange even when labelled, a known one grey, one with no proposal red,
    // and one with a proposal blue. Only a known corner that is not alike gets the thin frame.
    const Colour frame = e.alike              ? kOrange
                         : known              ? Rgb(120, 120, 120)
                         : e.proposal.empty() ? kRed
                                              : kBlue;
    Frame(sheet, cell_area, known && !e.alike ? 1 : 3, frame);
    const int text_top = cell_area.Bottom + 6;
    const int number_width = DrawText(sheet, left, text_top, std::to_string(e.number), kInk);
    if (e.alike) DrawText(sheet, left + number_width + 12, text_top, "2+", kOrange);
    // Labels start below the number row: the glyph's 5 rows at kGlyphScale, plus 4 pixels.
    const int label_top = text_top + 5 * kGlyphScale + 4;
    if (known) {
      // The card's face is the card-th 25 by 35 slice of the strip.
      CopyRect(sheet, {left, label_top}, faces,
               {kFaceWidth * e.card, 0, kFaceWidth * (e.card + 1), kFaceHeight});
      DrawText(sheet, left + kFaceWidth + 6, label_top + 12, CardCode(e.card), kInk);
    } else if (proposed >= 0) {
      CopyRect(sheet, {left, label_top}, faces,
               {kFaceWidth * proposed, 0, kFaceWidth * (proposed + 1), kFaceHeight});
      DrawText(sheet, left + kFaceWidth + 6, label_top + 12, e.proposal, kBlue);
    } else if (!e.proposal.empty()) {
      DrawText(sheet, left, label_top + 12, e.proposal, kBlue);
    } else {
      DrawText(sheet, left, label_top + 12, "??", kRed);
    }
  }
  return sheet;
}

}  // namespace vantrel::cli
