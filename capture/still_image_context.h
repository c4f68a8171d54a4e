// The capture context over a still image of the game window (outer window, frame included): the
// view the native tools, the tests and the simulator use. Stamping draws into the image, as it
// would draw into the window until the game repaints.
#pragma once

#include "capture/capture_context.h"

namespace vantrel {

class StillImageContext final : public CaptureContext {
 public:
  // A context over its own copy of the picture.
  explicit StillImageContext(Bitmap image)
      : own_(std::move(image)), lent_(nullptr), width_(own_.Width()) {}
  // A context that reads `picture` in place, without a copy; the picture is lent and must
  // outlive the context. It is never changed: the first stamp draws into a copy of it, which the
  // context shows from then on.
  static StillImageContext Reading(const Bitmap& picture) { return StillImageContext(&picture); }

  Colour ReadPixel(int x, int y) override { return Image().Pixel(x, y); }
  void Stamp(const Bitmap& picture, Point at) override;
  int Width() const override { return width_; }

  // A new repaint of the game: the window now shows `image`. W stays the width the first image
  // had, as a window resized after attachment keeps the width taken at attachment.
  void Show(Bitmap image) {
    own_ = std::move(image);
    lent_ = nullptr;
  }
  const Bitmap& Image() const { return lent_ ? *lent_ : own_; }

 private:
  explicit StillImageContext(const Bitmap* lent) : lent_(lent), width_(lent->Width()) {}
  bool CopyRegion(const Rect& region, Bitmap& into) override;

  Bitmap own_;
  const Bitmap* lent_;
  int width_;
};

}  // namespace vantrel
