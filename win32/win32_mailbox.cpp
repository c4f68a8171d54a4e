// The mailbox's queue and its window.
#include "win32/win32_mailbox.h"

#include <utility>

#include "win32/win32_form_window.h"

namespace vantrel {

void MailboxAddress::Run(std::function<void()> work) const {
  if (OnOwnThread()) {
    work();
    return;
  }
  Post(std::move(work));
}

void MailboxAddress::Post(std::function<void()> work) const {
  if (!queue_) return;
  const std::lock_guard<std::mutex> lock(queue_->mutex);
  if (queue_->closed) return;
  queue_->work.push_back(std::move(work));
  // Posted under the lock, so never to a window that the closing has already destroyed (whose
  // handle might belong to another window by now).
  if (!queue_->posted) {
    queue_->posted = PostMessageW(queue_->window, Mailbox::kRunMessage, 0, 0) != FALSE;
  }
}

bool MailboxAddress::OnOwnThread() const {
  return queue_ && queue_->thread_id == GetCurrentThreadId();
}

Mailbox::Mailbox() {
  window_.Reset(
      CreateFormWindow(*this, FormClass{kWindowClass}, 0, 0, L"", 0, 0, 0, 0, HWND_MESSAGE));
  const std::lock_guard<std::mutex> lock(queue_->mutex);
  queue_->window = window_.Get();
  queue_->thread_id = GetCurrentThreadId();
}

Mailbox::~Mailbox() {
  std::deque<std::function<void()>> dropped;
  {
    const std::lock_guard<std::mutex> lock(queue_->mutex);
    queue_->closed = true;
    queue_->window = nullptr;
    dropped.swap(queue_->work);
  }
  // Dropped outside the lock: what the work holds may itself hand work over.
  dropped.clear();
  window_.Reset();
}

void Mailbox::RunQueued() {
  for (;;) {
    std::function<void()> work;
    {
      const std::lock_guard<std::mutex> lock(queue_->mutex);
      if (queue_->work.empty()) {
        queue_->posted = false;
        return;
      }
      work = std::move(queue_->work.front());
      queue_->work.pop_front();
    }
    // As a window procedure's handler: work that fails is lost, and the rest still runs.
    try {
      work();
    } catch (...) {
    }
  }
}

LRESULT Mailbox::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case kRunMessage:
      RunQueued();
      return 0;
    case WM_TIMER:
      if (OnTimer) OnTimer(wparam);
      return 0;
    default:
      return DefWindowProcW(window, message, wparam, lparam);
  }
}

}  // namespace vantrel
