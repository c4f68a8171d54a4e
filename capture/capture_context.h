// The capture context: the system's one view of the game window. Everything that recognition and
// tracking look at is read through it, and the overlay stamps its logo through it. Coordinates are
// game-window coordinates, origin at the window's outer top-left corner. A still image of the
// window stands in for it on any platform; the Win32 program serves it from the live window.
#pragma once

#include "graphics/bitmap.h"

namespace vantrel {

class CaptureContext {
 public:
  virtual ~CaptureContext() = default;

  // The colour of one pixel of the window; kInvalidColour where no pixel can be read. Never
  // black unless the window shows black there.
  virtual Colour ReadPixel(int x, int y) = 0;
  // Sets ScratchBitmap to the region's size and copies the region into it, pixel for pixel.
  // What the window cannot show arrives as some colour that is not relied on; never as a read
  // outside the capture.
  virtual void CaptureRegion(const Rect& region) = 0;
  // Copies `picture` into the window with its top-left corner at `at`, clipped to the window.
  virtual void Stamp(const Bitmap& picture, Point at) = 0;
  // W: the window's outer width, taken when the context was opened.
  virtual int Width() const = 0;

  // The one capture bitmap, overwritten by every CaptureRegion.
  const Bitmap& Scratch() const { return ScratchBitmap; }

 protected:
  Bitmap ScratchBitmap;
};

}  // namespace vantrel
