// The capture context over a still image of the game window (outer window, frame included): the
// view the native tools, the tests and the simulator use. Stamping draws into the image, as it
// would draw into the window until the game repaints.
#pragma once

#include "capture/capture_context.h"

namespace vantrel {

class StillImageContext final : public CaptureContext {
 public:
  explicit StillImageContext(Bitmap image) : image_(std::move(image)), width_(image_.Width()) {}

  Colour ReadPixel(int x, int y) override { return image_.Pixel(x, y); }
  void CaptureRegion(const Rect& region) override;
  void Stamp(const Bitmap& picture, Point at) override;
  int Width() const override { return width_; }

  // A new repaint of the game: the window now shows `image`. W stays the width the first image
  // had, as a window resized after attachment keeps the width taken at attachment.
  void Show(Bitmap image) { image_ = std::move(image); }
  const Bitmap& Image() const { return image_; }

 private:
  Bitmap image_;
  int width_;
};

}  // namespace vantrel
