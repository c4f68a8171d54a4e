// Still-image capture: regions are copied out of the image; pixels beyond it arrive white.
#include "capture/still_image_context.h"

namespace vantrel {

bool StillImageContext::CopyRegion(const Rect& region, Bitmap& into) {
  CopyRect(into, {0, 0}, Image(), region);
  return true;
}

void StillImageContext::Stamp(const Bitmap& picture, Point at) {
  if (lent_) Show(*lent_);
  CopyRect(own_, at, picture, Rect{0, 0, picture.Width(), picture.Height()});
}

}  // namespace vantrel
