// The BMP form of a two-colour bitmap: a 1-bit Windows BMP with a two-entry palette (black, then
// white), rows bottom-up and padded to 4 bytes. For a 20 x 30 card cell it is 182 bytes, of which
// the first 62 are the same for every cell. Card fingerprints are taken over exactly these bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel {

// Replaces `out` with the BMP form of `image`, which must be two-coloured. An image without
// pixels has an empty form.
void WriteTwoColourBmp(const Bitmap& image, std::vector<std::uint8_t>& out);

}  // namespace vantrel
