// The counting window: one class for both kinds, the counter reached through the window's user
// data.
#include "tests/windows/counting_window.h"

namespace vantrel::wine_test {

CountingWindow::CountingWindow(Kind kind, UINT message, WPARAM wparam)
    : message_(message), wparam_(wparam) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = L"VantrelTestCountingWindow";
  RegisterClassW(&wc);  // fails harmlessly once the class exists
  const bool focused = kind == Kind::kFocused;
  // A focused window is a visible 300 x 200 top-level window; any other kind gets HWND_MESSAGE as
  // parent, so it is message-only and never shown.
  window_.Reset(CreateWindowExW(0, wc.lpszClassName, L"counting",
                                focused ? WS_OVERLAPPEDWINDOW | WS_VISIBLE : 0, 100, 100, 300, 200,
                                focused ? nullptr : HWND_MESSAGE, nullptr, wc.hInstance, nullptr));
  // Procedure finds the counter through this user data, so messages sent during CreateWindowExW,
  // before this line, find null and go uncounted.
  SetWindowLongPtrW(window_.Get(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (focused) {
    SetForegroundWindow(window_.Get());
    SetFocus(window_.Get());
  }
}

LRESULT CALLBACK CountingWindow::Procedure(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  auto* self = reinterpret_cast<CountingWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Only a message matching both fields counts: a focused window built for WM_KEYDOWN and VK_F2
  // ignores a WM_KEYDOWN for Ctrl.
  if (self != nullptr && message == self->message_ && wparam == self->wparam_) ++self->count_;
  // Every message, counted or not, still gets default handling.
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vantrel::wine_test
