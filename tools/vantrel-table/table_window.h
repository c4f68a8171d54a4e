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
// its client area for the frame of the Windows it was made on; a menu bar, or rows of frame of
// its own above the client area (WM_NCCALCSIZE), that put the client area lower.
//
// The window runs on the thread that makes it; RunTableWindow() is a whole message loop for it.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "simulator/game.h"
#include "simulator/table_painter.h"
#include "tools/vantrel-table/painted_frame.h"
#include "tools/vantrel-table/table_options.h"
#include "win32/win32_dib.h"
#include "win32/win32_handles.h"

namespace vantrel::table {

// The window's frame as the painter needs it, measured on a live window.
sim::WindowFrame MeasureWindowFrame(HWND window);

class TableWindow {
 public:
  // Creates and shows the window and paints the first frame. Throws FrameRefused
  // (painted_frame.h) when the table cannot be painted for the frame asked for (or the window's
  // own) and std::runtime_error when the window cannot be made.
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

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void WindowGone();

 private:
  void AddMenuBar();
  // WM_NCCALCSIZE: the system's client area, lower by the rows --taller-frame adds.
  LRESULT CalculateClientArea(HWND window, WPARAM wparam, LPARAM lparam);
  // The rows --taller-frame adds, painted as a bar of the game's own.
  void PaintTallerFrame(HWND window);
  void PaintFrame();
  // The shown frame straight into the window through GetDC, as a drawing loop paints.
  void PaintNow();
  void SetStartCaption();

  TableOptions options_;
  UniqueWindow window_;
  std::vector<sim::Frame> frames_;
  std::unique_ptr<ClientPainter> painter_;
  std::size_t index_ = 0;
  std::size_t paints_ = 0;
  Bitmap client_;
  DibSection client_dib_;
};

// Makes a table window on the calling thread and dispatches its messages until it is closed.
// Returns 0; 2 with `refusal` saying why if the table cannot be painted for the frame asked for;
// 1 if the window could not be made.
int RunTableWindow(const TableOptions& options, std::string& refusal);

}  // namespace vantrel::table
