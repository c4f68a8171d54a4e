// Helpers for the Windows tests that run under Wine: waiting for a condition with a deadline
// (pumping the calling thread's messages meanwhile), child processes that are killed if they
// outlive their test, and looks at other programs' windows: the game window, the overlay child
// in it, pixels through the game window's whole-window device context.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel::wine_test {

// Checks `condition` every few milliseconds until it holds (true) or `timeout_ms` has passed
// (false), dispatching this thread's messages in between.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeout_ms);
// Dispatches this thread's messages for `ms` milliseconds.
void PumpFor(DWORD ms);
// Checks `condition` every few milliseconds for `ms` milliseconds: true if it held at every
// check. For what must NOT happen within a number of poll periods; looking often also catches
// a change that is undone again before the period ends.
bool HoldsFor(const std::function<bool()>& condition, DWORD ms);

// A Windows path for a file the build made: Unix paths become Z: paths.
std::wstring WindowsPath(const std::string& path);

class ChildProcess {
 public:
  ChildProcess() = default;
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  // Kills a child that is still running.
  ~ChildProcess();

  // `creation_flags` as CreateProcessW takes them: CREATE_NEW_CONSOLE gives it a console of its
  // own.
  bool Start(const std::wstring& exe, const std::wstring& arguments, DWORD creation_flags = 0);
  bool Running() const;
  // Waits for the child to end; false if it is still running after the timeout.
  bool WaitForExit(DWORD timeout_ms);
  DWORD ExitCode() const;
  DWORD Id() const { return info_.dwProcessId; }
  // Ends a child that hangs; true if it was still running.
  bool Kill();

 private:
  PROCESS_INFORMATION info_{};
};

// Windows of a process, top-level, with the given class (any caption).
std::vector<HWND> TopLevelWindows(DWORD process_id, const wchar_t* class_name);
// The child windows of `parent` of the given class, at any depth.
std::vector<HWND> ChildWindows(HWND parent, const wchar_t* class_name);
// The one overlay child ("TfrmInsertType", "frmInsert") of the window, or none.
HWND OverlayIn(HWND parent);
std::wstring WindowCaption(HWND window);
// Marks a window so that it can be told apart from a later window that gets the same handle
// value; a window is Marked() only while that very window exists.
void Mark(HWND window);
bool Marked(HWND window);

// The client area's top-left corner in outer-window coordinates (F and the side border).
POINT ClientOrigin(HWND window);
// A window's rectangle in its parent's client coordinates.
RECT RectInParentClient(HWND child);

// One pixel of the window through its whole-window device context, 0x00RRGGBB, or
// kInvalidColour.
Colour WindowPixel(HWND window, int x, int y);
// Draws a grey square into the window through its device context, as a repaint by its owner
// would: used to erase a stamped logo.
void PaintOver(HWND window, int x, int y, int w, int h);
// Copies a rectangle of the window (outer coordinates) into a bitmap.
Bitmap CaptureWindow(HWND window, const RECT& area);
// The whole window as a BMP file in test-output/ under the working folder, for a person to look at.
void WriteWindowPicture(HWND window, const std::string& name);

// Sends a message to another program's window and returns its answer, or -1 if it does not
// answer within a few seconds (a hung program must fail the test, not hang it).
LRESULT AskWindow(HWND window, UINT message, WPARAM wparam = 0, LPARAM lparam = 0);

// Moves the mouse pointer and waits until the system reports it there (Wine moves it a moment
// after SetCursorPos returns).
bool MovePointer(int x, int y);

// Key presses through SendInput: `keys` down in order, then up in reverse.
void PressKeys(const std::vector<WORD>& keys);
// The left mouse button pressed (or let go) where the pointer is, through SendInput.
void LeftButton(bool down);

}  // namespace vantrel::wine_test
