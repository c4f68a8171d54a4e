// The strip's thread: where the strip, and everything else that touches the game's window (the
// capture context, the repaint watch, the tracker's steps, the search for the window and the
// attachment), runs, with a message loop and a mailbox of its own (win32_mailbox.h).
//
// The strip is a child of the game's window, and Windows ties the input of a child's thread to
// its parent's: activation moving between windows of the two threads is sent synchronously, and
// waits on the game. On a thread of its own, that tie holds only this thread; the tray, its menu,
// F2, the balloons and the teaching window stay on a thread the game cannot hold, and the program
// can end even while this thread is stuck in a call to a game that hangs.
//
// A test steps both deterministically from one message loop with kCallersThread: the strip's
// mailbox is then on the thread that makes this object, and work for it runs there, at once when
// handed over from there.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <thread>

#include "win32/win32_mailbox.h"

namespace vantrel {

enum class StripThreading { kOwnThread, kCallersThread };

class StripThread {
 public:
  // Returns once the thread's mailbox is there.
  explicit StripThread(StripThreading where);
  StripThread(const StripThread&) = delete;
  StripThread& operator=(const StripThread&) = delete;
  // Stop() with no last work, waiting for as long as the thread takes, a thread left behind
  // included: what it was handed may refer to its owner's members, which go after this.
  ~StripThread();

  MailboxAddress Address() const { return address_; }
  void Run(std::function<void()> work) const { address_.Run(std::move(work)); }
  void Post(std::function<void()> work) const { address_.Post(std::move(work)); }
  bool OnThread() const { return address_.OnOwnThread(); }
  // Runs `work` on the thread and waits until it has run, `timeout_ms` at most: true if it has.
  // On the thread itself (or on the caller's), it runs now.
  bool RunAndWait(std::function<void()> work, DWORD timeout_ms) const;
  // The thread's mailbox: only on the thread itself.
  Mailbox& Box() { return *state_->mailbox; }

  // Runs `last` on the thread, then ends its message loop and its mailbox; true once that is
  // done within `timeout_ms`. A thread that does not finish in time (stuck in a call that waits
  // on another program) is left behind: it ends on its own, or with the process, and what it was
  // handed later is dropped. On the caller's thread, `last` runs now. A second call does nothing
  // and says whether the first finished.
  bool Stop(std::function<void()> last, DWORD timeout_ms);
  bool Stopped() const { return stopped_; }

 private:
  // Shared with the thread, which may outlive this object.
  struct State {
    std::unique_ptr<Mailbox> mailbox;
    OwnedKernelHandle ready{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
    OwnedKernelHandle done{CreateEventW(nullptr, TRUE, FALSE, nullptr)};
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
  MailboxAddress address_;
  std::thread thread_;
  bool stopped_ = false;
  bool finished_ = false;
};

}  // namespace vantrel
