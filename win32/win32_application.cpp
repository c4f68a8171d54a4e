// The message loop.
#include "win32/win32_application.h"

namespace vantrel {

int TApplication::Run() {
  if (ShowMainForm && main_window_ != nullptr) ShowWindow(main_window_, SW_SHOWNORMAL);
  MSG msg;
  while (!terminated_) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  terminated_ = true;
  return 0;
}

void TApplication::Terminate() {
  if (terminated_) return;
  terminated_ = true;
  PostQuitMessage(0);
}

}  // namespace vantrel
