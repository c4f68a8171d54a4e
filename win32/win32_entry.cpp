// The program's entry: the application, its main form, the message loop.
#include <windows.h>

#include "win32/Main.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  vantrel::TApplication application;
  vantrel::TfrmMain frmMain(application);
  return application.Run();
}
