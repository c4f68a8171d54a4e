// The DPI calls looked up at run time, and the scope that switches the thread's awareness.
#include "win32/win32_dpi.h"

namespace vantrel {
namespace {

template <typename Call>
Call LookUp(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  // Through void*: a FARPROC is no function of this type until it is cast to one.
  return reinterpret_cast<Call>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

UINT DpiOfWindow(HWND window) {
  using Call = UINT(WINAPI*)(HWND);
  const Call dpi_for_window = LookUp<Call>(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow");
  if (dpi_for_window != nullptr) {
    const UINT dpi = dpi_for_window(window);
    if (dpi != 0) return dpi;
  }
  const HDC screen = GetDC(nullptr);
  const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
  if (screen != nullptr) ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

SystemDpiCalls::SystemDpiCalls() {
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  window_context_ = LookUp<WindowContextCall>(user32, "GetWindowDpiAwarenessContext");
  set_thread_context_ = LookUp<SetThreadContextCall>(user32, "SetThreadDpiAwarenessContext");
}

DPI_AWARENESS_CONTEXT SystemDpiCalls::WindowContext(HWND window) const {
  return Available() && window != nullptr ? window_context_(window) : nullptr;
}

DPI_AWARENESS_CONTEXT SystemDpiCalls::SetThreadContext(DPI_AWARENESS_CONTEXT context) const {
  return Available() && context != nullptr ? set_thread_context_(context) : nullptr;
}

InWindowDpiAwareness::InWindowDpiAwareness(const DpiCalls& dpi, HWND window)
    : InWindowDpiAwareness(dpi, dpi.WindowContext(window)) {}

InWindowDpiAwareness::InWindowDpiAwareness(const DpiCalls& dpi, DPI_AWARENESS_CONTEXT context)
    : dpi_(dpi) {
  if (context != nullptr) previous_ = dpi_.SetThreadContext(context);
}

InWindowDpiAwareness::~InWindowDpiAwareness() {
  if (previous_ != nullptr) dpi_.SetThreadContext(previous_);
}

}  // namespace vantrel
