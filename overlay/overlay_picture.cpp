// Composition of the overlay strip from the children of the overlay form, in painting order.
#include "overlay/overlay_picture.h"

#include <algorithm>

#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

// Copies a whole picture onto `out` with its top-left at `at`, clipped to `out`.
void Paint(Bitmap& out, const Bitmap& picture, Point at) {
  CopyRect(out, at, picture, Rect{0, 0, picture.Width(), picture.Height()});
}

void WhiteRow(Bitmap& out, int y) {
  for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, kOverlayLineColour);
}

}  // namespace

Point ExitButtonPos(int w, const Bitmap& button) {
  return {w - button.Width(), kOverlayHeight - button.Height() - 1};
}

void ComposeOverlayPicture(Bitmap& out, const Bitmap& surface, int w,
                           const ProgramPictures& pictures) {
  out.Resize(w, kOverlayHeight);
  if (out.Empty()) return;
  out.Fill(kOverlayFormColour);
  // imgBackGround: surface (x, y) at overlay (x, y + 1), only as far as the surface reaches.
  CopyRect(
      out, {0, 1}, surface,
      Rect{0, 0, std::min(surface.Width(), w), std::min(surface.Height(), kOverlayHeight - 1)});
  WhiteRow(out, 0);
  WhiteRow(out, kOverlayHeight - 1);
  Paint(out, pictures.img1, kImg1Pos);
  Paint(out, pictures.img2, kImg2Pos);
  Paint(out, pictures.img3, kImg3Pos);
  Paint(out, pictures.imgBtnQuit, ExitButtonPos(w, pictures.imgBtnQuit));
}

Bitmap ComposeOverlayPicture(const Bitmap& surface, int w, const ProgramPictures& pictures) {
  Bitmap out;
  ComposeOverlayPicture(out, surface, w, pictures);
  return out;
}

void PlaceOverlayInWindow(Bitmap& window, const Rect& client, const Bitmap& strip) {
  const int left = client.Left + kOverlayLeft;
  const int top = client.Top + kOverlayTop;
  // A child window shows only inside its parent's client area.
  const Rect shown{std::max(left, client.Left), std::max(top, client.Top),
                   std::min(left + strip.Width(), client.Right),
                   std::min(top + strip.Height(), client.Bottom)};
  if (shown.Width() == 0 || shown.Height() == 0) return;
  CopyRect(window, {shown.Left, shown.Top}, strip,
           Rect{shown.Left - left, shown.Top - top, shown.Right - left, shown.Bottom - top});
}

}  // namespace vantrel
