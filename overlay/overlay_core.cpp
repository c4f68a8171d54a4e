// The overlay form's portable handlers: show, the logo stamp, the repaint watch and the picture.
#include "overlay/overlay_core.h"

#include "overlay/overlay_picture.h"

namespace vantrel {

OverlayCore::OverlayCore(CaptureContext& context, const ProgramPictures& pictures,
                         const TemplateBank& bank, LastingState& lasting, int screen_width)
    : context_(context),
      pictures_(pictures),
      surface_(screen_width, pictures.imgBG),
      renderer_(surface_, pictures.imgPokeBmp, lasting.renderer, deal_, lasting.tracker),
      tracker_(context, bank, deal_, lasting.tracker, *this, probes_, &lasting.corners) {}

void OverlayCore::FormShow() {
  const int w = context_.Width();
  surface_.ClearSurface(w);
  probes_ = ComputeProbePoints(w, kOverlayTop, pictures_.imgLogo.Width());
  StampLogo();
  exit_button_ = ExitButtonPos(w, pictures_.imgBtnQuit);
}

void OverlayCore::StampLogo() {
  context_.Stamp(pictures_.imgLogo, probes_.LogoPos);
}

bool OverlayCore::tmrWatchUpdateTimer() {
  if (context_.ReadPixel(probes_.LogoProbe.x, probes_.LogoProbe.y) == kBlack) return false;
  StampLogo();
  return true;
}

void OverlayCore::ComposePicture(Bitmap& out) const {
  ComposeOverlayPicture(out, surface_.Picture(), context_.Width(), pictures_);
}

Bitmap OverlayCore::ComposePicture() const {
  Bitmap out;
  ComposePicture(out);
  return out;
}

Rect OverlayCore::ExitButtonRect() const {
  return Rect{exit_button_.x, exit_button_.y, exit_button_.x + pictures_.imgBtnQuit.Width(),
              exit_button_.y + pictures_.imgBtnQuit.Height()};
}

}  // namespace vantrel
