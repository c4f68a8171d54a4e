// Still-image capture: regions are copied out of the image; pixels beyond it arrive white.
#include "capture/still_image_context.h"

namespace vantrel {

void StillImageContext::CaptureRegion(const Rect& region) {
  ScratchBitmap.Resize(region.Width(), region.Height());
  CopyRect(ScratchBitmap, {0, 0}, image_, region);
}

void StillImageContext::Stamp(const Bitmap& picture, Point at) {
  CopyRect(image_, at, picture, Rect{0, 0, picture.Width(), picture.Height()});
}

}  // namespace vantrel
