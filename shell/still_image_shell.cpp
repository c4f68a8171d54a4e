// Attachment and repaints over still pictures.
#include "shell/still_image_shell.h"

#include "overlay/overlay_picture.h"

namespace vantrel {

StillImageShell::StillImageShell(const ProgramPictures& pictures, const TemplateBank& bank,
                                 int screen_width)
    : pictures_(pictures), bank_(bank), screen_width_(screen_width) {}

StillImageShell::~StillImageShell() = default;

void StillImageShell::Repaint(Bitmap frame) {
  if (!context_) {
    context_.emplace(std::move(frame));
    Reattach();
  } else {
    context_->Show(std::move(frame));
    // The new picture has painted over the logo, so the watch stamps it again and arms the step.
    // A picture that happens to be black at the logo's centre goes unnoticed by the watch; it
    // still counts as a repaint here and gets its step.
    overlay_->tmrWatchUpdateTimer();
  }
  overlay_->tmrWatchCardTimer();
}

void StillImageShell::Reattach() {
  // Before the first picture there is no window to attach to.
  if (!context_) return;
  overlay_.reset();
  // A new attachment opens the capture context afresh and takes W from the window as it is now;
  // only W can differ from the open one.
  if (context_->Width() != context_->Image().Width()) context_.emplace(Bitmap(context_->Image()));
  overlay_ = std::make_unique<OverlayCore>(*context_, pictures_, bank_, lasting_, screen_width_);
  overlay_->FormShow();
}

TrackerSnapshot StillImageShell::State() const {
  if (!overlay_) return Snapshot(OverlayTrackerState{}, lasting_.tracker);
  return Snapshot(overlay_->DealPart(), lasting_.tracker);
}

Bitmap StillImageShell::OverlayStrip() const {
  return overlay_ ? overlay_->ComposePicture() : Bitmap();
}

Bitmap StillImageShell::WindowWithOverlay(const Rect& client) const {
  if (!context_) return Bitmap();
  Bitmap window = context_->Image();
  PlaceOverlayInWindow(window, client, OverlayStrip());
  return window;
}

}  // namespace vantrel
