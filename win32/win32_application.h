// The application object of the program: its main window, the flag that keeps the main form from
// being shown, the message loop and its end. One per program run, made by the entry point (or a
// test) and lent to the forms.
#pragma once

#include <windows.h>

namespace vantrel {

class TApplication {
 public:
  // False keeps Run() from showing the main form (the tray icon's start-up event clears it).
  bool ShowMainForm = true;

  void SetMainWindow(HWND window) { main_window_ = window; }
  HWND MainWindow() const { return main_window_; }

  // Shows the main form if ShowMainForm is still true, then dispatches messages until
  // Terminate(). Returns the exit code.
  int Run();
  // The message loop ends once the messages already posted have been dispatched (WM_QUIT comes
  // only after them), so that a release a handler has posted for later still runs.
  void Terminate();
  bool Terminated() const { return terminated_; }

 private:
  HWND main_window_ = nullptr;
  bool terminated_ = false;
};

}  // namespace vantrel
