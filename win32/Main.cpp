// The main form: start-up, the poll, the hotkey, attachment, detachment and the exits.
#include "win32/Main.h"

#include "recognition/template_strip.h"
#include "shell/template_choice.h"
#include "tracking/table_geometry.h"
#include "win32/win32_files.h"
#include "win32/win32_folders.h"
#include "win32/win32_form_window.h"
#include "win32/win32_icon.h"
#include "win32/win32_table_picture.h"
#include "win32/win32_text.h"

namespace vantrel {

HWND HotKeyTarget(HWND under_pointer, HWND overlay) {
  if (under_pointer == nullptr) return nullptr;
  if (overlay != nullptr && (under_pointer == overlay || IsChild(overlay, under_pointer))) {
    return nullptr;
  }
  return under_pointer;
}

TfrmMain::TfrmMain(TApplication& application, FormFolders folders, ShellCalls calls)
    : application_(application),
      folders_(std::move(folders)),
      calls_(std::move(calls)),
      dpi_(calls_.dpi != nullptr ? *calls_.dpi : system_dpi_),
      capture_(dpi_),
      TrayIcon(application) {
  window_.Reset(CreateFormWindow(*this, FormClass{kWindowClass}, 0, WS_OVERLAPPEDWINDOW, kCaption,
                                 CW_USEDEFAULT, CW_USEDEFAULT, 320, 240, nullptr));
  application_.SetMainWindow(window_.Get());

  pictures_ = LoadProgramPictures();
  // Read once, as the built-in strip is; FormCreate builds the bank from what was chosen.
  TemplateChoice strip =
      ChooseTemplateStrip(ReadStripFile(JoinPath(folders_.strip, Utf16(kLearnedStripFile))),
                          std::move(pictures_.imgTemplet));
  pictures_.imgTemplet = std::move(strip.strip);
  learned_strip_ = strip.learned;
  pmTray.Add(kSaveTableCommand, L"\u4FDD\u5B58\u724C\u684C\u56FE\u7247",  // "保存牌桌图片"
             [this] { pmSaveTableClick(); });
  pmTray.SetEnabled(kSaveTableCommand, false);
  pmTray.Add(0, L"-");                                                   // N2
  pmTray.Add(kExitCommand, L"\u9000\u51FA", [this] { pmExitClick(); });  // pmExit, "退出"

  TrayIcon.Hint = Utf16(strip.hint);
  TrayIcon.SetIcon(IconFromIcoFile(TrayIconFile()));
  TrayIcon.IconVisible = true;
  TrayIcon.PopupMenu = &pmTray;
  TrayIcon.LeftPopup = true;
  TrayIcon.OnStartup = [this](bool& ShowMainForm) { TrayIconStartup(ShowMainForm); };
  // A polite close of the tray's window from outside ends the program as "退出" does.
  TrayIcon.OnClose = [this] { pmExitClick(); };

  tmrCheckGameWin.SetEnabled(true);
  tmrCheckGameWin.Attach(window_.Get());

  TrayIcon.Loaded();
  FormCreate();
}

TfrmMain::~TfrmMain() {
  // The members go in reverse order: the hotkey and its atom, the overlays (which refer to the
  // capture context, pictures and tray icon, all still there), the timer, the tray icon, the
  // capture context, the window.
  tmrCheckGameWin.SetEnabled(false);
}

void TfrmMain::FormCreate() {
  // The atom's value, as an unsigned 16-bit number, less 0xC000.
  const ATOM atom = GlobalAddAtomW(L"UserDefineHotKey");
  hotkey_atom_.Reset(atom);
  HotKeyId = static_cast<int>(static_cast<unsigned>(atom)) - 0xC000;
  hotkey_ =
      HotKeyRegistration(window_.Get(), HotKeyId, kHotKeyModifiers, VK_F2, calls_.register_hotkey);
  bank_ = learned_strip_ ? BuildLearnedBank(pictures_.imgTemplet)
                        : BuildTemplateBank(pictures_.imgTemplet);
}

void TfrmMain::TrayIconStartup(bool& ShowMainForm) {
  ShowMainForm = false;
}

void TfrmMain::FormCloseQuery(bool& CanClose) {
  hotkey_.Reset();       // UnregisterHotKey
  hotkey_atom_.Reset();  // GlobalDeleteAtom(HotKeyId + 0xC000)
  DestroyOverlayForm();
  capture_.ReleaseCaptureContext();
  CanClose = true;
}

void TfrmMain::Close() {
  bool can_close = true;
  FormCloseQuery(can_close);
  if (can_close) application_.Terminate();
}

void TfrmMain::pmExitClick() {
  application_.Terminate();
}

void TfrmMain::tmrCheckGameWinTimer() {
  const HWND found = FindWindowW(nullptr, kGameCaption);
  if (found != nullptr) {
    if (Attached) return;
    ShowWindow(found, SW_SHOWNORMAL);
    RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    SetAttached(true);
    AttachToGameWindow(found);
    return;
  }
  if (Attached) DetachFromGameWindow();
  SetAttached(false);
}

void TfrmMain::SetAttached(bool attached) {
  Attached = attached;
  pmTray.SetEnabled(kSaveTableCommand, attached);
}

void TfrmMain::pmSaveTableClick() {
  if (!Attached) return;
  const std::wstring pictures =
      folders_.pictures.empty() ? UserPicturesFolder() : folders_.pictures;
  const SavedTablePicture saved = SaveTablePicture(capture_, pictures);
  if (saved.fault.empty()) {
    TrayIcon.ShowBalloon(L"\u724C\u684C\u56FE\u7247\u5DF2\u4FDD\u5B58",  // "牌桌图片已保存"
                         saved.file, false);
  } else {
    TrayIcon.ShowBalloon(L"\u65E0\u6CD5\u4FDD\u5B58\u724C\u684C\u56FE\u7247",  // "无法保存牌桌图片"
                         Utf16(saved.fault), true);
  }
}

void TfrmMain::DetachFromGameWindow() {
  if (!OverlayForm) return;
  const InWindowDpiAwareness in_game(dpi_, capture_.GameWnd());
  OverlayForm->tmrWatchUpdate.SetEnabled(false);
  OverlayForm->tmrWatchCard.SetEnabled(false);
  OverlayForm->Close();
}

void TfrmMain::HotKeyPressed(WPARAM id) {
  if (id != static_cast<WPARAM>(static_cast<UINT>(HotKeyId))) return;
  POINT at{};
  GetCursorPos(&at);
  const HWND target =
      HotKeyTarget(WindowFromPoint(at), OverlayForm ? OverlayForm->Handle() : nullptr);
  if (target == nullptr) return;
  SetAttached(true);
  AttachToGameWindow(target);
}

void TfrmMain::AttachToGameWindow(HWND window) {
  // The overlay is made, placed and sized in the game's own pixels, and takes the game's
  // awareness as it is made.
  const InWindowDpiAwareness in_game(dpi_, window);
  capture_.ReleaseCaptureContext();
  capture_.Open(window);
  DestroyOverlayForm();
  OverlayForm = std::make_unique<TfrmInsertType>(window, capture_, pictures_, bank_, lasting_,
                                                 TrayIcon, [this] { Close(); });
  OverlayForm->SetPosition(kOverlayLeft, kOverlayTop);
  capture_.TakeGameRect();
  OverlayForm->SetSize(capture_.Width(), kOverlayHeight);
  OverlayForm->Show();
}

void TfrmMain::DestroyOverlayForm() {
  if (!OverlayForm) return;
  const InWindowDpiAwareness in_game(dpi_, capture_.GameWnd());
  DestroyDeferredOverlay();
  if (OverlayForm->InHandler()) {
    // Its own handler is on the stack (the exit button): the form goes once that has returned.
    overlay_awaiting_destruction_ = std::move(OverlayForm);
    if (window_) PostMessageW(window_.Get(), kDestroyOverlayMessage, 0, 0);
    return;
  }
  OverlayForm.reset();
}

void TfrmMain::DestroyDeferredOverlay() {
  if (overlay_awaiting_destruction_ && !overlay_awaiting_destruction_->InHandler()) {
    overlay_awaiting_destruction_.reset();
  }
}

LRESULT TfrmMain::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_TIMER:
      if (wparam == tmrCheckGameWin.Id() && tmrCheckGameWin.Enabled()) tmrCheckGameWinTimer();
      return 0;
    case WM_HOTKEY:
      HotKeyPressed(wparam);
      return 0;
    case WM_COMMAND:
      if (HIWORD(wparam) == 0 && pmTray.Dispatch(LOWORD(wparam))) return 0;
      break;
    case WM_CLOSE:
      // A polite close from outside (what taskkill without /F sends) ends the program as "退出"
      // does.
      pmExitClick();
      return 0;
    case WM_QUERYENDSESSION:
      // Another program may still refuse the end of the session and the user cancel it, so
      // nothing is released until WM_ENDSESSION says that the session really ends.
      return TRUE;
    case WM_ENDSESSION:
      if (wparam != FALSE) {
        // Windows may end the process as soon as this returns: the release runs now.
        bool can_close = true;
        FormCloseQuery(can_close);
        application_.Terminate();
      }
      return 0;
    default:
      if (message == kDestroyOverlayMessage) {
        DestroyDeferredOverlay();
        return 0;
      }
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vantrel
