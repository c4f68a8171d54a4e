// The strip's thread, its message loop and its end.
#include "win32/win32_strip_thread.h"

#include <utility>

namespace vantrel {

// Here no thread is started and no event is waited on; the calling thread's own message loop runs
// the mailbox.
StripThread::StripThread(StripThreading where) {
  if (where == StripThreading::kCallersThread) {
    state_->mailbox = std::make_unique<Mailbox>();
    address_ = state_->mailbox->Address();
    return;
  }
  // The lambda holds its own share of the state, so events and mailbox outlive this object if the
  // thread is left running after a timed-out Stop.
  thread_ = std::thread([state = state_] {
    state->mailbox = std::make_unique<Mailbox>();
    SetEvent(state->ready.Get());
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // The mailbox is destroyed on its owning thread, before done is signalled.
    state->mailbox.reset();
    SetEvent(state->done.Get());
  });
  WaitForSingleObject(state_->ready.Get(), INFINITE);
  address_ = state_->mailbox->Address();
}

StripThread::~StripThread() {
  Stop({}, INFINITE);
  if (thread_.joinable()) {
    WaitForSingleObject(state_->done.Get(), INFINITE);
    thread_.join();
  }
}

bool StripThread::RunAndWait(std::function<void()> work, DWORD timeout_ms) const {
  if (OnThread()) {
    work();
    return true;
  }
  // Shared with the work, which may run after this has stopped waiting.
  auto ran = std::make_shared<OwnedKernelHandle>(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  address_.Post([work = std::move(work), ran] {
    work();
    SetEvent(ran->Get());
  });
  // False on timeout; the work may still run later.
  return WaitForSingleObject(ran->Get(), timeout_ms) == WAIT_OBJECT_0;
}

bool StripThread::Stop(std::function<void()> last, DWORD timeout_ms) {
  // A repeated call reports the first call's outcome without posting again.
  if (stopped_) return finished_;
  stopped_ = true;
  if (!thread_.joinable()) {
    if (last) last();
    state_->mailbox.reset();
    finished_ = true;
    return true;
  }
  address_.Post([last = std::move(last)] {
    if (last) last();
    PostQuitMessage(0);
  });
  finished_ = WaitForSingleObject(state_->done.Get(), timeout_ms) == WAIT_OBJECT_0;
  // Joined only once the thread has ended; otherwise it is left running.
  if (finished_) thread_.join();
  return finished_;
}

}  // namespace vantrel
