// The capture shared by every context: the one scratch bitmap, sized to the region, filled by the
// context's own copy.
#include "capture/capture_context.h"

namespace vantrel {

const Bitmap& CaptureContext::CaptureRegion(const Rect& region) {
  const int w = region.Width(), h = region.Height();
  if (!Bitmap::Fits(w, h)) {
    ScratchBitmap.Resize(0, 0);
    return ScratchBitmap;
  }
  ScratchBitmap.Resize(w, h);
  if (!ScratchBitmap.Empty() && !CopyRegion(region, ScratchBitmap)) ++failed_captures_;
  return ScratchBitmap;
}

}  // namespace vantrel
