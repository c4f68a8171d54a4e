// The program's work on the game window in the game window's own DPI awareness. Windows hands a
// caller every rectangle, point and pixel of a window in the caller's awareness: a per-monitor
// aware caller sees a DPI-unaware game on a 150 % display 1500 pixels wide, while the game draws
// its table 1000 pixels wide. Every number of the table's geometry is in the game's own pixels,
// so whatever touches the game window (its rectangle, its device context and every read and
// stamp through it, the overlay's creation, place and size) runs with the calling thread in the
// game window's awareness, and the thread's old awareness comes back afterwards.
//
// DpiCalls is the seam over the two calls that does this, so that tests can stand in for them;
// SystemDpiCalls looks them up in user32 at run time, since Windows before 10 version 1607 has
// neither (the program then runs DPI-unaware, as its manifest arranges, and nothing switches).
#pragma once

#include <windows.h>

namespace vantrel {

// The DPI a window of this program is drawn at (GetDpiForWindow, from Windows 10 version 1607);
// where that call is missing, the screen's, which is then the system's for every window.
UINT DpiOfWindow(HWND window);

class DpiCalls {
 public:
  virtual ~DpiCalls() = default;
  // GetWindowDpiAwarenessContext: the window's awareness, or none (no such window, no such call).
  virtual DPI_AWARENESS_CONTEXT WindowContext(HWND window) const = 0;
  // SetThreadDpiAwarenessContext: sets the calling thread's awareness and returns the one it
  // had, or none when the call failed or does not exist (the thread's awareness is then as it
  // was).
  virtual DPI_AWARENESS_CONTEXT SetThreadContext(DPI_AWARENESS_CONTEXT context) const = 0;
};

class SystemDpiCalls final : public DpiCalls {
 public:
  SystemDpiCalls();
  DPI_AWARENESS_CONTEXT WindowContext(HWND window) const override;
  DPI_AWARENESS_CONTEXT SetThreadContext(DPI_AWARENESS_CONTEXT context) const override;
  // Both calls exist on this Windows.
  bool Available() const { return window_context_ != nullptr && set_thread_context_ != nullptr; }

 private:
  using WindowContextCall = DPI_AWARENESS_CONTEXT(WINAPI*)(HWND);
  using SetThreadContextCall = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
  WindowContextCall window_context_ = nullptr;
  SetThreadContextCall set_thread_context_ = nullptr;
};

// The calling thread in `window`'s awareness from construction to destruction, however the scope
// is left. Where the window has no awareness to give (it has gone, or the calls are missing) or
// the switch fails, nothing changes and nothing is restored.
class InWindowDpiAwareness {
 public:
  InWindowDpiAwareness(const DpiCalls& dpi, HWND window);
  // The same with the window's awareness already asked for (a window's awareness is fixed when
  // it is made, so it can be asked once); none changes nothing.
  InWindowDpiAwareness(const DpiCalls& dpi, DPI_AWARENESS_CONTEXT context);
  InWindowDpiAwareness(const InWindowDpiAwareness&) = delete;
  InWindowDpiAwareness& operator=(const InWindowDpiAwareness&) = delete;
  ~InWindowDpiAwareness();

 private:
  const DpiCalls& dpi_;
  DPI_AWARENESS_CONTEXT previous_ = nullptr;
};

}  // namespace vantrel
