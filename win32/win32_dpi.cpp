// The DPI calls looked up at run time, and the scope that switches the thread's awareness.
#include "win32/win32_dpi.h"

#include "win32/win32_run_time_call.h"

namespace vantrel {

// Asks GetDpiForWindow, looked up by name in user32; where the call is missing or answers 0, the
// screen's vertical DPI is used, and where that too gives nothing, USER_DEFAULT_SCREEN_DPI.
UINT DpiOfWindow(HWND window) {
  using Call = UINT(WINAPI*)(HWND);
  const Call dpi_for_window = LookUpCall<Call>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
  if (dpi_for_window != nullptr) {
    const UINT dpi = dpi_for_window(window);
    if (dpi != 0) return dpi;
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  // The screen's device context is given back before returning, whichever DPI it gave.
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

SystemDpiCalls::SystemDpiCalls() {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  window_context_ = LookUpCall<WindowContextCall>(user32, "GetWindowDpiAwarenessContext");
  set_thread_context_ = LookUpCall<SetThreadContextCall>(user32, "SetThreadDpiAwarenessContext");
}

DPI_AWARENESS_CONTEXT SystemDpiCalls::WindowContext(HWND window) const {
  // Null when either call is missing or no window is given; InWindowDpiAwareness takes null as
  // nothing to switch.
  return Available() && window != nullptr ? window_context_(window) : nullptr;
}

DPI_AWARENESS_CONTEXT SystemDpiCalls::SetThreadContext(DPI_AWARENESS_CONTEXT context) const {
  // A null context is never passed to the system call.
  return Available() && context != nullptr ? set_thread_context_(context) : nullptr;
}

InWindowDpiAwareness::InWindowDpiAwareness(const DpiCalls& dpi, HWND window)
    : InWindowDpiAwareness(dpi, dpi.WindowContext(window)) {}

InWindowDpiAwareness::InWindowDpiAwareness(const DpiCalls& dpi, DPI_AWARENESS_CONTEXT context)
    : dpi_(dpi) {
  // previous_ stays null when the switch returns null, so the destructor then restores nothing.
  if (context != nullptr) previous_ = dpi_.SetThreadContext(context);
}

InWindowDpiAwareness::~InWindowDpiAwareness() {
  if (previous_ != nullptr) dpi_.SetThreadContext(previous_);
}

}  // namespace vantrel
