// The row reader finds the row's outer edge columns on the middle row, climbs the first card's
// left edge to its top, and cuts one 20 x 30 corner every 20 pixels, following cards that stand
// 20 pixels higher or lower than their neighbour. Every test is one pixel of the capture; pixels
// outside it are never black.
#include "recognition/card_row_reader.h"

namespace vantrel {
namespace {

// The least distance from the last card's left edge to the row's right edge column.
constexpr int kLastCardReach = 76;
constexpr int kFanStep = 20;
constexpr int kRaise = 20;

class Capture {
 public:
  Capture(CaptureContext& context, const Rect& region)
      : width_(region.Width()),
        height_(region.Height()),
        pixels_((context.CaptureRegion(region), context.Scratch())) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  const Bitmap& Pixels() const { return pixels_; }
  bool Black(int x, int y) const { return pixels_.Pixel(x, y) == kBlack; }

 private:
  int width_;
  int height_;
  const Bitmap& pixels_;
};

}  // namespace

CodeList ReadCardRow(CaptureContext& context, const TemplateBank& bank, const Rect& region) {
  const Capture p(context, region);
  const int w = p.Width();
  const int mid = p.Height() / 2;
  // An edge column has a vertical black run of at least two pixels through the middle row.
  const auto edge = [&](int x) {
    return p.Black(x, mid) && (p.Black(x, mid + 1) || p.Black(x, mid - 1));
  };

  int left = w;
  for (int x = 0; x < w; ++x) {
    if (edge(x)) {
      left = x;
      break;
    }
  }
  int right = 0;
  for (int x = w - 1; x >= 1; --x) {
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

  CodeList codes;
  Bitmap cell(kCellWidth, kCellHeight);
  int x = left;
  do {
    if (p.Black(x, y - 1)) y -= kRaise;
    if (!p.Black(x, y + 1)) y += kRaise;
    // A fresh copy per card: matching leaves the cell two-coloured with its corner forced black.
    CopyRect(cell, {0, 0}, p.Pixels(), Rect{x, y, x + kCellWidth, y + kCellHeight});
    codes.Append(CardCode(MatchCardCell(bank, cell)));
    x += kFanStep;
  } while (x <= right - kLastCardReach);
  return codes;
}

int CountHandCards(CaptureContext& context, const Rect& region) {
  const Capture p(context, region);
  const int h = p.Height();
  const int c = p.Width() / 2;
  int top = h;
  for (int y = 0; y < h; ++y) {
    if (p.Black(c, y)) {
      top = y;
      break;
    }
  }
  int bottom = 0;
  for (int y = h - 1; y >= 1; --y) {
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
