// The drawing the deal tracker asks for, as an interface, so that the tracker knows nothing of the
// surface or the renderer behind it. The overlay core implements it with the renderer and the
// surface; tests may record the calls instead.
#pragma once

namespace vantrel {

// What DrawCardCell draws: a card's face, the card back or the empty cell of the face strip.
enum class CellMode : int { Face = 0, Back = 1, Empty = 2 };

class TrackerDrawing {
 public:
  virtual ~TrackerDrawing() = default;

  // Redraw the unseen row / both opponents' rows from the tracker state, each only when its
  // list's comma text changed since it was last drawn.
  virtual void DrawUnseenRow() = 0;
  virtual void DrawOpponentRows() = 0;
  // One 25 x 35 cell at surface position (x, y); the tracker uses it in Back mode only.
  virtual void DrawCardCell(int index, CellMode mode, int x, int y) = 0;
  // Tile the whole surface and draw the white separator on row 49 (for the game window's W).
  virtual void ClearSurface() = 0;
};

}  // namespace vantrel
