// The row reader finds the row's outer edge columns on the middle row, climbs the first card's
// left edge to its top, and cuts one 20 x 30 corner every 20 pixels, following cards that stand
// 20 pixels higher or lower than their neighbour. Every test is one pixel of the capture; pixels
// outside it are never black.
//
// Each corner is fingerprinted straight from the capture: its BMP form is packed from the
// captured rows into one buffer that the whole row reuses, and looked up in the bank. The bytes
// are exactly those MatchCardCell fingerprints for a fresh cut of the corner (two-colour rule,
// white beyond the capture, pixel (0, 0) black; graphics/bmp_form.h for the layout), so the codes
// are the same, without a cell image, a copy of its pixels or an allocation per card. The rows
// are packed by the form's own row packer, the one WriteTwoColourBmp uses.
#include "recognition/card_row_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/bmp_form.h"
#include "recognition/crc32.h"

namespace vantrel {
namespace {

// The least distance from the last card's left edge to the row's right edge column.
constexpr int kLastCardReach = 76;
constexpr int kFanStep = 20;
constexpr int kRaise = 20;

// The BMP form of a 20 x 30 cell: a 62-byte header, then 30 rows of 4 bytes, bottom row first;
// 20 pixel bits to a row, leftmost first, white 1, and 12 bits of zero padding.
constexpr std::size_t kFormHeader = kTwoColourBmpHeader;
constexpr std::size_t kFormStride = TwoColourBmpStride(kCellWidth);
constexpr std::size_t kFormSize = kFormHeader + kFormStride * kCellHeight;

using CellForm = std::array<std::uint8_t, kFormSize>;

// The form of a white cell, from the writer MatchCardCell's fingerprints go through: its header
// is the header of every cell's form, and its pixel rows are what a row beyond the capture packs
// to. With it, the CRC register after those 62 bytes, which are the same for every cell, so that
// each cell's CRC only has its 120 bytes of pixel rows to fold in. Constants, made on first use.
struct WhiteCell {
  CellForm form{};
  std::uint32_t header_register = 0xFFFFFFFF;
};

const WhiteCell& White() {
  static const WhiteCell white = [] {
    Bitmap image(kCellWidth, kCellHeight, kWhite);
    image.ReduceToTwoColours();
    std::vector<std::uint8_t> bytes;
    WriteTwoColourBmp(image, bytes);
    WhiteCell w;
    std::copy_n(bytes.begin(), std::min(bytes.size(), kFormSize), w.form.begin());
    CrcUpdate(w.form.data(), kFormHeader, w.header_register);
    return w;
  }();
  return white;
}

// The card code of a match result, -1 or a card index: CardCode's texts, made once, since
// formatting a number is a good part of a card's cost once its fingerprint is cheap.
const std::string& CodeOf(int index) {
  static const std::array<std::string, kCardCount + 1> codes = [] {
    std::array<std::string, kCardCount + 1> c;
    for (int k = -1; k < kCardCount; ++k) c[k + 1] = CardCode(k);
    return c;
  }();
  return codes[index + 1];
}

// The capture of a region: the region's size for every rule of the walk, and its pixels, which
// are empty where the region is larger than a bitmap may be; then nothing in it is black.
class Capture {
 public:
  Capture(CaptureContext& context, const Rect& region)
      : width_(region.Width()), height_(region.Height()), pixels_(context.CaptureRegion(region)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  // Whether no pixel of it can be black: a region too large to capture, or an empty one.
  bool Blank() const { return pixels_.Empty(); }
  bool Black(int x, int y) const { return pixels_.Pixel(x, y) == kBlack; }

  // The two-colour fingerprint of the cell with its top-left corner at (x, y). `form` starts as
  // White().form; its pixel rows are overwritten.
  std::uint32_t CellFingerprint(int x, int y, CellForm& form) const {
    for (int r = 0; r < kCellHeight; ++r) {
      std::uint8_t* row = form.data() + kFormHeader + kFormStride * (kCellHeight - 1 - r);
      if (y + r < 0 || y + r >= pixels_.Height()) {
        std::copy_n(White().form.data() + kFormHeader, kFormStride, row);
      } else {
        Colour beyond[kCellWidth];
        PackTwoColourRow(CellRow(x, y + r, beyond), kCellWidth, row);
      }
    }
    // The cell's pixel (0, 0), the top row's first bit, is always black.
    form[kFormHeader + kFormStride * (kCellHeight - 1)] &= 0x7F;
    std::uint32_t reg = White().header_register;
    CrcUpdate(form.data() + kFormHeader, kFormSize - kFormHeader, reg);
    return ~reg;
  }

  // The colour fingerprint of the same cell (GetColourFingerprint's bytes).
  std::uint32_t CellColourFingerprint(int x, int y) const {
    static const std::array<Colour, kCellWidth> white_row = [] {
      std::array<Colour, kCellWidth> row;
      row.fill(kWhite);
      return row;
    }();
    Colour beyond[kCellHeight][kCellWidth];
    std::array<const Colour*, kCellHeight> rows;
    for (int r = 0; r < kCellHeight; ++r) {
      rows[r] =
          y + r < 0 || y + r >= pixels_.Height() ? white_row.data() : CellRow(x, y + r, beyond[r]);
    }
    return ColourFingerprintOfRows(rows);
  }

  // The cell itself in its colours, white beyond the capture, pixel (0, 0) black.
  Bitmap Cell(int x, int y) const {
    Bitmap cell(kCellWidth, kCellHeight);
    CopyRect(cell, {0, 0}, pixels_, Rect{x, y, x + kCellWidth, y + kCellHeight});
    cell.SetPixel(0, 0, kBlack);
    return cell;
  }

 private:
  // The kCellWidth pixels of capture row sy (inside the capture) from column x: straight from the
  // capture, or, where the cell reaches beyond its left or right border, copied into `beyond`
  // with white there.
  const Colour* CellRow(int x, int sy, Colour (&beyond)[kCellWidth]) const {
    if (x >= 0 && x <= pixels_.Width() - kCellWidth) return pixels_.Row(sy) + x;
    for (int i = 0; i < kCellWidth; ++i) {
      beyond[i] = pixels_.Contains(x + i, sy) ? pixels_.Pixel(x + i, sy) : kWhite;
    }
    return beyond;
  }

  int width_;
  int height_;
  const Bitmap& pixels_;
};

// The walk both readers share. Calls cut(x, y) with the capture coordinates of each cell's
// top-left corner, left to right, and returns whether an edge column was found: without one the
// walk still cuts its one cell, at the capture's right border, where no card is.
template <typename Cut>
bool WalkRow(const Capture& p, Cut&& cut) {
  const int w = p.Width();
  const int mid = p.Height() / 2;
  // An edge column has a vertical black run of at least two pixels through the middle row.
  const auto edge = [&](int x) {
    return p.Black(x, mid) && (p.Black(x, mid + 1) || p.Black(x, mid - 1));
  };

  // A blank capture has no edge column; the searches would only confirm that, column by column.
  int left = w;
  for (int x = 0; x < w && !p.Blank(); ++x) {
    if (edge(x)) {
      left = x;
      break;
    }
  }
  int right = 0;
  for (int x = w - 1; x >= 1 && !p.Blank(); --x) {
    if (edge(x)) {
      right = x;
      break;
    }
  }

  // Climb the left edge from the row above the middle; a run reaching row 0 tops out at row 1.
  int y = mid;
  do {
    --y;
  } while (p.Black(left, y) && y > 0);
  y += 1;

  int x = left;
  do {
    if (p.Black(x, y - 1)) y -= kRaise;
    if (!p.Black(x, y + 1)) y += kRaise;
    cut(x, y);
    x += kFanStep;
  } while (x <= right - kLastCardReach);
  return left < w;
}

}  // namespace

CodeList ReadCardRow(CaptureContext& context, const TemplateBank& bank, const Rect& region,
                     UnknownCorners* unknown) {
  const Capture p(context, region);
  CodeList codes;
  CellForm form = White().form;
  const std::size_t kept = unknown ? unknown->corners.size() : 0;
  const bool found = WalkRow(p, [&](int x, int y) {
    const std::uint32_t fingerprint = p.CellFingerprint(x, y, form);
    // Taken once: the look-up may need it, and so may the unknown corner.
    std::optional<std::uint32_t> colour;
    const auto colour_fingerprint = [&] {
      if (!colour) colour = p.CellColourFingerprint(x, y);
      return *colour;
    };
    const int card = bank.Find(fingerprint, colour_fingerprint);
    if (card < 0 && unknown) {
      unknown->positions.push_back(codes.Count());
      unknown->corners.push_back({p.Cell(x, y), fingerprint, colour_fingerprint(),
                                  Point{region.Left + x, region.Top + y}});
    }
    codes.Append(CodeOf(card));
  });
  // The one cell cut where no edge column is stands on no card.
  if (!found && unknown) {
    unknown->positions.erase(unknown->positions.begin() + kept, unknown->positions.end());
    unknown->corners.erase(unknown->corners.begin() + kept, unknown->corners.end());
  }
  return codes;
}

std::vector<CardCorner> FindCardCorners(CaptureContext& context, const Rect& region) {
  const Capture p(context, region);
  std::vector<CardCorner> corners;
  CellForm form = White().form;
  const bool found = WalkRow(p, [&](int x, int y) {
    corners.push_back({p.Cell(x, y), p.CellFingerprint(x, y, form), p.CellColourFingerprint(x, y),
                       Point{region.Left + x, region.Top + y}});
  });
  if (!found) corners.clear();
  return corners;
}

int CountHandCards(CaptureContext& context, const Rect& region) {
  const Capture p(context, region);
  const int h = p.Height();
  const int c = p.Width() / 2;
  int top = h;
  for (int y = 0; y < h && !p.Blank(); ++y) {
    if (p.Black(c, y)) {
      top = y;
      break;
    }
  }
  int bottom = 0;
  for (int y = h - 1; y >= 1 && !p.Blank(); --y) {
    if (p.Black(c, y)) {
      bottom = y;
      break;
    }
  }
  // The first back spans 77 rows of the centre column and each further one 6 more; the division
  // truncates toward zero, as C++ does.
  return (bottom - top - 76) / 6 + 1;
}

}  // namespace vantrel
