// The timed message loop.
#include "bench/windows/timed_pump.h"

namespace vantrel::bench {

LONGLONG Ticks() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

// Reads the frequency on each call: a difference of 10,000 ticks at 10 MHz gives 1 ms.
double TicksToMs(LONGLONG ticks) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

bool PumpTimed(const std::function<bool(LONGLONG before, LONGLONG after)>& after_each,
               DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    MSG msg;
    // Drains every queued message before waiting again, and can stop after any one of them,
    // leaving the rest queued.
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      const LONGLONG before = Ticks();
      DispatchMessageW(&msg);
      if (after_each(before, Ticks())) return true;
    }
    const ULONGLONG now = GetTickCount64();
    if (now >= deadline) return false;
    // Sleeps until input arrives or the deadline passes. MWMO_INPUTAVAILABLE also wakes it for
    // input that is already queued.
    MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT,
                                MWMO_INPUTAVAILABLE);
  }
}

}  // namespace vantrel::bench
