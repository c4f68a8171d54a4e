// What DrawCardCell draws: a card's face, the card back or the empty cell of the face strip.
#pragma once

namespace vantrel {

enum class CellMode : int { Face = 0, Back = 1, Empty = 2 };

}  // namespace vantrel
