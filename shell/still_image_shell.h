// The shell for a game window that is a run of still pictures, one per repaint of the game: what
// the Windows shell does with a live window, without the window. The first picture attaches (the
// capture context opens on it, a fresh overlay is made and shown, the logo stamped); every picture
// then counts as one repaint and runs one tracker step, the later ones after the repaint watch
// has stamped the logo again. The native tools and the tests replay frames through it.
#pragma once

#include <memory>
#include <optional>

#include "capture/still_image_context.h"
#include "overlay/overlay_core.h"
#include "tracking/tracker_snapshot.h"

namespace vantrel {

class StillImageShell {
 public:
  // The width of the primary screen the surface is made for.
  static constexpr int kDefaultScreenWidth = 1920;

  // The pictures and the bank are lent and must outlive the shell.
  StillImageShell(const ProgramPictures& pictures, const TemplateBank& bank,
                  int screen_width = kDefaultScreenWidth);
  ~StillImageShell();

  // One repaint of the game showing `frame`, and the tracker step it leads to.
  void Repaint(Bitmap frame);
  // A fresh overlay on the window as it is now, as a new attachment makes one: the deal part of
  // the tracker state starts again, the lasting part and the renderer's memory stay. Before the
  // first picture it does nothing.
  void Reattach();

  bool Attached() const { return overlay_ != nullptr; }
  TrackerSnapshot State() const;
  // The overlay strip as the window shows it, W x 137.
  Bitmap OverlayStrip() const;
  // The game window as the screen shows it now: the last picture with the stamped logo, and the
  // strip at client (0, 62) of the client area `client` (window coordinates).
  Bitmap WindowWithOverlay(const Rect& client) const;
  const StillImageContext& Context() const { return *context_; }
  const CornerCollection& Corners() const { return lasting_.corners; }
  // Whether the table has been found in the pictures, and where, from the layout's place.
  bool TableFound() const { return lasting_.table.Found(); }
  Point TableOffset() const { return lasting_.table.Offset(); }

 private:
  const ProgramPictures& pictures_;
  const TemplateBank& bank_;
  int screen_width_;
  LastingState lasting_;
  std::optional<StillImageContext> context_;
  std::unique_ptr<OverlayCore> overlay_;
};

}  // namespace vantrel
