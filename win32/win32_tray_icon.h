// Our notification-area icon component, TCoolTrayIcon: an icon with its tooltip hint, shown from
// Loaded() until the component is destroyed and added again whenever the taskbar is re-created
// ("TaskbarCreated"); its popup menu opened at the mouse pointer by the right button, and by the
// left one too with LeftPopup; balloons; the start-up event raised once when it has finished
// loading; and the hiding of the application's taskbar button. It keeps a hidden window of its own
// (class "TCoolTrayIcon") that receives the icon's mouse messages and the menu's commands.
//
// A balloon asked for while the icon is not in the notification area (at logon, before Explorer is
// ready), or refused by it, waits and is shown once the icon is there. A balloon may carry what a
// click on it does: the notification area says so with NIN_BALLOONUSERCLICK through the icon's
// callback message, for the balloon shown last (each replaces the one before).
//
// At logon the program may start before the notification area is ready: an icon it refuses is
// asked for again, a second apart, a few times; whenever the taskbar is made anew, the icon is put
// back in any case.
#pragma once

#include <windows.h>

#include <shellapi.h>

#include <functional>
#include <string>
#include <vector>

#include "win32/win32_application.h"
#include "win32/win32_handles.h"
#include "win32/win32_message_filter.h"
#include "win32/win32_popup_menu.h"

namespace vantrel {

struct TrayBalloon {
  std::wstring title;  // at most 63 characters are shown
  std::wstring text;   // at most 255
  bool error = false;
  std::function<void()> on_click;
};

class TCoolTrayIcon {
 public:
  // The message the notification area sends the component's window; lParam is the mouse
  // message.
  static constexpr UINT kCallbackMessage = WM_APP + 0x31;
  static constexpr UINT kIconId = 1;
  static constexpr const wchar_t* kWindowClass = L"TCoolTrayIcon";
  // NIM_ADD is tried this many times in all before the icon waits for "TaskbarCreated".
  static constexpr int kAddTries = 5;
  static constexpr UINT_PTR kAddRetryTimer = 1;

  // Shell_NotifyIconW, or a test's stand-in for it.
  using NotifyCall = std::function<BOOL(DWORD message, NOTIFYICONDATAW* data)>;

  explicit TCoolTrayIcon(TApplication& application);
  TCoolTrayIcon(const TCoolTrayIcon&) = delete;
  TCoolTrayIcon& operator=(const TCoolTrayIcon&) = delete;
  ~TCoolTrayIcon();

  // Settings, made before Loaded().
  std::wstring Hint;  // at most 127 characters are shown
  bool IconVisible = true;
  bool LeftPopup = false;
  TPopupMenu* PopupMenu = nullptr;
  std::function<void(bool& ShowMainForm)> OnStartup;
  // Raised by a WM_CLOSE to the component's window (another program closing this one's windows
  // politely). The window is never destroyed by it: the icon's removal needs it. Without a
  // handler the message is ignored.
  std::function<void()> OnClose;
  // Milliseconds between two tries of NIM_ADD.
  UINT AddRetryInterval = 1000;
  NotifyCall Notify;
  // Stands in for ChangeWindowMessageFilterEx, with which Loaded() lets "TaskbarCreated" through
  // to an elevated program (win32_message_filter.h).
  AllowMessageCall AllowMessage;
  // Takes the icon over.
  void SetIcon(HICON icon) { icon_.Reset(icon); }
  HICON Icon() const { return icon_.Get(); }
  // A new hint, shown at once when the icon is there.
  void SetHint(const std::wstring& hint);

  // The component has finished loading: raises OnStartup with ShowMainForm true; if the handler
  // clears it, the application will not show its main form and a main window that exists is
  // hidden. Then "TaskbarCreated" is let through from Explorer even to an elevated program, and
  // the icon is put in the notification area if IconVisible.
  void Loaded();
  // Hides the application's taskbar button: its main window, if visible, is hidden.
  void HideTaskbarIcon();
  // Takes the icon out of the notification area now, as the destruction does.
  void RemoveIcon();
  // A balloon from the icon. Returns whether the notification area took it now; else it waits
  // for the icon. The last one asked for is kept.
  bool ShowBalloon(TrayBalloon balloon);
  bool ShowBalloon(const std::wstring& title, const std::wstring& text, bool error) {
    return ShowBalloon(TrayBalloon{title, text, error, {}});
  }
  const std::wstring& BalloonTitle() const { return balloon_title_; }
  const std::wstring& BalloonText() const { return balloon_text_; }
  // How many balloons have been asked for, and how many the notification area has taken.
  int Balloons() const { return balloons_; }
  int BalloonsShown() const { return balloons_shown_; }
  // The balloons waiting for the icon.
  std::size_t BalloonsWaiting() const { return waiting_.size(); }

  HWND Handle() const { return window_.Get(); }
  bool IconShown() const { return shown_; }
  // The registered "TaskbarCreated" message.
  UINT TaskbarCreatedMessage() const { return taskbar_created_; }

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void WindowGone() { window_.Release(); }

 private:
  void AddIcon();
  // Shows the balloons that waited for the icon, in the order they were asked for.
  void ShowWaitingBalloons();
  bool NotifyBalloon(const TrayBalloon& balloon);
  // The icon's callback message: the menu at a click, a balloon's click.
  void IconMessage(UINT message);
  void PopupAtPointer();
  BOOL CallNotify(DWORD message, NOTIFYICONDATAW& data) const;
  NOTIFYICONDATAW IconData(UINT flags) const;

  TApplication& application_;
  UniqueIcon icon_;
  UniqueWindow window_;
  UINT taskbar_created_ = 0;
  bool shown_ = false;
  int add_tries_left_ = kAddTries;
  int balloons_ = 0;
  int balloons_shown_ = 0;
  std::vector<TrayBalloon> waiting_;
  // What a click on the balloon shown last does, until it is clicked.
  std::function<void()> balloon_click_;
  std::wstring balloon_title_;
  std::wstring balloon_text_;
};

}  // namespace vantrel
