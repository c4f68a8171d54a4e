// vantrel_wine_floor.exe: the least a Windows GUI program is under this Wine - one hidden window
// and a message loop, linked as Vantrel.exe is (static C++ runtime). The rest bench measures it
// the same way as Vantrel.exe, to show which part of Vantrel.exe's figures is Wine's own.
// Runs until it is ended from outside.
#include <windows.h>

#include "win32/win32_handles.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const vantrel::UniqueWindow window(CreateWindowExW(0, L"STATIC", L"vantrel wine floor", 0, 0, 0,
                                                     100, 100, nullptr, nullptr, nullptr, nullptr));
  if (!window) return 1;
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  return 0;
}
