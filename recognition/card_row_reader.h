// Measurements on one snapshot of a region of the game window: the codes of a fanned row of
// face-up cards, read left to right; the same row's card corners themselves, for learning a
// client's card faces without templates; and the number of cards in a vertical stack of backs.
// Each captures the region through the context first and then reads only that copy. Any region
// may be given, and none throws: a region larger than a bitmap may be (Bitmap::Fits) cannot be
// captured and reads as one in which nothing is black, so ReadCardRow gives its single "-1" (or
// what the bank makes of a blank corner), FindCardCorners none and CountHandCards the value for
// no stack, (-H - 76) / 6 + 1.
#pragma once

#include <cstdint>
#include <vector>

#include "capture/capture_context.h"
#include "graphics/geometry.h"
#include "recognition/code_list.h"
#include "recognition/fingerprint.h"

namespace vantrel {

// A card corner as the row reader cuts it: the one form every part of the program holds a corner
// in, collected corners included. Two corners are the same corner when both fingerprints are.
struct CardCorner {
  Bitmap cell;                           // 20 x 30 in its colours, pixel (0, 0) black
  std::uint32_t fingerprint = 0;         // its two-colour fingerprint, as MatchCardCell takes it
  std::uint32_t colour_fingerprint = 0;  // its colour fingerprint
  Point at{};  // the cell's top-left corner in window coordinates (where it was first cut)
};

// The corners of a row that matched no template, each with its position in the row (from 0).
struct UnknownCorners {
  std::vector<std::size_t> positions;
  std::vector<CardCorner> corners;
};

// The codes of the cards in `region`, left to right, "-1" for a corner that matches no template.
// Never empty: a region without cards gives the single code "-1". With `unknown`, the corners
// that gave "-1" are added to it from the same capture (none for a region without cards); a row
// whose corners all match costs nothing more.
CodeList ReadCardRow(CaptureContext& context, const TemplateBank& bank, const Rect& region,
                     UnknownCorners* unknown = nullptr);

// The corners ReadCardRow reads in `region`, left to right, one per code it would give; none
// when the region has no edge column (where ReadCardRow gives its single "-1").
std::vector<CardCorner> FindCardCorners(CaptureContext& context, const Rect& region);

// The number of backs in the vertical stack through the region's centre column: the first back
// spans 77 rows there and each further one adds 6. 0 or less when there is no stack.
int CountHandCards(CaptureContext& context, const Rect& region);

}  // namespace vantrel
