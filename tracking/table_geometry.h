// Where things lie on the game table: nine regions, six probe pixels and the three bottom cards, in
// game-window coordinates (origin at the window's outer top-left corner, frame and caption
// included).
//
// The layout (namespace layout) is the table where the game's layout puts it: for a window of
// kGameWindowWidth whose frame is kLayoutFrame. A game paints its table in its client area, so on
// another Windows (another caption, thicker borders, a menu bar) the whole table lies some rows
// and columns off. The table found there is one offset from the layout, and TableGeometry is the
// table at that offset: every reader, every probe and the logo's place are taken from it, never
// from the layout's constants. ComputeProbePoints is the layout's own rule for the points of a
// window W pixels wide.
#pragma once

#include "graphics/geometry.h"

namespace vantrel {

// The game window's outer width that the regions and the probes' fixed places are laid out for:
// a picture of the window at another width was taken on a scaled display or in another frame.
inline constexpr int kGameWindowWidth = 1000;

// The frame the layout was made for: rows of frame and caption above the client area and columns
// of border beside it. A game cannot paint outside its client area, so its table lies at most
// this much higher and further left than the layout says.
inline constexpr Point kLayoutFrame{4, 30};
// How much lower and further right the table may lie: the captions and frames of the Windows a
// player runs, a menu bar and a larger caption (see docs/windows.md).
inline constexpr int kTableReach = 48;

// The overlay's place and size in the game window's client area: Left 0, Top 62, W x 137. It is
// counted from the client area, as the game's table is, so it never moves with the table.
inline constexpr int kOverlayLeft = 0;
inline constexpr int kOverlayTop = 62;
inline constexpr int kOverlayHeight = 137;
inline constexpr int kLogoSize = 17;

namespace layout {

inline constexpr Rect OwnHandRect{264, 554, 729, 686};
inline constexpr Rect LeftPlayRect{160, 300, 500, 425};
inline constexpr Rect RightPlayRect{500, 300, 850, 425};
inline constexpr Rect OwnPlayRect{240, 442, 750, 562};
inline constexpr Rect LeftHandRect{18, 263, 133, 480};
inline constexpr Rect RightHandRect{855, 263, 965, 480};
inline constexpr Rect BottomRect1{340, 36, 432, 74};
inline constexpr Rect BottomRect2{450, 36, 544, 74};
inline constexpr Rect BottomRect3{560, 36, 653, 74};

// The three bottom cards: their top-left outline corners, one row, kBottomCardStep apart. Each is
// a card as the row reader measures it, kBottomCardWidth wide edge to edge + 1 with one-pixel
// black outlines; the deal probe lies on the middle card's top outline.
inline constexpr int kBottomCardTop = 42;
inline constexpr int kBottomCardLeft = 345;
inline constexpr int kBottomCardStep = 110;
inline constexpr int kBottomCardWidth = 77;

}  // namespace layout

struct ProbePoints {
  Point LogoPos;
  Point LogoProbe;
  Point DealProbe;
  Point LeftPlayProbe;
  Point RightPlayProbe;
  Point OwnPlayProbe;
  friend bool operator==(const ProbePoints&, const ProbePoints&) = default;
};

// The layout's points for a game window W pixels wide; integer division truncates toward zero.
constexpr ProbePoints ComputeProbePoints(int w, int overlay_top = kOverlayTop,
                                         int logo_width = kLogoSize) {
  ProbePoints p;
  p.LogoPos = {(w - logo_width) / 2 - 6, overlay_top - 17};
  p.LogoProbe = {p.LogoPos.x + 8, p.LogoPos.y + 8};
  p.DealProbe = {w / 2 - 7, 42};
  p.LeftPlayProbe = {196, 310};
  p.RightPlayProbe = {817, 310};
  p.OwnPlayProbe = {507, 436};
  return p;
}

constexpr Point Moved(Point p, Point by) {
  return {p.x + by.x, p.y + by.y};
}
constexpr Rect Moved(const Rect& r, Point by) {
  return {r.Left + by.x, r.Top + by.y, r.Right + by.x, r.Bottom + by.y};
}

// The top-left outline corner of bottom card k = 1..3 of the table `offset` off the layout.
constexpr Point BottomCardAt(Point offset, int k) {
  return {layout::kBottomCardLeft + layout::kBottomCardStep * (k - 1) + offset.x,
          layout::kBottomCardTop + offset.y};
}

// The table at `offset` from the layout: what every reader reads and every probe tests.
struct TableGeometry {
  Point offset{};
  Rect OwnHandRect = layout::OwnHandRect;
  Rect LeftPlayRect = layout::LeftPlayRect;
  Rect RightPlayRect = layout::RightPlayRect;
  Rect OwnPlayRect = layout::OwnPlayRect;
  Rect LeftHandRect = layout::LeftHandRect;
  Rect RightHandRect = layout::RightHandRect;
  Rect BottomRect1 = layout::BottomRect1;
  Rect BottomRect2 = layout::BottomRect2;
  Rect BottomRect3 = layout::BottomRect3;
  ProbePoints probes = ComputeProbePoints(kGameWindowWidth);

  // BottomRect1..BottomRect3 by k = 1..3.
  constexpr const Rect& BottomRect(int k) const {
    return k == 1 ? BottomRect1 : k == 2 ? BottomRect2 : BottomRect3;
  }
  // The top-left outline corner of bottom card k = 1..3.
  constexpr Point BottomCard(int k) const { return BottomCardAt(offset, k); }
  friend bool operator==(const TableGeometry&, const TableGeometry&) = default;
};

// The table `offset` off the layout. The probes are placed as for a window kGameWindowWidth wide
// and then moved: a window with equal side borders is W = kGameWindowWidth + 2 DX wide, and the
// layout's W / 2 already moves the deal probe and the logo with the table, so taking the real W
// as well would count the move twice.
constexpr TableGeometry TableAt(Point offset, int overlay_top = kOverlayTop,
                                int logo_width = kLogoSize) {
  TableGeometry t;
  t.offset = offset;
  t.OwnHandRect = Moved(layout::OwnHandRect, offset);
  t.LeftPlayRect = Moved(layout::LeftPlayRect, offset);
  t.RightPlayRect = Moved(layout::RightPlayRect, offset);
  t.OwnPlayRect = Moved(layout::OwnPlayRect, offset);
  t.LeftHandRect = Moved(layout::LeftHandRect, offset);
  t.RightHandRect = Moved(layout::RightHandRect, offset);
  t.BottomRect1 = Moved(layout::BottomRect1, offset);
  t.BottomRect2 = Moved(layout::BottomRect2, offset);
  t.BottomRect3 = Moved(layout::BottomRect3, offset);
  const ProbePoints p = ComputeProbePoints(kGameWindowWidth, overlay_top, logo_width);
  t.probes.LogoPos = Moved(p.LogoPos, offset);
  t.probes.LogoProbe = Moved(p.LogoProbe, offset);
  t.probes.DealProbe = Moved(p.DealProbe, offset);
  t.probes.LeftPlayProbe = Moved(p.LeftPlayProbe, offset);
  t.probes.RightPlayProbe = Moved(p.RightPlayProbe, offset);
  t.probes.OwnPlayProbe = Moved(p.OwnPlayProbe, offset);
  return t;
}

// The table's offset that a client area at `client_origin` (window coordinates) suggests: where
// a game made for the layout's frame paints it.
constexpr Point OffsetForClient(Point client_origin) {
  return {client_origin.x - kLayoutFrame.x, client_origin.y - kLayoutFrame.y};
}

namespace layout_checks {
static_assert(TableAt({}).probes == ComputeProbePoints(kGameWindowWidth));
static_assert(TableAt({}).BottomCard(2).y == TableAt({}).probes.DealProbe.y);
static_assert(TableAt({}).BottomCard(2).x < TableAt({}).probes.DealProbe.x &&
              TableAt({}).probes.DealProbe.x <
                  TableAt({}).BottomCard(2).x + layout::kBottomCardWidth - 1);
}  // namespace layout_checks

}  // namespace vantrel
