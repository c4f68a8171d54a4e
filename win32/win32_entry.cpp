// The program's entry: one program per session, the application, its main form, the message loop.
#include <windows.h>

#include "win32/Main.h"
#include "win32/win32_folders.h"
#include "win32/win32_single_instance.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  // Here and not in the main form, which tests make several of in one process.
  const vantrel::SingleInstance instance;
  if (!instance.First()) {
    vantrel::TellRunningInstance(vantrel::TfrmMain::kWindowClass, vantrel::TfrmMain::kCaption);
    return 0;
  }
  vantrel::TApplication application;
  // A learned strip is looked for beside the program; pictures go under the user's Pictures.
  vantrel::TfrmMain frmMain(application, vantrel::FormFolders{vantrel::ProgramFolder(), {}});
  return application.Run();
}
