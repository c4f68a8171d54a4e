// A message loop for timing what the messages do: it dispatches this thread's messages one at a
// time and reads the performance counter just before and just after each, so that a change of
// state can be dated to the message whose handler made it.
#pragma once

#include <windows.h>

#include <functional>

namespace vantrel::bench {

// The performance counter now, and its ticks as milliseconds.
LONGLONG Ticks();
double TicksToMs(LONGLONG ticks);

// Dispatches messages until `after_each(before, after)`, called after every dispatched message
// with the counter read around its dispatch, returns true; false if that has not happened within
// `timeout_ms`.
bool PumpTimed(const std::function<bool(LONGLONG before, LONGLONG after)>& after_each,
               DWORD timeout_ms);

}  // namespace vantrel::bench
