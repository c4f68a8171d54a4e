// Time-stamps every paint of a window: the window is subclassed (its window procedure wrapped)
// and the performance counter is read as each WM_PAINT returns, when the new pixels are in the
// window. Made and destroyed on the window's own thread; read from any thread.
#pragma once

#include <windows.h>

#include <mutex>
#include <optional>
#include <vector>

namespace vantrel::bench {

class PaintClock {
 public:
  explicit PaintClock(HWND window);
  PaintClock(const PaintClock&) = delete;
  PaintClock& operator=(const PaintClock&) = delete;
  // Gives the window its own procedure back, if it still exists.
  ~PaintClock();

  // How many paints have ended so far.
  std::size_t Count() const;
  // The performance counter at the end of paint `index` (0 the first), if it has ended.
  std::optional<LONGLONG> End(std::size_t index) const;

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

  HWND window_;
  WNDPROC original_ = nullptr;
  mutable std::mutex mutex_;
  std::vector<LONGLONG> ends_;
};

}  // namespace vantrel::bench
