// The stand-in game's window: captioned "斗地主", 1000 pixels wide (outer), showing the simulated
// table in its client area. It measures its own frame (GetWindowRect, GetClientRect,
// ClientToScreen) and has the painter place everything at the outer-window coordinates the table
// geometry expects, so a program reading the window through its whole-window device context sees
// the layout exactly. It plays seeded deals frame by frame, in real time or on the step message
// (table_messages.h), and repaints its whole client area after every change. WS_CLIPCHILDREN
// keeps its paint off any child window placed in it (the overlay).
//
// Its options make it behave as real games less kind than it do: a caption set from the GBK bytes
// through the ANSI call; no WS_CLIPCHILDREN, every change painted straight into the window over
// its children (a drawing loop's GetDC, not an invalidation, which would have the children paint
// again too); a table painted as for another frame than the window's own, as a game painting in
// its client area for the frame of the Windows it was made on.
//
// The window runs on the thread that makes it; RunTableWindow() is a whole message loop for it.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "simulator/game.h"
#include "simulator/table_painter.h"
#include "tools/vantrel-table/table_options.h"
#include "win32/win32_dib.h"
#include "win32/win32_handles.h"

namespace vantrel::table {

// The window's frame as the painter needs it, measured on a live window.
sim::WindowFrame MeasureWindowFrame(HWND window);
// The frame the painter paints for: `measured`, or with paint_for_frame the frame a game made for
// that corner sees, the client area's size unchanged (so the painted client fills the real one).
sim::WindowFrame PaintedFrame(const sim::WindowFrame& measured, const TableOptions& options);

class TableWindow {
 public:
  // Creates and shows the window and paints the first frame. Throws std::runtime_error when
  // the window cannot be made or its frame does not fit the table layout.
  explicit TableWindow(const TableOptions& options);
  TableWindow(const TableWindow&) = delete;
  TableWindow& operator=(const TableWindow&) = delete;
  ~TableWindow();

  HWND Handle() const { return window_.Get(); }
  void Step();
  void Repaint();
  void HideCaption(bool hide);

  const std::vector<sim::Frame>& Frames() const { return frames_; }
  std::size_t FrameIndex() const { return index_; }
  std::size_t Paints() const { return paints_; }
  const sim::TablePainter& Painter() const { return *painter_; }

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void WindowGone();

 private:
  void PaintFrame();
  // The shown frame straight into the window through GetDC, as a drawing loop paints.
  void PaintNow();
  void SetStartCaption();

  TableOptions options_;
  UniqueWindow window_;
  std::vector<sim::Frame> frames_;
  std::unique_ptr<sim::TablePainter> painter_;
  std::size_t index_ = 0;
  std::size_t paints_ = 0;
  Bitmap client_;
  DibSection client_dib_;
};

// Makes a table window on the calling thread and dispatches its messages until it is closed.
// Returns 0, or 1 if the window could not be made.
int RunTableWindow(const TableOptions& options);

}  // namespace vantrel::table
