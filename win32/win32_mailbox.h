// A thread's mailbox: a message-only window on the thread that makes it, through which any thread
// hands that one work to do. The work runs from the owning thread's message loop, in the order it
// was handed over, and never while the hander waits: handing over only queues and posts. The
// window's timers tick on the owning thread too. An address (MailboxAddress) outlives the
// mailbox: what is handed to a mailbox that has gone is dropped unrun, so a thread that is left
// behind at the program's end can never run work on a form that has been destroyed.
#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "win32/win32_handles.h"

namespace vantrel {

namespace mailbox_detail {
struct Queue {
  std::mutex mutex;
  std::deque<std::function<void()>> work;
  HWND window = nullptr;
  DWORD thread_id = 0;
  // A run message is on its way: further work joins it.
  bool posted = false;
  bool closed = false;
};
}  // namespace mailbox_detail

// Where work for a mailbox is sent from any thread; copyable, and valid after the mailbox has
// gone (the work is dropped then).
class MailboxAddress {
 public:
  MailboxAddress() = default;
  explicit MailboxAddress(std::shared_ptr<mailbox_detail::Queue> queue)
      : queue_(std::move(queue)) {}

  // Runs `work` on the mailbox's thread: at once when called there, else queued.
  void Run(std::function<void()> work) const;
  // Queued even when called on the mailbox's thread: it runs once the handler now running has
  // returned.
  void Post(std::function<void()> work) const;
  // The calling thread is the mailbox's.
  bool OnOwnThread() const;
  DWORD ThreadId() const { return queue_ ? queue_->thread_id : 0; }

 private:
  std::shared_ptr<mailbox_detail::Queue> queue_;
};

class Mailbox {
 public:
  static constexpr const wchar_t* kWindowClass = L"TVantrelMailbox";
  static constexpr UINT kRunMessage = WM_APP + 0x51;

  // On the calling thread, which is to run a message loop.
  Mailbox();
  Mailbox(const Mailbox&) = delete;
  Mailbox& operator=(const Mailbox&) = delete;
  // Closes the mailbox (work still queued and work handed over later is dropped), then the
  // window goes. On the owning thread.
  ~Mailbox();

  MailboxAddress Address() const { return MailboxAddress(queue_); }
  // The window, for timers that are to tick on this thread.
  HWND Handle() const { return window_.Get(); }
  // Called with the id of each WM_TIMER the window receives.
  std::function<void(UINT_PTR id)> OnTimer;

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void WindowGone() { window_.Release(); }

 private:
  void RunQueued();

  std::shared_ptr<mailbox_detail::Queue> queue_ = std::make_shared<mailbox_detail::Queue>();
  UniqueWindow window_;
};

}  // namespace vantrel
