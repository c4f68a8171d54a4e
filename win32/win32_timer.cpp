// Timer components on SetTimer/KillTimer.
#include "win32/win32_timer.h"

namespace vantrel {

void TTimer::Attach(HWND owner) {
  // A timer still running on the previous window is killed there first, so Apply() can start it
  // afresh on the new owner.
  if (owner_ != nullptr && running_) KillTimer(owner_, id_);
  running_ = false;
  owner_ = owner;
  Apply();
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Apply();
}

void TTimer::Apply() {
  if (owner_ == nullptr) return;
  if (enabled_ && !running_) {
    // running_ records whether SetTimer succeeded, so a refused timer is tried again at the next
    // Apply().
    running_ = SetTimer(owner_, id_, interval_, nullptr) != 0;
  } else if (!enabled_ && running_) {
    KillTimer(owner_, id_);
    running_ = false;
  }
}

}  // namespace vantrel
