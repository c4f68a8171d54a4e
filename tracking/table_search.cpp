// The table search: one capture of the band the bottom cards can lie in (leaving out what it must
// not read), a cheap test of a few outline pixels at every offset, then the full test where the
// cheap one passed.
#include "tracking/table_search.h"

#include <algorithm>

#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

using layout::kBottomCardStep;
using layout::kBottomCardWidth;

// How far down each card's side outlines are tested: the corner the row reader cuts.
constexpr int kSideRows = kCellHeight;
// The face-up pixel of a card, relative to its top-left corner: the one below the deal probe.
constexpr Point kFaceUpPixel{
    ComputeProbePoints(kGameWindowWidth).DealProbe.x - TableAt({}).BottomCard(2).x, 1};

// `from` without `hole`: up to four rectangles.
void Subtract(const Rect& from, const Rect& hole, std::vector<Rect>& out) {
  const Rect cut{std::max(from.Left, hole.Left), std::max(from.Top, hole.Top),
                 std::min(from.Right, hole.Right), std::min(from.Bottom, hole.Bottom)};
  if (cut.Width() == 0 || cut.Height() == 0) {
    out.push_back(from);
    return;
  }
  const Rect pieces[] = {
      {from.Left, from.Top, from.Right, cut.Top},
      {from.Left, cut.Bottom, from.Right, from.Bottom},
      {from.Left, cut.Top, cut.Left, cut.Bottom},
      {cut.Right, cut.Top, from.Right, cut.Bottom},
  };
  for (const Rect& r : pieces) {
    if (r.Width() > 0 && r.Height() > 0) out.push_back(r);
  }
}

// The band as captured: a pixel left out or beyond the window is unseen.
class Band {
 public:
  Band(CaptureContext& context, const Rect& band, const std::vector<Rect>& unread)
      : band_(band), pixels_(band.Width(), band.Height(), kInvalidColour) {
    std::vector<Rect> pieces{band};
    for (const Rect& hole : unread) {
      std::vector<Rect> rest;
      for (const Rect& r : pieces) Subtract(r, hole, rest);
      pieces = std::move(rest);
    }
    for (const Rect& r : pieces) {
      const Bitmap& got = context.CaptureRegion(r);
      if (got.Width() != r.Width() || got.Height() != r.Height()) continue;
      CopyRect(pixels_, {r.Left - band_.Left, r.Top - band_.Top}, got,
               Rect{0, 0, got.Width(), got.Height()});
    }
  }

  Colour At(int x, int y) const {
    if (!band_.Contains(x, y)) return kInvalidColour;
    return pixels_.Pixel(x - band_.Left, y - band_.Top);
  }
  bool Seen(int x, int y) const { return At(x, y) != kInvalidColour; }
  bool Black(int x, int y) const { return At(x, y) == kBlack; }
  // Black, or not seen: what a seen pixel must be for an outline there.
  bool BlackOrUnseen(int x, int y) const {
    const Colour c = At(x, y);
    return c == kBlack || c == kInvalidColour;
  }
  bool NotBlackOrUnseen(int x, int y) const { return At(x, y) != kBlack; }

  // The 20 x 30 corner at (x, y), if every pixel of it was seen.
  std::optional<Bitmap> Corner(int x, int y) const {
    Bitmap cell(kCellWidth, kCellHeight);
    for (int j = 0; j < kCellHeight; ++j) {
      for (int i = 0; i < kCellWidth; ++i) {
        const Colour c = At(x + i, y + j);
        if (c == kInvalidColour) return std::nullopt;
        cell.SetPixel(i, j, c);
      }
    }
    return cell;
  }

 private:
  Rect band_;
  Bitmap pixels_;
};

// At every offset of the search: the corner alone, not the whole geometry.
Point CardAt(Point offset, int k) {
  return BottomCardAt(offset, k);
}

// A few pixels of the three outlines: the corners, the top edge's middle and far end, the left
// edge's foot. Most offsets fail at the first.
bool CheapTest(const Band& b, Point offset) {
  for (int k = 1; k <= 3; ++k) {
    const Point c = CardAt(offset, k);
    if (!b.BlackOrUnseen(c.x, c.y) || !b.BlackOrUnseen(c.x + kBottomCardWidth - 1, c.y) ||
        !b.BlackOrUnseen(c.x + kBottomCardWidth / 2, c.y) ||
        !b.BlackOrUnseen(c.x, c.y + kSideRows - 1)) {
      return false;
    }
  }
  return true;
}

// One card's one-pixel outline where it is seen: black along the top and down both sides of the
// corner, not black just outside. False also when too little of it was seen to tell.
bool OutlineHolds(const Band& b, Point c) {
  const int right = c.x + kBottomCardWidth - 1;
  int seen = 0, looked = 0;
  const auto edge = [&](int x, int y, int out_x, int out_y) {
    looked += 2;
    if (b.Seen(x, y)) ++seen;
    if (b.Seen(out_x, out_y)) ++seen;
    return b.BlackOrUnseen(x, y) && b.NotBlackOrUnseen(out_x, out_y);
  };
  for (int x = c.x; x <= right; ++x) {
    if (!edge(x, c.y, x, c.y - 1)) return false;
  }
  for (int y = c.y; y < c.y + kSideRows; ++y) {
    if (!edge(c.x, y, c.x - 1, y) || !edge(right, y, right + 1, y)) return false;
  }
  // The logo may hide a part of one outline, never most of it.
  return seen * 4 >= looked * 3;
}

// The full test at an offset that passed the cheap one: face up, at least two corners seen whole,
// and either every corner seen whole is a card the bank knows, or every outline holds (an art the
// bank does not know yet).
bool FullTest(const Band& b, const TemplateBank& bank, Point offset) {
  int whole = 0, matched = 0, face_up_seen = 0;
  bool outlines = true;
  for (int k = 1; k <= 3; ++k) {
    const Point c = CardAt(offset, k);
    const Point face{c.x + kFaceUpPixel.x, c.y + kFaceUpPixel.y};
    // Face down, the pixel below the deal probe is the back's black.
    if (b.Black(face.x, face.y)) return false;
    if (b.Seen(face.x, face.y)) ++face_up_seen;
    outlines = outlines && OutlineHolds(b, c);
    std::optional<Bitmap> corner = b.Corner(c.x, c.y);
    if (!corner) continue;
    ++whole;
    if (MatchCardCell(bank, *corner) >= 0) ++matched;
  }
  if (whole < 2 || face_up_seen == 0) return false;
  return matched == whole || outlines;
}

}  // namespace

Rect TableOffsetRange() {
  return Rect{-kLayoutFrame.x, -kLayoutFrame.y, kTableReach + 1, kTableReach + 1};
}

Rect TableSearchBand() {
  const Rect range = TableOffsetRange();
  const Point first = CardAt({range.Left, range.Top}, 1);
  const Point last = CardAt({range.Right - 1, range.Bottom - 1}, 3);
  return Rect{first.x - 1, first.y - 1, last.x + kBottomCardWidth + 1, last.y + kSideRows};
}

std::optional<Point> FindTable(CaptureContext& context, const TemplateBank& bank,
                               const TableSearchArea& area) {
  Rect band = TableSearchBand();
  band.Right = std::min(band.Right, context.Width());
  const Band b(context, band, area.unread);
  const Rect range = TableOffsetRange();
  if (range.Contains(area.first.x, area.first.y) && CheapTest(b, area.first) &&
      FullTest(b, bank, area.first)) {
    return area.first;
  }
  std::optional<Point> found;
  for (int dy = range.Top; dy < range.Bottom; ++dy) {
    for (int dx = range.Left; dx < range.Right; ++dx) {
      const Point offset{dx, dy};
      if (!CheapTest(b, offset) || !FullTest(b, bank, offset)) continue;
      if (found) return std::nullopt;  // two places: the picture shows no single table
      found = offset;
    }
  }
  return found;
}

std::optional<bool> BottomCardsAt(CaptureContext& context, Point offset) {
  bool unreadable = false;
  const auto black = [&](int x, int y) {
    const Colour c = context.ReadPixel(x, y);
    unreadable = unreadable || c == kInvalidColour;
    return c == kBlack;
  };
  bool there = true;
  for (int k = 1; k <= 3; ++k) {
    const Point c = CardAt(offset, k);
    const int right = c.x + kBottomCardWidth - 1;
    there = there && black(c.x, c.y) && black(right, c.y) && !black(c.x - 1, c.y) &&
            !black(right + 1, c.y) && !black(c.x + kBottomCardWidth / 2, c.y - 1);
  }
  if (unreadable) return std::nullopt;
  return there;
}

}  // namespace vantrel
