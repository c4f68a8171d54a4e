// The message loop.
#include "win32/win32_application.h"

namespace vantrel {

int TApplication::Run() {
  if (ShowMainForm && main_window_ != nullptr) ShowWindow(main_window_, SW_SHOWNORMAL);
  MSG msg;
  // Ended by the WM_QUIT that Terminate() asks for, which GetMessage hands out only once no
  // posted message is left before it.
  for (;;) {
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
