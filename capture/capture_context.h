// The capture context: the system's one view of the game window. Everything that recognition and
// tracking look at is read through it, and the overlay stamps its logo through it. Coordinates are
// game-window coordinates, origin at the window's outer top-left corner. A still image of the
// window stands in for it on any platform; the Win32 program serves it from the live window.
#pragma once

#include <cstdint>
#include <optional>

#include "graphics/bitmap.h"

namespace vantrel {

class CaptureContext {
 public:
  virtual ~CaptureContext() = default;

  // The colour of one pixel of the window; kInvalidColour where no pixel can be read. Never
  // black unless the window shows black there.
  virtual Colour ReadPixel(int x, int y) = 0;
  // Copies the region into the one capture bitmap, pixel for pixel, and returns it: the region's
  // size, valid until the next capture. What the window cannot show arrives as some colour that
  // is not relied on; never as a read outside the capture. A region larger than a bitmap may be
  // (Bitmap::Fits) is not captured: the result is then empty, and so it is for an empty region.
  // A capture of a window that shows no pixels at all (a minimised one) fails: it is counted in
  // FailedCaptures() and its pixels are not relied on.
  const Bitmap& CaptureRegion(const Rect& region);
  // The captures that failed since the context was made: a reader compares the count before and
  // after its work to know whether all it read was the window's.
  std::uint64_t FailedCaptures() const { return failed_captures_; }
  // Copies `picture` into the window with its top-left corner at `at`, clipped to the window.
  virtual void Stamp(const Bitmap& picture, Point at) = 0;
  // W: the window's outer width, taken when the context was opened.
  virtual int Width() const = 0;
  // Where the window's client area starts, in window coordinates, when the context knows it: a
  // live window does, a still picture of one does not.
  virtual std::optional<Point> ClientOrigin() const { return std::nullopt; }

 protected:
  // The copy itself: the window's pixels of `region` into `into`, which already has the region's
  // size, neither side 0; every pixel of it is to be written. False when the window could not be
  // read at all.
  virtual bool CopyRegion(const Rect& region, Bitmap& into) = 0;
  // Gives back the capture bitmap's memory, as a context does when it is released.
  void FreeScratch() { ScratchBitmap = Bitmap(); }

 private:
  Bitmap ScratchBitmap;
  std::uint64_t failed_captures_ = 0;
};

}  // namespace vantrel
