// The main form TfrmMain (form frmMain, caption "frmMain"), never shown: the tray icon and its
// menu, the system-wide hotkey F2, the 100 ms search for the game window captioned "斗地主", the
// attachment of a fresh overlay (TfrmInsertType) to it and the detachment when it has gone, and
// the orderly release on every way out. It owns the capture context and the one overlay; the
// template bank and the state that outlives overlays live as long as it does. At start-up it
// takes a learned template strip from a folder it is given (the program's own), and its tray
// menu saves a picture of the attached table on request.
//
// Everything runs on the thread that made the form, from its message loop.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "overlay/overlay_core.h"
#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "win32/frmInsert_P.h"
#include "win32/win32_application.h"
#include "win32/win32_capture_context.h"
#include "win32/win32_dpi.h"
#include "win32/win32_handles.h"
#include "win32/win32_popup_menu.h"
#include "win32/win32_timer.h"
#include "win32/win32_tray_icon.h"

namespace vantrel {

// The caption the game window must carry exactly, as UTF-16: the ANSI bytes of code page 936
// would match nothing on a Windows whose ANSI code page is another one.
inline constexpr const wchar_t* kGameCaption = L"\u6597\u5730\u4E3B";

// The F2 press takes the window under the pointer unless there is none, or it is the overlay or
// a window inside it: attaching there would destroy the window the new overlay is to live in.
// Such a press changes nothing. Returns the window to attach to, or none.
HWND HotKeyTarget(HWND under_pointer, HWND overlay);

// Where the main form finds and puts files.
struct FormFolders {
  // Looked in once at start-up for a learned template strip, "vantrel-cards.bmp".
  std::wstring strip;
  // The table pictures go into "Vantrel" under it; when empty, under the user's Pictures
  // folder as Windows names it at each save.
  std::wstring pictures;
};

// The calls to Windows that tests stand in for; what is left empty is Windows' own.
struct ShellCalls {
  // The DPI calls (win32_dpi.h); they outlive the form.
  const DpiCalls* dpi = nullptr;
  // RegisterHotKey, as the form registers F2.
  std::function<BOOL(HWND window, int id, UINT modifiers, UINT key)> register_hotkey;
};

class TfrmMain {
 public:
  static constexpr const wchar_t* kWindowClass = L"TfrmMain";
  static constexpr const wchar_t* kCaption = L"frmMain";
  // The command of the tray menu's item "退出".
  static constexpr UINT kExitCommand = 100;
  // The command of the tray menu's item "保存牌桌图片".
  static constexpr UINT kSaveTableCommand = 101;
  // Posted to the main window to destroy an overlay whose own handler asked for its release.
  static constexpr UINT kDestroyOverlayMessage = WM_APP + 0x41;
  // F2 with no modifier keys; held down it repeats, and MOD_NOREPEAT (Windows 7 and later) makes
  // one press one attachment.
  static constexpr UINT kHotKeyModifiers = MOD_NOREPEAT;

  // Start-up: the window, the components (the tray icon raises its start-up event as it
  // finishes loading and is shown), then FormCreate.
  TfrmMain(TApplication& application, FormFolders folders, ShellCalls calls = {});
  TfrmMain(const TfrmMain&) = delete;
  TfrmMain& operator=(const TfrmMain&) = delete;
  ~TfrmMain();

  // The handlers and operations, in the form's terms.
  void FormCreate();
  void FormCloseQuery(bool& CanClose);
  void TrayIconStartup(bool& ShowMainForm);
  void pmExitClick();
  // Saves the attached window as a picture and says in the tray where it went.
  void pmSaveTableClick();
  void tmrCheckGameWinTimer();
  void HotKeyPressed(WPARAM id);
  void AttachToGameWindow(HWND window);
  void DetachFromGameWindow();
  // Closes the main form: the close query, then the application ends.
  void Close();

  HWND Handle() const { return window_.Get(); }
  bool IsAttached() const { return Attached; }
  TfrmInsertType* Overlay() const { return OverlayForm.get(); }
  int GetHotKeyId() const { return HotKeyId; }
  const Win32CaptureContext& Capture() const { return capture_; }
  const TPopupMenu& TrayMenu() const { return pmTray; }
  const TCoolTrayIcon& GetTrayIcon() const { return TrayIcon; }
  const ProgramPictures& Pictures() const { return pictures_; }
  const TemplateBank& Bank() const { return bank_; }
  // Whether the strip the bank was built from is a learned one.
  bool LearnedStrip() const { return learned_strip_; }
  // The corners of the card art that the bank does not know, gathered while attached.
  const UnknownCornerCollector& Corners() const { return lasting_.corners; }

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void WindowGone() { window_.Release(); }

 private:
  // Destroys OverlayForm now, or once its running handler has returned.
  void DestroyOverlayForm();
  void DestroyDeferredOverlay();
  // Attached, with the menu item that needs an attachment following it.
  void SetAttached(bool attached);

  TApplication& application_;
  FormFolders folders_;
  ShellCalls calls_;
  SystemDpiCalls system_dpi_;
  const DpiCalls& dpi_;
  UniqueWindow window_;
  // GameWnd, GameDC, GameCanvas, ScratchBitmap and GameRect.
  Win32CaptureContext capture_;
  // imgTemplet and imgPokeBmp, with the overlay form's pictures.
  ProgramPictures pictures_;
  TemplateBank bank_;
  bool learned_strip_ = false;
  LastingState lasting_;

  TPopupMenu pmTray;
  TCoolTrayIcon TrayIcon;
  TTimer tmrCheckGameWin{1, 100};

  bool Attached = false;
  std::unique_ptr<TfrmInsertType> OverlayForm;
  std::unique_ptr<TfrmInsertType> overlay_awaiting_destruction_;
  int HotKeyId = 0;
  UniqueGlobalAtom hotkey_atom_;
  HotKeyRegistration hotkey_;
};

}  // namespace vantrel
