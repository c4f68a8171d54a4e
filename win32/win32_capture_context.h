// The capture context on a live window: the whole-window device context of the attached game
// window (GetWindowDC, origin at the outer top-left corner, frame and caption included), a canvas
// over it, the one scratch bitmap and the window's outer rectangle taken at attachment. Single
// probes go through GetPixel; a region is copied once with BitBlt into a 32-bit DIB section and
// its rows are copied into the scratch bitmap, so the readers work on captured memory. Every call
// on the window runs in the window's own DPI awareness (win32_dpi.h): the context's own calls take
// it themselves, and what the program does in the window besides (the overlay's creation,
// placement and release) runs inside the scope InGameAwareness() gives, so that nothing the
// program does to the game can happen in its own awareness by mistake.
#pragma once

#include <windows.h>

#include <memory>

#include "capture/capture_context.h"
#include "win32/win32_dib.h"
#include "win32/win32_dpi.h"
#include "win32/win32_handles.h"

namespace vantrel {

// A canvas over a device context it does not own: whoever frees it sets Handle back to none
// first, and the context is given back by its owner.
struct DeviceCanvas {
  HDC Handle = nullptr;
};

class Win32CaptureContext final : public CaptureContext {
 public:
  // With Windows' own DPI calls, or with the given ones, which outlive the context.
  Win32CaptureContext() : dpi_(own_dpi_) {}
  explicit Win32CaptureContext(const DpiCalls& dpi) : dpi_(dpi) {}
  Win32CaptureContext(const Win32CaptureContext&) = delete;
  Win32CaptureContext& operator=(const Win32CaptureContext&) = delete;
  ~Win32CaptureContext() override { ReleaseCaptureContext(); }

  // The opening steps of an attachment: GameWnd, GameDC, a new empty scratch bitmap and a canvas
  // over GameDC. A context still open is released first. No result is examined.
  void Open(HWND window);
  // GameRect := GetWindowRect(GameWnd), once per attachment; W follows from it until the next.
  // The client area's origin is taken with it (ClientToScreen against the outer rectangle).
  void TakeGameRect();
  // The window's whole outer rectangle at its size of this moment (it may have been resized
  // since the attachment), in window coordinates, measured in the game's awareness as every
  // capture is: (0, 0, width, height), or empty when nothing is open or the window has gone.
  Rect WholeWindow() const;
  // The calling thread in the game window's awareness for as long as the result lives; nothing
  // changes while no context is open.
  InWindowDpiAwareness InGameAwareness() const { return InWindowDpiAwareness(dpi_, game_context_); }
  // Gives back the canvas, the scratch bitmap and the device context, in that order; does
  // nothing for what is not held, so a second call does nothing.
  void ReleaseCaptureContext();
  bool IsOpen() const { return GameDC.Get() != nullptr; }

  Colour ReadPixel(int x, int y) override;
  void Stamp(const Bitmap& picture, Point at) override;
  int Width() const override { return GameRect.right - GameRect.left; }
  std::optional<Point> ClientOrigin() const override { return client_origin_; }

  // Asks the game to paint `region` (window coordinates, frame included) again, as its own
  // children: what the program stamped there goes. Only invalidated, never waited for.
  void Repaint(const Rect& region) const;

  HWND GameWnd() const { return GameDC.Window(); }
  HDC GameDc() const { return GameDC.Get(); }
  const RECT& GetGameRect() const { return GameRect; }
  const DeviceCanvas* GetGameCanvas() const { return GameCanvas.get(); }

 private:
  bool CopyRegion(const Rect& region, Bitmap& into) override;

  SystemDpiCalls own_dpi_;
  const DpiCalls& dpi_;
  WindowDc GameDC;
  // The game window's DPI awareness, taken when the context is opened.
  DPI_AWARENESS_CONTEXT game_context_ = nullptr;
  std::unique_ptr<DeviceCanvas> GameCanvas;
  // All 0 before the first attachment; kept as taken while the window moves or resizes.
  RECT GameRect{};
  // Where the client area starts in GameRect, taken with it; none until then.
  std::optional<Point> client_origin_;
  // The capture buffer, reused while region sizes repeat.
  DibSection capture_;
  DibSection stamp_;
};

}  // namespace vantrel
