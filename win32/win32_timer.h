// A form's timer component on SetTimer: an interval, an enabled flag and an id under which the
// owning window's procedure receives WM_TIMER and calls the named handler. Disabling kills the
// system timer; so does destruction. If the owning window goes away first (a child window dies
// with a foreign parent), Detach() makes the timer forget it.
#pragma once

#include <windows.h>

namespace vantrel {

class TTimer {
 public:
  TTimer(UINT_PTR id, UINT interval_ms) : id_(id), interval_(interval_ms) {}
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;
  ~TTimer() { SetEnabled(false); }

  // Binds the timer to its window; an enabled timer starts running there.
  void Attach(HWND owner);
  void Detach() {
    owner_ = nullptr;
    running_ = false;
  }

  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  UINT Interval() const { return interval_; }
  UINT_PTR Id() const { return id_; }

 private:
  void Apply();

  UINT_PTR id_;
  UINT interval_;
  HWND owner_ = nullptr;
  bool enabled_ = false;
  bool running_ = false;
};

}  // namespace vantrel
