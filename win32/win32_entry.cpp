// The program's entry: one program per session, the application, its main form, the message loop.
#include <windows.h>

#include <string>

#include "win32/Main.h"
#include "win32/win32_files.h"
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
  // A learned strip is looked for beside the program, then in the user's local application data,
  // and saved in the first that can be written; pictures go under the user's Pictures.
  const std::wstring local_data = vantrel::LocalAppDataFolder();
  vantrel::TfrmMain frmMain(
      application,
      vantrel::FormFolders{
          vantrel::ProgramFolder(),
          {},
          local_data.empty() ? std::wstring() : vantrel::JoinPath(local_data, L"Vantrel")});
  const int code = application.Run();
  // The strip's thread may be stuck in a call to a game that hangs: the program ends all the same,
  // without destroying what that thread may still use.
  if (!frmMain.StopStrip(vantrel::TfrmMain::kExitWaitMs)) {
    frmMain.LeaveStuckStrip();
    ExitProcess(static_cast<UINT>(code));
  }
  return code;
}
