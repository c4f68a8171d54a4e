// The main form TfrmMain (form frmMain, caption "frmMain"), never shown: the tray icon and its
// menu, the system-wide hotkey F2, the 100 ms search for the game window captioned "斗地主", the
// attachment of a fresh overlay (TfrmInsertType) to it and the detachment when it has gone, and
// the orderly release on every way out. It owns the capture context and the one overlay; the
// template bank and the state that outlives overlays live as long as it does. At start-up it
// takes the learned template strip written last of those in two folders it is given (the
// program's own, and the user's local application data). Its tray menu opens the teaching window
// (frmTeach.h) once corners the bank does not know have been collected, whose save writes the
// learned strip into the first of those folders that can be written and builds the bank from it
// at once; opens it over the learned strip's own cards, to change their names; removes the
// learned strip from both folders to go back to the built-in one; and it saves a picture of the
// attached table on request. Corners are collected per game process: a new window of the same
// program (a lobby giving way to the table) keeps them.
//
// Two threads, and neither waits for the game. The strip is a child of the game's window, which
// ties the input of the strip's thread to the game's: activation between the two is sent and
// waits on the game, so a game that is loading or hung would freeze whatever shares that thread.
// The strip's thread (win32_strip_thread.h) holds everything that touches the game's window: the
// poll, the attachment, the capture context, the overlay with its watch and steps. The form's
// own thread holds the tray, its menu, F2, the balloons, the teaching window and every file.
// What the two share is handed over through their mailboxes, never shared in place: the
// attachment's state and a refusal to tell go to the tray's thread, a copy of the collected
// corners after each step that has any, the table's picture when asked; the bank built by a
// save, with the collected corners let go, goes to the strip's thread, where it is swapped in
// between two steps; and the release at the end of the program. The game window is restored
// with the asynchronous call, and the table picture is encoded and written on a thread of its
// own.
//
// The tray says what the player must know. What holds all the while, in the hint and in the menu's
// greyed first line alike (shell/tray_hint.h): the state of what the program sees, from the
// strip's thread at each poll (a window that refused the strip while it is there, no picture from
// the game, the table, the cards not yet learned), and F2 taken by another program. What happens
// once, in a balloon (shell/tray_balloons.h), waiting for the icon when it is not there yet: the
// start and where the icon is; a game window that refuses the strip (a game run as administrator
// refuses a child window of a program that is not), once per window; the first deal of the run
// that showed cards the bank does not know, whose click opens the teaching window; a table
// picture saved, whose click opens its folder with it selected; a second start of the program.
// Learned names that read the own hand out of order in two deals (tracking/hand_order_check.h) are
// said in the hint's state, once per run.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "overlay/overlay_core.h"
#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "shell/teaching_sheet.h"
#include "shell/template_choice.h"
#include "shell/tray_hint.h"
#include "shell/tray_sight.h"
#include "win32/frmInsert_P.h"
#include "win32/frmTeach.h"
#include "win32/win32_application.h"
#include "win32/win32_capture_context.h"
#include "win32/win32_dpi.h"
#include "win32/win32_game_caption.h"
#include "win32/win32_handles.h"
#include "win32/win32_mailbox.h"
#include "win32/win32_message_filter.h"
#include "win32/win32_popup_menu.h"
#include "win32/win32_strip_thread.h"
#include "win32/win32_table_picture.h"
#include "win32/win32_timer.h"
#include "win32/win32_tray_icon.h"

namespace vantrel {

// The window to attach to: the first visible top-level window captioned exactly "斗地主" that
// `skip` (when given) does not pass over and that is not owned by another visible window with the
// caption (a game's own dialog is); by its UTF-16 caption first, then by the GBK bytes of a game
// built for the ANSI code page (win32_game_caption.h); none if there is none. A hidden window is
// never taken.
HWND FindGameWindow(const std::function<bool(HWND)>& skip = {});

// The F2 press takes the window under the pointer, unless there is none, or it is the desktop or a
// taskbar, or one of this program's own: a window of `own_threads` (the strip and any window
// inside it, where attaching would destroy the window the new overlay is to live in; the
// teaching window and its controls; the tray's). Such a press changes nothing. Returns the
// window to attach to, or none.
HWND HotKeyTarget(HWND under_pointer, std::initializer_list<DWORD> own_threads);

// Where the main form finds and puts files.
struct FormFolders {
  // Looked in at start-up for a learned template strip, "vantrel-cards.bmp", and where the
  // teaching window's save writes it.
  std::wstring strip;
  // The table pictures go into "Vantrel" under it; when empty, under the user's Pictures
  // folder as Windows names it at each save.
  std::wstring pictures;
  // Looked in for the strip too (the one written last is taken, shell/template_choice.h), and
  // where a save writes it (made if missing) when `strip` cannot be written; none when empty.
  std::wstring local_strip;
};

// The calls to Windows that tests stand in for; what is left empty is Windows' own.
struct ShellCalls {
  // The DPI calls (win32_dpi.h); they outlive the form.
  const DpiCalls* dpi = nullptr;
  // RegisterHotKey, as the form registers F2.
  std::function<BOOL(HWND window, int id, UINT modifiers, UINT key)> register_hotkey;
  // ChangeWindowMessageFilterEx, as the main window and the tray let their messages through.
  AllowMessageCall allow_message;
  // The overlay's window: its creation and its redraw after a repaint of the game.
  OverlayCalls overlay;
  // WriteTablePicture, as the writing thread calls it.
  TablePictureWrite write_table_picture;
  // ReplaceFileWith (win32_new_file.h), as the teaching window's save writes the learned strip:
  // throws with the reason when the file cannot be written.
  std::function<void(const std::wstring& path, std::span<const std::uint8_t> bytes)> write_strip;
  // Shell_NotifyIconW, as the tray icon is put in the notification area and shows its balloons.
  TCoolTrayIcon::NotifyCall notify;
  // Opens the folder of a file with the file selected (ShowInFolder, win32_show_in_folder.h), as
  // a click on the balloon of a saved table picture does.
  std::function<void(const std::wstring& file)> show_in_folder;
  // Where the strip runs: a thread of its own, or the thread that makes the form, where a test
  // steps the form and the strip deterministically from one message loop.
  StripThreading strip_threading = StripThreading::kOwnThread;
  // A yes-or-no question to the player (a message box): the teaching window's close that drops
  // names, the removal of the learned strip.
  TfrmTeach::Ask ask;
};

// What a save of the teaching window's sheet makes the learned strip from.
enum class LearnedBase {
  kKept,      // the learned strip in use, the sheet's cards set over it
  kReplaced,  // the sheet's cards alone: the sheet holds every learned card
};

class TfrmMain {
 public:
  static constexpr const wchar_t* kWindowClass = L"TfrmMain";
  static constexpr const wchar_t* kCaption = L"frmMain";
  // The command of the tray menu's item "退出".
  static constexpr UINT kExitCommand = 100;
  // The command of the tray menu's item "保存牌桌图片".
  static constexpr UINT kSaveTableCommand = 101;
  // The command of the tray menu's item "学习牌面…".
  static constexpr UINT kTeachCommand = 102;
  // The tray menu's "查看已学牌面…" and "恢复内置牌面", while a learned strip is in use.
  static constexpr UINT kViewLearnedCommand = 103;
  static constexpr UINT kRestoreBuiltInCommand = 104;
  // The tray menu's greyed first line, the state of what the program sees.
  static constexpr UINT kStateCommand = 99;
  // Posted to the main window by the thread that wrote a table picture.
  static constexpr UINT kTablePictureSavedMessage = WM_APP + 0x42;
  // A minimised or maximised game is asked again for its restore after this long.
  static constexpr ULONGLONG kRestoreAgainMs = 1000;
  // At the end of the program, the strip's thread is waited for this long at most: it may be
  // stuck in a call to a game that hangs.
  static constexpr DWORD kExitWaitMs = 500;
  // F2 with no modifier keys; held down it repeats, and MOD_NOREPEAT (Windows 7 and later) makes
  // one press one attachment.
  static constexpr UINT kHotKeyModifiers = MOD_NOREPEAT;

  // Start-up: the window, the components (the tray icon raises its start-up event as it
  // finishes loading and is shown), then FormCreate.
  TfrmMain(TApplication& application, FormFolders folders, ShellCalls calls = {});
  TfrmMain(const TfrmMain&) = delete;
  TfrmMain& operator=(const TfrmMain&) = delete;
  // StopStrip, waiting for as long as the strip's thread takes.
  ~TfrmMain();

  // The release on the strip's thread (the overlay, the capture context, the poll), and that
  // thread's end; true when it ended within `timeout_ms`. Else the thread is left to end with the
  // process, and the caller is to end the process rather than destroy the form
  // (LeaveStuckStrip).
  bool StopStrip(DWORD timeout_ms);
  // The program ends while the strip's thread is stuck: the tray icon goes now, as the form's
  // destruction would have taken it.
  void LeaveStuckStrip();

  // The handlers and operations, in the form's terms.
  void FormCreate();
  void FormCloseQuery(bool& CanClose);
  void TrayIconStartup(bool& ShowMainForm);
  void pmExitClick();
  // Reads the attached window as a picture and has it written; the tray says where it went once
  // it has been written.
  void pmSaveTableClick();
  // Opens the teaching window over the corners collected so far, or brings the open one to the
  // front.
  void pmTeachClick();
  // The teaching window's save: the learned strip made from the sheet written beside the program,
  // else into the local folder; the bank built from it, the hint and the menu brought up to
  // date, the collected corners let go. None when saved, else why not.
  std::optional<SaveFault> SaveLearnedStrip(const TeachingSheet& sheet,
                                            LearnedBase base = LearnedBase::kKept);
  // Opens the teaching window over the learned strip's cards, each named as learned.
  void pmViewLearnedClick();
  // After asking: removes the learned strip from both folders and goes back to the built-in one;
  // a balloon says which file could not be removed (it would be read again at the next start).
  void pmRestoreBuiltInClick();
  void tmrCheckGameWinTimer();
  void HotKeyPressed(WPARAM id);
  void AttachToGameWindow(HWND window);
  void DetachFromGameWindow();
  // Closes the main form: the close query, then the application ends.
  void Close();

  HWND Handle() const { return window_.Get(); }
  // As the tray's thread was last told.
  bool IsAttached() const { return attached_; }
  const HintSight& Sight() const { return sight_; }
  // The strip's side, to be read on the strip's thread (or by a test that runs both on one).
  TfrmInsertType* Overlay() const { return OverlayForm.get(); }
  const Win32CaptureContext& Capture() const { return capture_; }
  // The part of the tracker state that outlives overlays.
  const LastingState& Lasting() const { return lasting_; }
  const StripThread& Strip() const { return strip_; }

  int GetHotKeyId() const { return HotKeyId; }
  const TPopupMenu& TrayMenu() const { return pmTray; }
  const TCoolTrayIcon& GetTrayIcon() const { return TrayIcon; }
  const ProgramPictures& Pictures() const { return pictures_; }
  // The bank as the tray's thread built it; the strip's thread reads by a copy handed over.
  const TemplateBank& Bank() const { return bank_; }
  // Whether the strip the bank was built from is a learned one.
  bool LearnedStrip() const { return learned_strip_; }
  // F2 is this program's: its registration succeeded and has not been given back.
  bool HotKeyRegistered() const { return hotkey_.Registered(); }
  // The program is ending (the close query, "退出" or the end of the session): nothing attaches.
  bool Closing() const { return closing_; }
  // The registered message by which a second start says it was made.
  UINT AlreadyRunningMessage() const { return already_running_message_; }
  // The corners of the card art that the bank does not know, gathered while attached, as the
  // strip's thread last handed them over.
  const CornerCollection& Corners() const { return corners_; }
  // The teaching window while it is open; none otherwise.
  TfrmTeach* TeachWindow() const { return teach_ && teach_->Handle() ? teach_.get() : nullptr; }

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void WindowGone() { window_.Release(); }

 private:
  // Destroys OverlayForm now, or once its running handler has returned.
  void DestroyOverlayForm();
  void DestroyDeferredOverlay();
  // Attached, with the menu item that needs an attachment following it.
  void SetAttached(bool attached);
  // The table picture item: while attached and no picture is being written.
  void EnableSaveTable();
  // The teaching item: once a corner has been collected; the learned strip's items while one is
  // in use. Lets a closed teaching window go.
  void EnableTeach();
  // Brings the open teaching window to the front; false when none is open.
  bool ShowOpenTeaching();
  // Opens the teaching window over `model`, its save made over `base`.
  void OpenTeaching(TeachingModel model, const std::wstring& caption, LearnedBase base);
  // The bank built from the strip now in pictures_, the hint and the menu brought up to date;
  // what was collected or checked under the old names no longer counts.
  void NamesChanged();
  // Reads the learned strip from both folders and takes the one written last.
  TemplateChoice ChooseStrip(Bitmap built_in) const;
  // An attachment that cannot go on: no overlay, no capture context, detached.
  void AbandonAttachment();
  // On the strip's thread at the close: the overlay and the capture context given back, unless
  // an attachment under way does it as it unwinds.
  void ReleaseAttachment();
  // On the strip's thread after a step: a copy of the collected corners for the tray's thread.
  void HandCornersOver();
  // On the tray's thread: the corners collected, unless a save has let them go since.
  void CornersHandedOver(CornerCollection corners, unsigned generation);
  // On the tray's thread: the table read by the strip's thread, to be written.
  void TableRead(Bitmap picture);
  // ShowWindowAsync(SW_SHOWNOACTIVATE) for a game not shown at its normal size, at most once a
  // while.
  void AskForRestore(HWND window);
  // The window attached to is still there, and visible.
  bool AttachedWindowShown() const;
  // The balloon for a window whose strip could not be made, once per window.
  void TellStripRefused(HWND window, DWORD error);
  // Whether the window is one the tray has told about; forgets windows that have gone.
  bool Told(HWND window);
  // Why a window still there refused the strip, if one did.
  Refusal StillRefused();
  // On the strip's thread after a step: the corners handed over, the unknown cards counted, and
  // the news of them once per run.
  void Stepped();
  // On the tray's thread: the balloon after the first deal that showed unknown cards.
  void TellUnknownCards(std::size_t cards);
  // On the tray's thread: the hint and the menu's first line say the sight.
  void ShowSight(const HintSight& sight);
  // On the strip's thread, after the stamp at attachment and at the end: the game asked to paint
  // the logo's spot again.
  void RepaintLogoSpot();
  void TableSaved(const SavedTablePicture& saved);
  // A click on the balloon of a saved picture: its folder, with it selected.
  void ShowTablePicture(const std::wstring& file);
  std::wstring TrayHint() const;
  // On the strip's thread: the hint's state from what the strip knows now, handed to the tray's
  // thread when it changed, with the balloon for a table not found, once per window.
  void UpdateSight();

  TApplication& application_;
  FormFolders folders_;
  ShellCalls calls_;
  SystemDpiCalls system_dpi_;
  const DpiCalls& dpi_;
  UniqueWindow window_;
  // The tray's thread's mailbox, to which the strip's thread hands what the tray is to know.
  Mailbox main_;
  UINT already_running_message_ = 0;
  // After the window, so it goes first: its thread posts to the window.
  TablePictureWriter picture_writer_;
  // imgTemplet (the tray's thread's alone) and imgPokeBmp, with the overlay form's pictures
  // (read by the strip's thread, never changed).
  ProgramPictures pictures_;
  TemplateBank bank_;
  bool learned_strip_ = false;
  std::string strip_hint_part_;
  bool hotkey_taken_ = false;
  // The program is ending: set on the tray's thread, read on both.
  std::atomic<bool> closing_{false};

  TPopupMenu pmTray;
  TCoolTrayIcon TrayIcon;

  // The tray's thread's view of the strip's.
  bool attached_ = false;
  bool reading_table_ = false;
  CornerCollection corners_;
  // Counts the saves that let the collected corners go; a copy made before the last of them is
  // stale.
  unsigned corners_generation_ = 0;
  std::unique_ptr<TfrmTeach> teach_;
  int HotKeyId = 0;
  UniqueGlobalAtom hotkey_atom_;
  HotKeyRegistration hotkey_;

  // The strip's thread's alone. GameWnd, GameDC, GameCanvas, ScratchBitmap and GameRect.
  Win32CaptureContext capture_;
  TemplateBank strip_bank_;
  // Whether strip_bank_ is a learned strip's.
  bool strip_learned_ = false;
  LastingState lasting_;
  // The own hand's deals out of order when the names last changed; whether the hint has said the
  // names are in doubt (at most once per run), and whether it says so now (until they change).
  int hand_order_before_ = 0;
  bool names_doubt_raised_ = false;
  bool names_doubtful_ = false;
  unsigned strip_corners_generation_ = 0;
  bool corners_handed_ = false;
  TTimer tmrCheckGameWin{1, 100};
  bool Attached = false;
  // An attachment is under way: a close query that arrives inside it (a message sent while one
  // of its calls waits) leaves the overlay and the capture context to it.
  bool attaching_ = false;
  struct ToldRefusal {
    HWND window = nullptr;
    Refusal why = Refusal::kNone;
  };
  std::vector<ToldRefusal> told_windows_;
  // The cards collected that the bank does not know, counted after each step, and when to tell.
  std::size_t strip_unknown_cards_ = 0;
  UnknownCardsNews unknown_news_;
  // What the hint says of the game now: as the strip's thread saw it last (strip_sight_), and as
  // the tray's thread was told it (sight_).
  HintSight strip_sight_;
  HintSight sight_;
  // The window the table's place in lasting_ is of: the same window of the same process keeps
  // it at a new attachment, another starts unfound.
  struct WindowKey {
    HWND window = nullptr;
    DWORD process = 0;
    friend bool operator==(const WindowKey&, const WindowKey&) = default;
  };
  WindowKey table_window_;
  // The windows whose table was not found that a balloon has told of.
  std::vector<WindowKey> told_not_found_;
  HWND restore_asked_ = nullptr;
  ULONGLONG restore_asked_at_ = 0;
  std::unique_ptr<TfrmInsertType> OverlayForm;
  std::unique_ptr<TfrmInsertType> overlay_awaiting_destruction_;

  // Last, so it goes first: its thread refers to all of the above.
  StripThread strip_;
};

}  // namespace vantrel
