// Placing learn's pictures: each by its own bottom cards, else by its set's.
#include "tools/vantrel/learn_places.h"

#include "capture/still_image_context.h"
#include "tracking/table_geometry.h"
#include "tracking/table_search.h"

namespace vantrel {

bool WidthOfSomeFrame(int width) {
  const Rect range = TableOffsetRange();
  // Side borders of equal width: the window is the layout's width plus twice the move.
  return width >= kGameWindowWidth + 2 * range.Left &&
         width <= kGameWindowWidth + 2 * (range.Right - 1);
}

std::optional<Point> FindTableIn(const Bitmap& picture, const TemplateBank& bank) {
  StillImageContext context = StillImageContext::Reading(picture);
  return FindTable(context, bank, {});
}

std::vector<PicturePlace> PlacePictures(const std::vector<Point>& sizes,
                                        const std::vector<std::optional<Point>>& found) {
  std::vector<PicturePlace> places(sizes.size());
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    PicturePlace& p = places[i];
    if (!WidthOfSomeFrame(sizes[i].x)) {
      p.how = PicturePlace::How::kScaled;
    } else if (found[i]) {
      p = {PicturePlace::How::kFound, *found[i]};
    } else {
      for (std::size_t j = 0; j < sizes.size(); ++j) {
        if (found[j] && sizes[j] == sizes[i]) {
          p = {PicturePlace::How::kBySet, *found[j]};
          break;
        }
      }
      if (!p.Placed() && sizes[i].x == kGameWindowWidth) p = {PicturePlace::How::kLayout, {}};
    }
  }
  return places;
}

}  // namespace vantrel
