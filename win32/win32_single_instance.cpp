// The session's mutex, and the message to the program that holds it.
#include "win32/win32_single_instance.h"

namespace vantrel {

SingleInstance::SingleInstance() : mutex_(CreateMutexW(nullptr, FALSE, kInstanceMutexName)) {
  const DWORD error = GetLastError();
  // Held by a Vantrel run as administrator, the mutex is refused to one that is not: that is a
  // running program too. A mutex that could not be made for any other reason leaves this start
  // to run: better two programs than none.
  first_ = mutex_ ? error != ERROR_ALREADY_EXISTS : error != ERROR_ACCESS_DENIED;
}

namespace {

struct Search {
  const wchar_t* window_class;
  const wchar_t* caption;
  UINT message;
};

BOOL CALLBACK TellWindow(HWND window, LPARAM param) {
  const auto* s = reinterpret_cast<const Search*>(param);
  wchar_t name[64] = {};
  wchar_t text[64] = {};
  GetClassNameW(window, name, 64);
  // The caption as the window keeps it: WM_GETTEXT would wait for a hung program.
  InternalGetWindowText(window, text, 64);
  if (lstrcmpW(name, s->window_class) == 0 && lstrcmpW(text, s->caption) == 0) {
    PostMessageW(window, s->message, 0, 0);
  }
  return TRUE;
}

}  // namespace

void TellRunningInstance(const wchar_t* window_class, const wchar_t* caption) {
  const Search search{window_class, caption, RegisterWindowMessageW(kAlreadyRunningMessageName)};
  if (search.message == 0) return;
  EnumWindows(TellWindow, reinterpret_cast<LPARAM>(&search));
}

}  // namespace vantrel
