// The painter: one table state in, one still image of the game window out. The image is the
// outer window (frame and caption bar with the title "斗地主", then the felt and everything on
// it); the client area alone can be had as well, for a program that shows the table in a real
// window and keeps its own frame. Everything is placed at the outer-window coordinates of
// simulator/table_layout.h, whatever the frame's size.
#pragma once

#include "resources/table_pictures.h"
#include "simulator/table_layout.h"
#include "simulator/table_state.h"

namespace vantrel::sim {

// The window's frame: its outer size, and where its client area starts (left: the side border's
// width; top: F, the rows of frame and caption above the client area). The bottom cards sit on
// row 42 of the window, so F stays between 12 and 36.
struct WindowFrame {
  int width = kWindowWidth;
  int height = kWindowHeight;
  int left = 4;
  int top = 30;
  int right = 4;
  int bottom = 4;

  Rect Client() const { return Rect{left, top, width - right, height - bottom}; }
  bool Valid() const;
};

// Another Windows' frame around the game's client area: `top` rows of frame and caption above it,
// `left` columns of border on each side and below it.
struct OtherFrame {
  int top = 30;
  int left = 4;
  // The frames a search for the table covers: the table's offset from the layout then lies in
  // its range (tracking/table_search.h).
  bool Covered() const;
  // Where the table lies in such a window, from where the layout puts it.
  Point TableOffset() const;
};

class TablePainter {
 public:
  // Throws std::invalid_argument for a frame that is not Valid().
  explicit TablePainter(TablePictures pictures, WindowFrame frame = {});

  const WindowFrame& Frame() const { return frame_; }
  const TablePictures& Pictures() const { return pictures_; }

  // The whole window, frame included.
  Bitmap PaintWindow(const TableState& table) const;
  // The same into `image`, reusing its memory: for painting many frames one after the other.
  void PaintWindow(const TableState& table, Bitmap& image) const;
  // Only the client area: its pixel (x, y) is the window's pixel (x + left, y + top).
  Bitmap PaintClient(const TableState& table) const;
  // The window as the game shows it on a Windows whose frame is `other`: this painter's client
  // area, painted as for its own frame, inside the other frame. Throws std::invalid_argument for
  // a frame that is not Covered().
  Bitmap PaintWindowInFrame(const TableState& table, OtherFrame other) const;

 private:
  void PaintTable(Bitmap& img, const TableState& table) const;
  void PaintBottomCards(Bitmap& img, const TableState& table) const;
  void PaintStacks(Bitmap& img, const TableState& table) const;
  void PaintOwnHand(Bitmap& img, const TableState& table) const;
  void PaintAreas(Bitmap& img, const TableState& table) const;
  void PaintSeats(Bitmap& img, const TableState& table) const;
  void PaintResult(Bitmap& img, const TableState& table) const;
  void PaintCard(Bitmap& img, int card, Point at) const;
  void PaintFan(Bitmap& img, const Cards& cards, int left, int top) const;

  TablePictures pictures_;
  WindowFrame frame_;
  Bitmap background_;  // the empty table with its frame, painted once
  Bitmap back_sideways_;
};

}  // namespace vantrel::sim
