// The capture shared by every context: the one scratch bitmap, sized to the region, filled by the
// context's own copy.
#include "capture/capture_context.h"

namespace vantrel {

const Bitmap& CaptureContext::CaptureRegion(const Rect& region) {
  ScratchBitmap.Resize(region.Width(), region.Height());
  if (!ScratchBitmap.Empty()) CopyRegion(region, ScratchBitmap);
  return ScratchBitmap;
}

}  // namespace vantrel
