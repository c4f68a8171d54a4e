// The message filter of a window.
#include "win32/win32_message_filter.h"

namespace vantrel {

void AllowMessageFromLowerIntegrity(HWND window, UINT message, const AllowMessageCall& call) {
  if (window == nullptr || message == 0) return;
  if (call) {
    call(window, message);
  } else {
    ChangeWindowMessageFilterEx(window, message, MSGFLT_ALLOW, nullptr);
  }
}

}  // namespace vantrel
