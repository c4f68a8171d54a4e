// The learned strip a set of named corners makes, as both the teaching window's save and
// `vantrel learn` write it (the strip's form: recognition/template_strip.h).
#pragma once

#include <span>

#include "graphics/bitmap.h"
#include "recognition/card_row_reader.h"

namespace vantrel {

// `base` (the learned strip in use; an empty or wrongly sized bitmap for none) with, for each
// corner k whose card cards[k] is 0..53, that card's cell set to the corner, later corners over
// earlier ones; a card not learned keeps a white cell, whose white top-left pixel never matches.
Bitmap MakeLearnedStrip(std::span<const CardCorner> cells, std::span<const int> cards,
                        const Bitmap& base);

}  // namespace vantrel
