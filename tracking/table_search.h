// The search for where the game has painted its table: the three face-up bottom cards at their
// fixed places and spacing, looked for at every offset the frames of Windows allow, from the
// table's own pixels.
//
// Why a wrong lock cannot happen: a place is taken only when, at the layout's exact spacing, all
// three cards show the corners of a black outline of the row reader's card width (both top
// corners, the top edge's middle, the foot of the corner's left edge), show face up (the pixel
// below the deal probe is not the back's black), at least two corners can be seen whole, and
// either every corner seen whole matches the template bank exactly or, for an art the bank does
// not know yet, every outline is one pixel wide (black along the top and down both sides of the
// corner, not black just outside). Exact black (0, 0, 0) is what a table shows only for outlines
// and markers; three such outlines of that width at that exact spacing lie only where the bottom
// cards are, and a fingerprint that matches at a wrong place is as good as impossible. So a table
// one pixel off in spacing (109, 111), two of the three cards, a table drawn at another scale or
// one without cards gives no place, and a search that finds two places takes neither.
//
// The search reads only the band where the bottom cards can lie, and not the rectangles it is told
// to leave alone (the logo stamped by the program, the strip): those pixels count as unseen, and
// a corner that cannot be seen whole is left out of the match (at least two must be seen whole).
#pragma once

#include <optional>
#include <vector>

#include "capture/capture_context.h"
#include "graphics/geometry.h"
#include "recognition/fingerprint.h"

namespace vantrel {

struct TableSearchArea {
  // The first place tried: the offset the client area suggests, else the layout's own place.
  Point first{};
  // What the search must not read, in window coordinates.
  std::vector<Rect> unread{};
};

// The offsets searched: from the layout's frame higher and further left to kTableReach lower and
// further right.
Rect TableOffsetRange();

// The band of the window the search reads (before the unread rectangles are left out).
Rect TableSearchBand();

// The table's offset from the layout, if the bottom cards show face up at exactly one place.
std::optional<Point> FindTable(CaptureContext& context, const TemplateBank& bank,
                               const TableSearchArea& area);

// Whether the bottom cards' outlines still stand where the table at `offset` has them: both top
// corners of each card black and the pixels just beside and above them not, fifteen single
// pixels. A table moved by one row or column fails it. None when a pixel cannot be read.
std::optional<bool> BottomCardsAt(CaptureContext& context, Point offset);

}  // namespace vantrel
