// Where things lie on the game table: nine fixed regions and six probe pixels, in game-window
// coordinates (origin at the window's outer top-left corner, frame and caption included). The
// regions are constants; the points follow from the window's width W, the overlay's Top and the
// logo's width, and are set each time an overlay is shown.
#pragma once

#include "graphics/geometry.h"

namespace vantrel {

// The game window's outer width that the regions and the probes' fixed places are laid out for:
// a picture of the window at another width was taken on a scaled display.
inline constexpr int kGameWindowWidth = 1000;

inline constexpr Rect OwnHandRect{264, 554, 729, 686};
inline constexpr Rect LeftPlayRect{160, 300, 500, 425};
inline constexpr Rect RightPlayRect{500, 300, 850, 425};
inline constexpr Rect OwnPlayRect{240, 442, 750, 562};
inline constexpr Rect LeftHandRect{18, 263, 133, 480};
inline constexpr Rect RightHandRect{855, 263, 965, 480};
inline constexpr Rect BottomRect1{340, 36, 432, 74};
inline constexpr Rect BottomRect2{450, 36, 544, 74};
inline constexpr Rect BottomRect3{560, 36, 653, 74};

// The overlay's place and size in the game window's client area: Left 0, Top 62, W x 137.
inline constexpr int kOverlayLeft = 0;
inline constexpr int kOverlayTop = 62;
inline constexpr int kOverlayHeight = 137;
inline constexpr int kLogoSize = 17;

struct ProbePoints {
  Point LogoPos;
  Point LogoProbe;
  Point DealProbe;
  Point LeftPlayProbe;
  Point RightPlayProbe;
  Point OwnPlayProbe;
  friend bool operator==(const ProbePoints&, const ProbePoints&) = default;
};

// The points for a game window W pixels wide; integer division truncates toward zero.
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

}  // namespace vantrel
