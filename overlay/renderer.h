// The overlay renderer: draws the tracker state on the surface as three rows of 25 x 35 cells
// copied from the face strip (imgPokeBmp) - the unseen row with its bomb and rocket marks, the
// left opponent's and the right opponent's, placed as tracking/overlay_rows.h lays them out -
// redrawing a row only when its list's comma text differs from the text it was last drawn from.
//
// The change memory (RendererMemory) lives as long as the program, like ProgramTrackerState: a
// new overlay makes a new Renderer over the same memory, so a row whose list is unchanged is not
// redrawn after the new overlay's surface was cleared.
#pragma once

#include <string>

#include "graphics/bitmap.h"
#include "overlay/surface.h"
#include "tracking/overlay_rows.h"
#include "tracking/tracker_drawing.h"
#include "tracking/tracker_state.h"

namespace vantrel {

inline constexpr int kBackCell = 54;
inline constexpr int kEmptyCell = 55;
// Every redraw of the unseen row covers positions 0..36.
inline constexpr int kUnseenRowPositions = 37;
inline constexpr Colour kMarkYellow = 0xFFFF00;

// The comma texts each row was last drawn from; all empty when the program starts.
struct RendererMemory {
  std::string LastUnseenText;
  std::string LastLeftText;
  std::string LastRightText;
};

class Renderer {
 public:
  // Everything is lent and must outlive the renderer; the state is read at each call.
  Renderer(Surface& surface, const Bitmap& face_strip, RendererMemory& memory,
           const OverlayTrackerState& deal, const ProgramTrackerState& lasting);

  // Copies face-strip cell k (54 for Back, 55 for Empty, the index for Face) to (x, y). A Face
  // index outside 0..53 - the "-1" of an unrecognised card - draws the empty cell: nothing
  // outside the strip's 56 cells is ever read, and the position shows as blank.
  void DrawCardCell(int index, CellMode mode, int x, int y);
  void DrawUnseenRow();
  void DrawOpponentRows();

 private:
  void DrawMark(int first, int last);
  // Draws one opponent's row if its list changed; `flags` are the bottom-card flags of this
  // call, true while shown.
  void DrawOpponentRow(const CodeList& played, std::string& last_text, int y, int hand_size,
                       bool is_landlord, bool (&flags)[3]);

  Surface& surface_;
  const Bitmap& face_strip_;
  RendererMemory& memory_;
  const OverlayTrackerState& deal_;
  const ProgramTrackerState& lasting_;
};

}  // namespace vantrel
