// Rectangles and points in pixel coordinates, x to the right and y downwards. Right and Bottom
// are exclusive, as in a Windows RECT.
#pragma once

namespace vantrel {

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Rect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  // Sizes, 0 for an empty or inverted rectangle. Worked out in 64 bits and capped just above
  // any size a bitmap may have, so extreme coordinates neither overflow nor pass as small.
  constexpr int Width() const { return Span(Left, Right); }
  constexpr int Height() const { return Span(Top, Bottom); }
  constexpr bool Contains(int x, int y) const {
    return x >= Left && x < Right && y >= Top && y < Bottom;
  }
  friend bool operator==(const Rect&, const Rect&) = default;

 private:
  static constexpr int Span(int from, int to) {
    const long long span = static_cast<long long>(to) - from;
    return span <= 0 ? 0 : span > kSpanCap ? kSpanCap : static_cast<int>(span);
  }
  static constexpr int kSpanCap = 1 << 24;
};

}  // namespace vantrel
