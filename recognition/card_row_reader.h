// Two measurements on one snapshot of a region of the game window: the codes of a fanned row of
// face-up cards, read left to right, and the number of cards in a vertical stack of backs. Both
// capture the region into the context's ScratchBitmap first and then read only that copy.
#pragma once

#include "capture/capture_context.h"
#include "graphics/geometry.h"
#include "recognition/code_list.h"
#include "recognition/fingerprint.h"

namespace vantrel {

// The codes of the cards in `region`, left to right, "-1" for a corner that matches no template.
// Never empty: a region without cards gives the single code "-1".
CodeList ReadCardRow(CaptureContext& context, const TemplateBank& bank, const Rect& region);

// The number of backs in the vertical stack through the region's centre column: the first back
// spans 77 rows there and each further one adds 6. 0 or less when there is no stack.
int CountHandCards(CaptureContext& context, const Rect& region);

}  // namespace vantrel
