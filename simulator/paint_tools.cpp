// Blending and soft-edged shapes. Coverage of a shape's edge is estimated from the distance of
// each pixel's centre to the shape's border, which is smooth enough at these sizes.
#include "simulator/paint_tools.h"

#include <algorithm>
#include <cmath>

namespace vantrel::sim {
namespace {

int Channel(int under, int ink, int alpha) {
  return (under * (255 - alpha) + ink * alpha + 127) / 255;
}

int Coverage(double inside) {  // signed distance into the shape, in pixels
  return static_cast<int>(std::lround(std::clamp(inside + 0.5, 0.0, 1.0) * 255));
}

void Blend(Bitmap& dst, int x, int y, Colour ink, int alpha) {
  if (alpha <= 0 || !dst.Contains(x, y)) return;
  dst.SetPixel(x, y, Mix(dst.Pixel(x, y), ink, alpha));
}

}  // namespace

Colour Mix(Colour under, Colour ink, int alpha) {
  alpha = std::clamp(alpha, 0, 255);
  const Colour c = Rgb(static_cast<std::uint8_t>(Channel(RedOf(under), RedOf(ink), alpha)),
                       static_cast<std::uint8_t>(Channel(GreenOf(under), GreenOf(ink), alpha)),
                       static_cast<std::uint8_t>(Channel(BlueOf(under), BlueOf(ink), alpha)));
  return c == kBlack ? Rgb(1, 1, 1) : c;
}

void BlendMask(Bitmap& dst, const Bitmap& mask, Point at, Colour ink, int opacity) {
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x)
      Blend(dst, at.x + x, at.y + y, ink, BlueOf(mask.Pixel(x, y)) * opacity / 255);
}

void BlendRect(Bitmap& dst, const Rect& r, Colour ink, int alpha) {
  for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, dst.Height()); ++y)
    for (int x = std::max(r.Left, 0); x < std::min(r.Right, dst.Width()); ++x)
      Blend(dst, x, y, ink, alpha);
}

void FillRoundRect(Bitmap& dst, const Rect& r, double radius, Colour ink, int alpha) {
  for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, dst.Height()); ++y)
    for (int x = std::max(r.Left, 0); x < std::min(r.Right, dst.Width()); ++x) {
      const double px = x + 0.5, py = y + 0.5;
      // Distance outside the inner rectangle the corners are drawn around.
      const double dx = std::max({r.Left + radius - px, px - (r.Right - radius), 0.0});
      const double dy = std::max({r.Top + radius - py, py - (r.Bottom - radius), 0.0});
      const double inside = radius - std::hypot(dx, dy);
      Blend(dst, x, y, ink, Coverage(inside) * alpha / 255);
    }
}

void FillRing(Bitmap& dst, double cx, double cy, double inner, double outer, Colour ink,
              int alpha) {
  const int x0 = static_cast<int>(std::floor(cx - outer - 1));
  const int x1 = static_cast<int>(std::ceil(cx + outer + 1));
  const int y0 = static_cast<int>(std::floor(cy - outer - 1));
  const int y1 = static_cast<int>(std::ceil(cy + outer + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      const double inside = inner > 0 ? std::min(outer - d, d - inner) : outer - d;
      Blend(dst, x, y, ink, Coverage(inside) * alpha / 255);
    }
}

void FillVerticalGradient(Bitmap& dst, const Rect& r, Colour top, Colour bottom) {
  const int h = std::max(r.Height() - 1, 1);
  for (int y = std::max(r.Top, 0); y < std::min(r.Bottom, dst.Height()); ++y) {
    const Colour c = Mix(top, bottom, (y - r.Top) * 255 / h);
    for (int x = std::max(r.Left, 0); x < std::min(r.Right, dst.Width()); ++x)
      dst.SetPixel(x, y, c);
  }
}

void CastShadow(Bitmap& dst, const Rect& r, int offset) {
  // `offset` copies of the rectangle, each one pixel further right and down, laid over each
  // other; a pixel darkens with every copy that covers it. Only the band outside the rectangle is
  // painted, because what casts the shadow covers the rectangle itself.
  constexpr Colour kShade = Rgb(8, 24, 12);
  constexpr int kLayerAlpha = 30;
  for (int y = std::max(r.Top + 1, 0); y < std::min(r.Bottom + offset, dst.Height()); ++y)
    for (int x = std::max(r.Left + 1, 0); x < std::min(r.Right + offset, dst.Width()); ++x) {
      if (x < r.Right && y < r.Bottom) continue;
      const int lo = std::max({x - r.Right + 1, y - r.Bottom + 1, 1});
      const int hi = std::min({x - r.Left, y - r.Top, offset});
      if (hi >= lo) Blend(dst, x, y, kShade, kLayerAlpha * (hi - lo + 1));
    }
}

Bitmap TurnClockwise(const Bitmap& src) {
  Bitmap out(src.Height(), src.Width());
  for (int y = 0; y < src.Height(); ++y)
    for (int x = 0; x < src.Width(); ++x) out.SetPixel(src.Height() - 1 - y, x, src.Pixel(x, y));
  return out;
}

Bitmap Crop(const Bitmap& src, const Rect& r) {
  Bitmap out(r.Width(), r.Height());
  CopyRect(out, {0, 0}, src, r);
  return out;
}

}  // namespace vantrel::sim
