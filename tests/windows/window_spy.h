// A window's procedure watched from the test: every message it receives is recorded, in order, and
// the window's thread can be held inside it, as a game still loading holds its thread. Attached on
// the window's own thread (for the stand-in game, through GameThread's OnMade); read from any.
#pragma once

#include <windows.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "win32/win32_handles.h"

namespace vantrel::wine_test {

class WindowSpy {
 public:
  // Posted to the watched window: its thread stays inside the procedure until Release().
  static constexpr UINT kHoldMessage = WM_APP + 0x77;
  // A hold ends by itself after this long, so that a test that fails never hangs.
  static constexpr DWORD kHoldDeadline = 10000;

  WindowSpy();
  WindowSpy(const WindowSpy&) = delete;
  WindowSpy& operator=(const WindowSpy&) = delete;

  // On the window's thread: its procedure is replaced by one that records and holds. The result,
  // let go of on that thread, puts the old one back; the spy must outlive it.
  std::shared_ptr<void> Attach(HWND window);

  std::vector<UINT> Received() const;
  bool Received(UINT message) const;
  void Clear();

  // Asks the window's thread to stop in the procedure, and waits until it has.
  bool Hold(HWND window);
  bool Holding() const { return holding_; }
  void Release();
  // The last hold ended by Release(), not by its deadline.
  bool ReleasedInTime() const { return released_in_time_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  mutable std::mutex mutex_;
  std::vector<UINT> received_;
  WNDPROC original_ = nullptr;
  OwnedKernelHandle release_;
  std::atomic<bool> holding_{false};
  std::atomic<bool> released_in_time_{false};
};

}  // namespace vantrel::wine_test
