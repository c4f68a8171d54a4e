// The composed overlay strip: every pixel from the child that paints it last, and the strip's
// place in a picture of the game window.
#include <gtest/gtest.h>

#include "overlay/overlay_picture.h"
#include "tests/tracking/test_pictures.h"

namespace vantrel {
namespace {

using testing::TestPictures;

// A surface whose every pixel tells its position.
Bitmap PositionSurface(int width) {
  Bitmap surface(width, 339);
  for (int y = 0; y < 339; ++y) {
    for (int x = 0; x < width; ++x) surface.SetPixel(x, y, Rgb(x % 251, y % 256, x / 251));
  }
  return surface;
}

// What the overlay window shows at (x, y), child by child from the topmost down.
Colour Expected(const Bitmap& surface, int w, int x, int y) {
  const ProgramPictures& p = TestPictures();
  struct Child {
    const Bitmap& picture;
    Point at;
  };
  const Child children[] = {
      {p.imgBtnQuit, {w - 158, 109}}, {p.img3, {5, 94}}, {p.img2, {5, 59}}, {p.img1, {5, 19}}};
  for (const Child& c : children) {
    const int px = x - c.at.x, py = y - c.at.y;
    if (c.picture.Contains(px, py)) return c.picture.Pixel(px, py);
  }
  if (y == 0 || y == 136) return kWhite;
  if (x < surface.Width()) return surface.Pixel(x, y - 1);
  return Rgb(69, 77, 69);
}

TEST(OverlayPicture, EveryPixelFromTheTopmostChild) {
  struct Case {
    int surface_width, w;
  };
  // A surface wider than the window, one narrower (the form's colour shows right of it), and a
  // window narrower than the exit button.
  const Case cases[] = {{1280, 1000}, {800, 1000}, {1280, 1001}, {1280, 150}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.surface_width << " " << c.w);
    const Bitmap surface = PositionSurface(c.surface_width);
    const Bitmap strip = ComposeOverlayPicture(surface, c.w, TestPictures());
    ASSERT_EQ(strip.Width(), c.w);
    ASSERT_EQ(strip.Height(), 137);
    int wrong = 0;
    for (int y = 0; y < 137; ++y) {
      for (int x = 0; x < c.w; ++x) {
        if (strip.Pixel(x, y) != Expected(surface, c.w, x, y) && ++wrong <= 3) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ")";
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(OverlayPicture, ExitButtonAt842For1000) {
  EXPECT_EQ(ExitButtonPos(1000, TestPictures().imgBtnQuit), (Point{842, 109}));
  const Bitmap strip = ComposeOverlayPicture(PositionSurface(1280), 1000, TestPictures());
  // The button's grey column 28 over its full height, its background from column 842 on.
  for (int y = 109; y < 136; ++y) EXPECT_EQ(strip.Pixel(870, y), Rgb(138, 143, 138)) << y;
  EXPECT_EQ(strip.Pixel(842, 120), Rgb(69, 77, 69));
  EXPECT_EQ(strip.Pixel(841, 120), Rgb(841 % 251, 119, 841 / 251));
  EXPECT_EQ(strip.Pixel(842, 108), Rgb(842 % 251, 107, 842 / 251));
  EXPECT_TRUE(ComposeOverlayPicture(PositionSurface(10), 0, TestPictures()).Empty());
}

TEST(OverlayPicture, PlacedAtClientTop62AndClippedToTheClientArea) {
  const Bitmap strip = ComposeOverlayPicture(PositionSurface(1280), 1000, TestPictures());
  const Colour untouched = Rgb(1, 2, 3);
  Bitmap window(1000, 700, untouched);
  // A frame of 4 pixels and a caption: the client area starts at (4, 30).
  const Rect client{4, 30, 996, 696};
  PlaceOverlayInWindow(window, client, strip);
  for (int y = 0; y < 700; ++y) {
    for (int x = 0; x < 1000; ++x) {
      const bool inside = x >= 4 && x < 996 && y >= 92 && y < 229;
      const Colour want = inside ? strip.Pixel(x - 4, y - 92) : untouched;
      ASSERT_EQ(window.Pixel(x, y), want) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace vantrel
