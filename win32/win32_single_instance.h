// One Vantrel at a time in a session. Two would each put an icon in the tray and a strip over the
// other's, stamp and watch the same logo and hide each other's repaints, so both would miss plays.
// The program's entry takes a named mutex in the session's namespace: a second start finds it
// taken, tells the running program (which says so in a balloon) and ends at once. The main form
// does not take it, so tests may make several forms in one process.
#pragma once

#include <windows.h>

#include "win32/win32_handles.h"

namespace vantrel {

inline constexpr const wchar_t* kInstanceMutexName = L"Local\\Vantrel.Running";
// The registered message by which a second start tells the running program.
inline constexpr const wchar_t* kAlreadyRunningMessageName = L"Vantrel.AlreadyRunning";

class SingleInstance {
 public:
  // Takes the mutex, unless another program of this session holds it.
  SingleInstance();
  bool First() const { return first_; }

 private:
  OwnedKernelHandle mutex_;
  bool first_ = false;
};

// Posts the already-running message to every top-level window of `window_class` captioned
// `caption` (the running program's main window; the message means nothing to any other).
void TellRunningInstance(const wchar_t* window_class, const wchar_t* caption);

}  // namespace vantrel
