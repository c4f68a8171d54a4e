// A window of the test's own that counts the messages of one kind (a message and its wParam) that
// reach it: a message-only window to hold a hotkey, or a visible top-level window that takes the
// keyboard focus to see which key presses reach the program with the focus.
#pragma once

#include <windows.h>

#include "win32/win32_handles.h"

namespace vantrel::wine_test {

class CountingWindow {
 public:
  enum class Kind { kMessageOnly, kFocused };

  CountingWindow(Kind kind, UINT message, WPARAM wparam);
  CountingWindow(const CountingWindow&) = delete;
  CountingWindow& operator=(const CountingWindow&) = delete;

  HWND Handle() const { return window_.Get(); }
  int Count() const { return count_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  UINT message_;
  WPARAM wparam_;
  int count_ = 0;
  UniqueWindow window_;
};

}  // namespace vantrel::wine_test
