// The capture context over a still image of the game window (outer window, frame included): the
// view the native tools, the tests and the simulator use. Stamping draws into the image, as it
// would draw into the window until the game repaints.
#pragma once

#include "shell/capture_context.h"

namespace vantrel {

class StillImageContext final : public CaptureContext {
 public:
  explicit StillImageContext(Bitmap image) : image_(std::move(image)) {}

  Colour ReadPixel(int x, int y) override { return image_.Pixel(x, y); }
  void CaptureRegion(const Rect& region) override;
  void Stamp(const Bitmap& picture, Point at) override;
  int Width() const override { return image_.Width(); }

  // A new repaint of the game: the window now shows `image`.
  void Show(Bitmap image) { image_ = std::move(image); }
  const Bitmap& Image() const { return image_; }

 private:
  Bitmap image_;
};

}  // namespace vantrel
