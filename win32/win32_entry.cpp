// The program's entry: the application, its main form, the message loop.
#include <windows.h>

#include "win32/Main.h"
#include "win32/win32_folders.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  vantrel::TApplication application;
  // A learned strip is looked for beside the program; pictures go under the user's Pictures.
  vantrel::TfrmMain frmMain(application, vantrel::FormFolders{vantrel::ProgramFolder(), {}});
  return application.Run();
}
