// Where each picture given to `vantrel learn` shows the game's table. The pictures are of the
// outer window, so on a Windows whose frame is not the one the game's layout was made for the
// table lies some rows and columns off; each picture is searched for it (the bottom cards face
// up). A picture without face-up bottom cards is placed by another picture of its set (one window:
// the same width and height) that was found; one of the layout's own width with no such picture
// is read at the layout's place, as the row reader's walk bears a table a few rows off; any other
// cannot be placed. A picture wider or narrower than any frame around the game's window explains
// was taken on a scaled display and is not placed.
#pragma once

#include <optional>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/geometry.h"
#include "recognition/fingerprint.h"

namespace vantrel {

struct PicturePlace {
  enum class How {
    kFound,     // its own bottom cards
    kBySet,     // another picture of its set
    kLayout,    // of the layout's width, nothing found in its set
    kUnplaced,  // nothing found in its set
    kScaled,    // a width no frame explains
  };
  How how = How::kUnplaced;
  Point offset{};  // from the layout's place, where placed
  bool Placed() const { return how == How::kFound || how == How::kBySet || how == How::kLayout; }
};

// Whether a picture `width` wide can be of the game's window in some frame the search covers.
bool WidthOfSomeFrame(int width);

// The table in `picture` itself, if its bottom cards show it.
std::optional<Point> FindTableIn(const Bitmap& picture, const TemplateBank& bank);

// The places of pictures of these sizes, given what each showed by itself.
std::vector<PicturePlace> PlacePictures(const std::vector<Point>& sizes,
                                        const std::vector<std::optional<Point>>& found);

}  // namespace vantrel
