// The strip from named corners, over the strip in use where its cells still serve.
#include "learning/learned_strip.h"

#include "recognition/template_strip.h"

namespace vantrel {

Bitmap MakeLearnedStrip(std::span<const CardCorner> cells, std::span<const int> cards,
                        const Bitmap& base) {
  const auto with_corners = [&](Bitmap strip) {
    for (std::size_t c = 0; c < cells.size() && c < cards.size(); ++c) {
      if (cards[c] >= 0 && cards[c] < kCardCount) SetLearnedCell(strip, cards[c], cells[c].cell);
    }
    return strip;
  };
  const bool has_base = base.Width() == kStripWidth && base.Height() == kStripHeight;
  Bitmap strip = with_corners(has_base ? base : EmptyLearnedStrip());
  // A two-colour strip (black and white alone) is read by the two-colour rule; with cells in
  // colour added, its old cells would be read by their colours, which they do not hold, and match
  // nothing: they are left out then, and come back to be taught again.
  if (has_base && BuildLearnedBank(strip).ColourRule && !BuildLearnedBank(base).ColourRule) {
    strip = with_corners(EmptyLearnedStrip());
  }
  return strip;
}

}  // namespace vantrel
