// The wrapped window procedure that time-stamps paints.
#include "bench/windows/paint_clock.h"

namespace vantrel::bench {
namespace {

// The window property through which the wrapped procedure finds its clock.
constexpr const wchar_t* kClockProperty = L"VantrelBenchPaintClock";

}  // namespace

PaintClock::PaintClock(HWND window) : window_(window) {
  SetPropW(window_, kClockProperty, this);
  original_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
}

PaintClock::~PaintClock() {
  if (window_ == nullptr) return;
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
  RemovePropW(window_, kClockProperty);
}

std::size_t PaintClock::Count() const {
  const std::lock_guard lock(mutex_);
  return ends_.size();
}

std::optional<LONGLONG> PaintClock::End(std::size_t index) const {
  const std::lock_guard lock(mutex_);
  if (index >= ends_.size()) return std::nullopt;
  return ends_[index];
}

LRESULT CALLBACK PaintClock::Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* clock = static_cast<PaintClock*>(GetPropW(window, kClockProperty));
  if (clock == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  const LRESULT result = CallWindowProcW(clock->original_, window, message, wparam, lparam);
  if (message == WM_PAINT) {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    const std::lock_guard lock(clock->mutex_);
    clock->ends_.push_back(now.QuadPart);
  } else if (message == WM_NCDESTROY) {
    // The window is gone: there is nothing to give back.
    RemovePropW(window, kClockProperty);
    clock->window_ = nullptr;
  }
  return result;
}

}  // namespace vantrel::bench
