// The recording, holding procedure and its undoing.
#include "tests/windows/window_spy.h"

#include <algorithm>

#include "tests/windows/wine_harness.h"

namespace vantrel::wine_test {
namespace {

// The property ties each watched window to its spy, so the one static procedure finds whose record
// and hold to use.
constexpr const wchar_t* kSpyProperty = L"VantrelTestSpy";

}  // namespace

// The event is manual-reset and starts unset, so a Release() that comes before the held thread
// reaches its wait stays set and is not lost.
WindowSpy::WindowSpy() : release_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

std::shared_ptr<void> WindowSpy::Attach(HWND window) {
  // The property is set before the procedure is swapped, so the first message through Procedure
  // already finds the spy.
  SetPropW(window, kSpyProperty, this);
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
  // The pointer owns nothing; only its deleter matters, and it does nothing once the window is
  // destroyed.
  return std::shared_ptr<void>(nullptr, [this, window](void*) {
    if (!IsWindow(window)) return;
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
    RemovePropW(window, kSpyProperty);
  });
}

LRESULT CALLBACK WindowSpy::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* spy = static_cast<WindowSpy*>(GetPropW(window, kSpyProperty));
  // With no spy on the window, the message goes to the default procedure.
  if (spy == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  {
    // Locked because Received() and Clear() run on other threads.
    const std::lock_guard<std::mutex> lock(spy->mutex_);
    spy->received_.push_back(message);
  }
  // A hold message is recorded but never passed on; the wait ends on Release() or after
  // kHoldDeadline, and released_in_time_ says which.
  if (message == kHoldMessage) {
    spy->holding_ = true;
    spy->released_in_time_ =
        WaitForSingleObject(spy->release_.Get(), kHoldDeadline) == WAIT_OBJECT_0;
    spy->holding_ = false;
    return 0;
  }
  return CallWindowProcW(spy->original_, window, message, wparam, lparam);
}

std::vector<UINT> WindowSpy::Received() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

bool WindowSpy::Received(UINT message) const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return std::find(received_.begin(), received_.end(), message) != received_.end();
}

void WindowSpy::Clear() {
  const std::lock_guard<std::mutex> lock(mutex_);
  received_.clear();
}

bool WindowSpy::Hold(HWND window) {
  // Reset first, so a Release() left over from an earlier hold does not end this one at once.
  ResetEvent(release_.Get());
  released_in_time_ = false;
  PostMessageW(window, kHoldMessage, 0, 0);
  // False if the window's thread has not entered the hold within kHoldDeadline.
  return WaitUntil([this] { return holding_.load(); }, kHoldDeadline);
}

void WindowSpy::Release() {
  SetEvent(release_.Get());
}

}  // namespace vantrel::wine_test
