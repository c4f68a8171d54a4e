// The tray icon component on Shell_NotifyIconW.
#include "win32/win32_tray_icon.h"

#include <algorithm>
#include <iterator>

#include "win32/win32_form_window.h"

namespace vantrel {

TCoolTrayIcon::TCoolTrayIcon(TApplication& application)
    : application_(application), taskbar_created_(RegisterWindowMessageW(L"TaskbarCreated")) {
  // A top-level window, never shown: a message-only window would not hear "TaskbarCreated".
  window_.Reset(CreateFormWindow(*this, FormClass{kWindowClass}, WS_EX_TOOLWINDOW, WS_POPUP,
                                 L"TCoolTrayIcon", 0, 0, 0, 0, nullptr));
}

TCoolTrayIcon::~TCoolTrayIcon() {
  if (window_) KillTimer(window_.Get(), kAddRetryTimer);
  RemoveIcon();
  window_.Reset();
}

void TCoolTrayIcon::Loaded() {
  bool show_main_form = true;
  if (OnStartup) OnStartup(show_main_form);
  if (!show_main_form) {
    application_.ShowMainForm = false;
    if (application_.MainWindow() != nullptr) ShowWindow(application_.MainWindow(), SW_HIDE);
  }
  AllowMessageFromLowerIntegrity(window_.Get(), taskbar_created_, AllowMessage);
  if (IconVisible) AddIcon();
}

void TCoolTrayIcon::HideTaskbarIcon() {
  const HWND main = application_.MainWindow();
  if (main != nullptr && IsWindowVisible(main)) ShowWindow(main, SW_HIDE);
}

BOOL TCoolTrayIcon::CallNotify(DWORD message, NOTIFYICONDATAW& data) const {
  return Notify ? Notify(message, &data) : Shell_NotifyIconW(message, &data);
}

NOTIFYICONDATAW TCoolTrayIcon::IconData(UINT flags) const {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = window_.Get();
  data.uID = kIconId;
  data.uFlags = flags;
  return data;
}

void TCoolTrayIcon::SetHint(const std::wstring& hint) {
  Hint = hint;
  if (!shown_ || !window_) return;
  NOTIFYICONDATAW data = IconData(NIF_TIP);
  const std::size_t n = std::min<std::size_t>(Hint.size(), std::size(data.szTip) - 1);
  Hint.copy(data.szTip, n);
  CallNotify(NIM_MODIFY, data);
}

bool TCoolTrayIcon::ShowBalloon(TrayBalloon balloon) {
  balloon_title_ = balloon.title;
  balloon_text_ = balloon.text;
  ++balloons_;
  // Behind those that wait, so that they come in the order they were asked for.
  if (waiting_.empty() && NotifyBalloon(balloon)) return true;
  waiting_.push_back(std::move(balloon));
  return false;
}

bool TCoolTrayIcon::NotifyBalloon(const TrayBalloon& balloon) {
  if (!shown_ || !window_) return false;
  NOTIFYICONDATAW data = IconData(NIF_INFO);
  data.dwInfoFlags = balloon.error ? NIIF_ERROR : NIIF_INFO;
  const std::size_t t =
      std::min<std::size_t>(balloon.title.size(), std::size(data.szInfoTitle) - 1);
  balloon.title.copy(data.szInfoTitle, t);
  const std::size_t n = std::min<std::size_t>(balloon.text.size(), std::size(data.szInfo) - 1);
  balloon.text.copy(data.szInfo, n);
  if (CallNotify(NIM_MODIFY, data) == FALSE) return false;
  ++balloons_shown_;
  balloon_click_ = balloon.on_click;
  return true;
}

void TCoolTrayIcon::ShowWaitingBalloons() {
  std::size_t k = 0;
  while (k < waiting_.size() && NotifyBalloon(waiting_[k])) ++k;
  waiting_.erase(waiting_.begin(), waiting_.begin() + static_cast<std::ptrdiff_t>(k));
}

void TCoolTrayIcon::AddIcon() {
  if (!window_) return;
  NOTIFYICONDATAW data = IconData(NIF_MESSAGE | NIF_ICON | NIF_TIP);
  data.uCallbackMessage = kCallbackMessage;
  data.hIcon = icon_.Get();
  const std::size_t n = std::min<std::size_t>(Hint.size(), std::size(data.szTip) - 1);
  Hint.copy(data.szTip, n);
  data.szTip[n] = L'\0';
  // A NIM_ADD that timed out in a busy Explorer may still have added the icon: then only a
  // NIM_MODIFY succeeds.
  shown_ = CallNotify(NIM_ADD, data) != FALSE || CallNotify(NIM_MODIFY, data) != FALSE;
  if (shown_) {
    ShowWaitingBalloons();
    return;
  }
  if (--add_tries_left_ <= 0) return;
  SetTimer(window_.Get(), kAddRetryTimer, AddRetryInterval, nullptr);
}

void TCoolTrayIcon::RemoveIcon() {
  if (!shown_ || !window_) return;
  NOTIFYICONDATAW data = IconData(0);
  CallNotify(NIM_DELETE, data);
  shown_ = false;
}

void TCoolTrayIcon::IconMessage(UINT message) {
  switch (message) {
    case WM_RBUTTONUP:
    case WM_LBUTTONUP:
      // The menu opens when the press is complete, so the release does not close it again.
      if (message == WM_RBUTTONUP || LeftPopup) PopupAtPointer();
      break;
    case NIN_BALLOONUSERCLICK: {
      // For the balloon shown last, the one on the screen: its click is kept while it may be
      // there (a time-out or hide message may come after a new balloon has replaced the old one,
      // so none clears it), and runs once, the balloon going with the click.
      const std::function<void()> click = std::move(balloon_click_);
      balloon_click_ = nullptr;
      if (click) click();
      break;
    }
    default:
      break;
  }
}

void TCoolTrayIcon::PopupAtPointer() {
  if (PopupMenu == nullptr || !window_) return;
  POINT at{};
  GetCursorPos(&at);
  PopupMenu->Popup(window_.Get(), at);
}

LRESULT TCoolTrayIcon::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == kCallbackMessage) {
    IconMessage(static_cast<UINT>(LOWORD(lparam)));
    return 0;
  }
  if (message == WM_COMMAND && HIWORD(wparam) == 0 && PopupMenu != nullptr) {
    PopupMenu->Dispatch(LOWORD(wparam));
    return 0;
  }
  if (message == WM_CLOSE) {
    if (OnClose) OnClose();
    return 0;
  }
  if (message == WM_TIMER && wparam == kAddRetryTimer) {
    KillTimer(window, kAddRetryTimer);
    if (IconVisible && !shown_) AddIcon();
    return 0;
  }
  if (taskbar_created_ != 0 && message == taskbar_created_) {
    // A new taskbar knows no icons: put ours back, with a fresh round of tries.
    if (IconVisible) {
      KillTimer(window, kAddRetryTimer);
      shown_ = false;
      add_tries_left_ = kAddTries;
      AddIcon();
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vantrel
