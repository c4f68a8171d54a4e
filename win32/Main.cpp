// The main form: start-up, the poll, the hotkey, attachment, detachment and the exits.
#include "win32/Main.h"

#include <algorithm>
#include <exception>

#include "graphics/bmp_file.h"
#include "recognition/fingerprint.h"
#include "recognition/template_strip.h"
#include "shell/template_choice.h"
#include "shell/tray_balloons.h"
#include "shell/tray_hint.h"
#include "shell/tray_sight.h"
#include "tracking/table_geometry.h"
#include "win32/win32_files.h"
#include "win32/win32_folders.h"
#include "win32/win32_form_window.h"
#include "win32/win32_icon.h"
#include "win32/win32_new_file.h"
#include "win32/win32_show_in_folder.h"
#include "win32/win32_single_instance.h"
#include "win32/win32_text.h"

namespace vantrel {

namespace {

bool Contains(const std::vector<HWND>& windows, HWND window) {
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// The desktop (with the shell's window over it, and the wallpaper's hosts) or a taskbar.
bool DesktopOrTaskbar(HWND window) {
  const HWND root = GetAncestor(window, GA_ROOT);
  if (root == nullptr || root == GetDesktopWindow() || root == GetShellWindow()) return true;
  wchar_t name[64] = {};
  GetClassNameW(root, name, 64);
  for (const wchar_t* shell :
       {L"Shell_TrayWnd", L"Shell_SecondaryTrayWnd", L"Progman", L"WorkerW"}) {
    if (wcscmp(name, shell) == 0) return true;
  }
  return false;
}

}  // namespace

HWND FindGameWindow(const std::function<bool(HWND)>& skip) {
  // Every top-level window with the caption, in the order the searches give them (the one in
  // front first); none of the calls sends the windows anything, so none waits for them.
  std::vector<HWND> captioned;
  for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, nullptr, kGameCaption)) != nullptr;) {
    captioned.push_back(w);
  }
  for (HWND w = nullptr; (w = FindWindowExA(nullptr, w, nullptr, kGameCaptionGbk)) != nullptr;) {
    if (!Contains(captioned, w)) captioned.push_back(w);
  }
  for (const HWND w : captioned) {
    if (!IsWindowVisible(w) || (skip && skip(w))) continue;
    // A game's own dialog is owned by its window, which has the caption too; a main form owned by
    // a hidden application window is not passed over.
    bool owned = false;
    for (HWND o = GetWindow(w, GW_OWNER); o != nullptr && !owned; o = GetWindow(o, GW_OWNER)) {
      owned = IsWindowVisible(o) && Contains(captioned, o);
    }
    if (!owned) return w;
  }
  return nullptr;
}

HWND HotKeyTarget(HWND under_pointer, std::initializer_list<DWORD> own_threads) {
  if (under_pointer == nullptr || DesktopOrTaskbar(under_pointer)) return nullptr;
  const DWORD thread = GetWindowThreadProcessId(under_pointer, nullptr);
  for (const DWORD own : own_threads) {
    if (thread == own) return nullptr;
  }
  return under_pointer;
}

TfrmMain::TfrmMain(TApplication& application, FormFolders folders, ShellCalls calls)
    : application_(application),
      folders_(std::move(folders)),
      calls_(std::move(calls)),
      dpi_(calls_.dpi != nullptr ? *calls_.dpi : system_dpi_),
      picture_writer_(kTablePictureSavedMessage, calls_.write_table_picture),
      TrayIcon(application),
      capture_(dpi_),
      strip_(calls_.strip_threading) {
  window_.Reset(CreateFormWindow(*this, FormClass{kWindowClass}, 0, WS_OVERLAPPEDWINDOW, kCaption,
                                 CW_USEDEFAULT, CW_USEDEFAULT, 320, 240, nullptr));
  application_.SetMainWindow(window_.Get());
  already_running_message_ = RegisterWindowMessageW(kAlreadyRunningMessageName);
  AllowMessageFromLowerIntegrity(window_.Get(), already_running_message_, calls_.allow_message);

  pictures_ = LoadProgramPictures();
  // Read once, as the built-in strip is; FormCreate builds the bank from what was chosen.
  TemplateChoice strip = ChooseStrip(std::move(pictures_.imgTemplet));
  pictures_.imgTemplet = std::move(strip.strip);
  learned_strip_ = strip.learned;
  strip_hint_part_ = std::move(strip.hint_part);
  pmTray.Add(kStateCommand, Utf16(HintStateText(sight_)));
  pmTray.SetEnabled(kStateCommand, false);
  pmTray.Add(0, L"-");
  pmTray.Add(kTeachCommand, L"\u5B66\u4E60\u724C\u9762\u2026",  // "学习牌面…"
             [this] { pmTeachClick(); });
  pmTray.SetEnabled(kTeachCommand, false);
  pmTray.Add(kViewLearnedCommand, L"查看已学牌面…", [this] { pmViewLearnedClick(); });
  pmTray.Add(kRestoreBuiltInCommand, L"恢复内置牌面", [this] { pmRestoreBuiltInClick(); });
  pmTray.Add(kSaveTableCommand, L"\u4FDD\u5B58\u724C\u684C\u56FE\u7247",  // "保存牌桌图片"
             [this] { pmSaveTableClick(); });
  pmTray.SetEnabled(kSaveTableCommand, false);
  pmTray.Add(0, L"-");                                                   // N2
  pmTray.Add(kExitCommand, L"\u9000\u51FA", [this] { pmExitClick(); });  // pmExit, "退出"

  TrayIcon.Hint = TrayHint();
  // Sharp at the notification area's size: the resource's image for it, or (in a program without
  // the resource) the carried file's small one.
  HICON icon = LoadNotificationIcon(GetModuleHandleW(nullptr), kProgramIconResource);
  if (icon == nullptr) icon = IconFromIcoFile(TrayIconFile(), GetSystemMetrics(SM_CXSMICON));
  TrayIcon.SetIcon(icon);
  TrayIcon.IconVisible = true;
  TrayIcon.PopupMenu = &pmTray;
  TrayIcon.LeftPopup = true;
  TrayIcon.AllowMessage = calls_.allow_message;
  TrayIcon.Notify = calls_.notify;
  TrayIcon.OnStartup = [this](bool& ShowMainForm) { TrayIconStartup(ShowMainForm); };
  // A polite close of the tray's window from outside ends the program as "退出" does.
  TrayIcon.OnClose = [this] { pmExitClick(); };

  TrayIcon.Loaded();
  // Windows 11 puts a new icon in the overflow: said at each start, once the icon is there.
  TrayIcon.ShowBalloon(Utf16(kStartedTitle), Utf16(kStartedText), false);
  FormCreate();
  // The poll ticks on the strip's thread, with the bank it reads through.
  strip_.Run([this, bank = bank_, learned = learned_strip_] {
    strip_bank_ = bank;
    strip_learned_ = learned;
    strip_.Box().OnTimer = [this](UINT_PTR id) {
      if (id == tmrCheckGameWin.Id() && tmrCheckGameWin.Enabled()) tmrCheckGameWinTimer();
    };
    tmrCheckGameWin.SetEnabled(true);
    tmrCheckGameWin.Attach(strip_.Box().Handle());
  });
}

TfrmMain::~TfrmMain() {
  // The strip's thread first, since it refers to the rest; then the members in reverse order:
  // the hotkey and its atom, the teaching window, the tray icon, the picture writer (waiting for
  // a picture under way), the mailbox, the window.
  StopStrip(INFINITE);
}

bool TfrmMain::StopStrip(DWORD timeout_ms) {
  closing_ = true;
  return strip_.Stop(
      [this] {
        tmrCheckGameWin.SetEnabled(false);
        tmrCheckGameWin.Detach();
        attaching_ = false;
        ReleaseAttachment();
        overlay_awaiting_destruction_.reset();
      },
      timeout_ms);
}

void TfrmMain::LeaveStuckStrip() {
  TrayIcon.RemoveIcon();
}

void TfrmMain::FormCreate() {
  // The atom's value, as an unsigned 16-bit number, less 0xC000.
  const ATOM atom = GlobalAddAtomW(L"UserDefineHotKey");
  hotkey_atom_.Reset(atom);
  HotKeyId = static_cast<int>(static_cast<unsigned>(atom)) - 0xC000;
  hotkey_ =
      HotKeyRegistration(window_.Get(), HotKeyId, kHotKeyModifiers, VK_F2, calls_.register_hotkey);
  // Another program holds F2: it still works there, and the hint tells why it does nothing here.
  hotkey_taken_ = !hotkey_.Registered();
  if (hotkey_taken_) TrayIcon.SetHint(TrayHint());
  bank_ = learned_strip_ ? BuildLearnedBank(pictures_.imgTemplet)
                         : BuildTemplateBank(pictures_.imgTemplet);
  EnableTeach();
}

TemplateChoice TfrmMain::ChooseStrip(Bitmap built_in) const {
  const std::wstring name = Utf16(kLearnedStripFile);
  std::vector<StripFile> files{ReadStripFile(JoinPath(folders_.strip, name))};
  if (!folders_.local_strip.empty()) {
    files.push_back(ReadStripFile(JoinPath(folders_.local_strip, name)));
  }
  return ChooseTemplateStrip(files, std::move(built_in));
}

std::wstring TfrmMain::TrayHint() const {
  return Utf16(ComposeTrayHint(
      {HintStateText(sight_), strip_hint_part_, hotkey_taken_ ? kHotKeyTakenHint : std::string()}));
}

void TfrmMain::UpdateSight() {
  // The own hand out of order in enough deals under the learned names: said once per run, until
  // the names change.
  if (!names_doubt_raised_ && strip_learned_ &&
      lasting_.tracker.HandOrder.DoubtfulSince(hand_order_before_)) {
    names_doubt_raised_ = true;
    names_doubtful_ = true;
  }
  HintSight now;
  now.attached = Attached && OverlayForm != nullptr;
  now.refused = StillRefused();
  // The core sees no readable pixels of a minimised window, and a hidden one is let go.
  now.no_picture =
      now.attached && OverlayForm->Core() != nullptr && OverlayForm->Core()->NoPicture();
  now.table = lasting_.table.Sight();
  now.names_doubtful = names_doubtful_;
  now.unknown_cards = strip_unknown_cards_;
  if (now == strip_sight_) return;
  strip_sight_ = now;
  const bool tell = now.attached && now.table == TableSight::kNotFound &&
                    std::find(told_not_found_.begin(), told_not_found_.end(), table_window_) ==
                        told_not_found_.end();
  if (tell) told_not_found_.push_back(table_window_);
  main_.Address().Run([this, now, tell] {
    ShowSight(now);
    if (tell) {
      TrayIcon.ShowBalloon(Utf16(kTableNotFoundTitle), Utf16(kTableNotFoundText), true);
    }
  });
}

void TfrmMain::ShowSight(const HintSight& sight) {
  sight_ = sight;
  TrayIcon.SetHint(TrayHint());
  pmTray.SetCaption(kStateCommand, Utf16(HintStateText(sight_)));
}

void TfrmMain::TrayIconStartup(bool& ShowMainForm) {
  ShowMainForm = false;
}

void TfrmMain::FormCloseQuery(bool& CanClose) {
  closing_ = true;
  hotkey_.Reset();       // UnregisterHotKey
  hotkey_atom_.Reset();  // GlobalDeleteAtom(HotKeyId + 0xC000)
  strip_.Run([this] { ReleaseAttachment(); });
  CanClose = true;
}

void TfrmMain::ReleaseAttachment() {
  // Inside an attachment (the close query arrived while one of its calls waited), the attachment
  // gives back the overlay and the capture context as it unwinds, seeing the program closing.
  if (attaching_) return;
  RepaintLogoSpot();
  DestroyOverlayForm();
  capture_.ReleaseCaptureContext();
}

void TfrmMain::RepaintLogoSpot() {
  // The game paints over the logo only when it repaints there: at the end nothing stamps it
  // again, so the spot is asked for, or the mark would stay until then.
  if (OverlayForm && OverlayForm->Core() != nullptr)
    capture_.Repaint(OverlayForm->Core()->LogoRect());
}

void TfrmMain::Close() {
  bool can_close = true;
  FormCloseQuery(can_close);
  if (can_close) application_.Terminate();
}

void TfrmMain::pmExitClick() {
  closing_ = true;
  application_.Terminate();
}

void TfrmMain::tmrCheckGameWinTimer() {
  if (closing_) return;
  // The window attached to has gone (a dialog closed, the lobby gave way to the table) or is
  // hidden: the attachment is released, and the window to attach to is looked for at once.
  if (Attached && !AttachedWindowShown()) AbandonAttachment();
  UpdateSight();
  if (FindGameWindow() != nullptr) {
    if (Attached) return;
    // A window that refused the strip is left alone; another with the caption may still take it.
    const HWND found = FindGameWindow([this](HWND w) { return Told(w); });
    if (found == nullptr) return;
    // A minimised window's rectangle is a caption's width, a maximised one's the screen's: the
    // overlay is placed only once the window is shown at its normal size, at a later poll. A
    // hidden window is never found, and never shown: it is not the player's to see.
    if (IsIconic(found) || IsZoomed(found)) {
      AskForRestore(found);
      return;
    }
    // The game's window and its children alone: none is the desktop's, which would repaint every
    // window of every program.
    RedrawWindow(found, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    SetAttached(true);
    AttachToGameWindow(found);
    return;
  }
  if (Attached) DetachFromGameWindow();
  SetAttached(false);
}

void TfrmMain::AskForRestore(HWND window) {
  const ULONGLONG now = GetTickCount64();
  // Asked again now and then, not at every poll: a game that is busy would find a pile of the
  // same request when it comes back.
  if (window == restore_asked_ && now - restore_asked_at_ < kRestoreAgainMs) return;
  restore_asked_ = window;
  restore_asked_at_ = now;
  // The asynchronous form: ShowWindow would wait for the game's thread, which may be busy
  // loading. Restored without being activated: the player's focus stays where it is.
  ShowWindowAsync(window, SW_SHOWNOACTIVATE);
}

bool TfrmMain::AttachedWindowShown() const {
  const HWND window = capture_.GameWnd();
  return window != nullptr && IsWindow(window) && IsWindowVisible(window);
}

bool TfrmMain::Told(HWND window) {
  told_windows_.erase(std::remove_if(told_windows_.begin(), told_windows_.end(),
                                     [](const ToldRefusal& t) { return !IsWindow(t.window); }),
                      told_windows_.end());
  return std::any_of(told_windows_.begin(), told_windows_.end(),
                     [&](const ToldRefusal& t) { return t.window == window; });
}

Refusal TfrmMain::StillRefused() {
  Told(nullptr);  // forgets the windows that have gone
  return told_windows_.empty() ? Refusal::kNone : told_windows_.front().why;
}

void TfrmMain::TellStripRefused(HWND window, DWORD error) {
  if (Told(window)) return;
  // Told from now on, whether or not the balloon can be shown: the hint says it while the window
  // is there, and the balloon waits for the icon.
  const Refusal why = error == ERROR_ACCESS_DENIED ? Refusal::kAdministrator : Refusal::kOther;
  told_windows_.push_back(ToldRefusal{window, why});
  HintSight refused;
  refused.refused = why;
  main_.Address().Run([this, text = Utf16(HintStateText(refused))] {
    TrayIcon.ShowBalloon(Utf16(kRefusedTitle), text, true);
  });
}

void TfrmMain::SetAttached(bool attached) {
  // Told only of a change: the poll says "detached" ten times a second while there is no game.
  const bool changed = Attached != attached;
  Attached = attached;
  if (!changed) return;
  main_.Address().Run([this, attached] {
    attached_ = attached;
    EnableSaveTable();
  });
}

void TfrmMain::EnableSaveTable() {
  pmTray.SetEnabled(kSaveTableCommand, attached_ && !picture_writer_.Busy() && !reading_table_);
}

void TfrmMain::EnableTeach() {
  if (teach_ && !teach_->Handle()) teach_.reset();
  pmTray.SetEnabled(kTeachCommand, !corners_.Empty());
  pmTray.SetEnabled(kViewLearnedCommand, learned_strip_);
  pmTray.SetEnabled(kRestoreBuiltInCommand, learned_strip_);
}

void TfrmMain::HandCornersOver() {
  // A copy after every step that has collected anything, so that the tray's thread never reads
  // the collection while a step adds to it; steps come only with the game's repaints, and the
  // collection is small (at most kMaxCorners corners of 20 x 30).
  if (lasting_.corners.Empty() && !corners_handed_) return;
  corners_handed_ = !lasting_.corners.Empty();
  main_.Address().Run(
      [this, corners = lasting_.corners, generation = strip_corners_generation_]() mutable {
        CornersHandedOver(std::move(corners), generation);
      });
}

void TfrmMain::Stepped() {
  HandCornersOver();
  strip_unknown_cards_ = lasting_.corners.Empty() ? 0 : UnknownCardCount(lasting_.corners);
  const bool under_way = OverlayForm && OverlayForm->Core() != nullptr &&
                         OverlayForm->Core()->DealPart().DealState == kDealUnderWay;
  if (unknown_news_.Stepped(under_way, strip_unknown_cards_)) {
    main_.Address().Run([this, cards = strip_unknown_cards_] { TellUnknownCards(cards); });
  }
}

void TfrmMain::TellUnknownCards(std::size_t cards) {
  TrayIcon.ShowBalloon(TrayBalloon{Utf16(UnknownCardsTitle(cards)), Utf16(kUnknownCardsText), false,
                                   [this] { pmTeachClick(); }});
}

void TfrmMain::CornersHandedOver(CornerCollection corners, unsigned generation) {
  if (generation != corners_generation_) return;
  corners_ = std::move(corners);
  EnableTeach();
}

bool TfrmMain::ShowOpenTeaching() {
  TfrmTeach* open = TeachWindow();
  if (open == nullptr) return false;
  ShowWindow(open->Handle(), SW_SHOWNORMAL);
  SetForegroundWindow(open->Handle());
  return true;
}

void TfrmMain::OpenTeaching(TeachingModel model, const std::wstring& caption, LearnedBase base) {
  teach_ = std::make_unique<TfrmTeach>(
      std::move(model), caption,
      [this, base](const TeachingSheet& sheet) { return SaveLearnedStrip(sheet, base); },
      calls_.ask);
}

void TfrmMain::pmTeachClick() {
  if (closing_ || ShowOpenTeaching() || corners_.Empty()) return;
  // The cards the learned strip in use knows count as recognised already.
  std::vector<int> known;
  for (int k = 0; learned_strip_ && k < kCardCount; ++k) {
    if (IsLearnedCell(pictures_.imgTemplet, k)) known.push_back(k);
  }
  OpenTeaching(TeachingModel(TeachingSheet(corners_.Evidence()), std::move(known)), L"学习牌面",
               LearnedBase::kKept);
}

void TfrmMain::pmViewLearnedClick() {
  if (closing_ || ShowOpenTeaching() || !learned_strip_) return;
  ProposalEvidence evidence;
  std::vector<int> cards;
  for (int k = 0; k < kCardCount; ++k) {
    if (!IsLearnedCell(pictures_.imgTemplet, k)) continue;
    CardCorner corner;
    corner.cell = Bitmap(kCellWidth, kCellHeight);
    CopyRect(corner.cell, {0, 0}, pictures_.imgTemplet,
             {k * kCellWidth, 0, (k + 1) * kCellWidth, kCellHeight});
    Bitmap two_colour = corner.cell;  // the fingerprint reduces what it is given
    corner.fingerprint = GetCardFingerprint(two_colour);
    corner.colour_fingerprint = GetColourFingerprint(corner.cell);
    evidence.corners.push_back(std::move(corner));
    cards.push_back(k);
  }
  TeachingSheet sheet(std::move(evidence));
  sheet.ChooseAll(cards);
  OpenTeaching(TeachingModel(std::move(sheet)), L"已学牌面", LearnedBase::kReplaced);
}

void TfrmMain::pmRestoreBuiltInClick() {
  if (closing_ || !learned_strip_) return;
  const std::wstring question = L"恢复内置牌面？已学的牌面会被删除。";
  const bool yes = calls_.ask ? calls_.ask(nullptr, question)
                              : MessageBoxW(nullptr, question.c_str(), L"Vantrel",
                                            MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
  if (!yes) return;
  std::wstring kept;
  for (const std::wstring* folder : {&folders_.strip, &folders_.local_strip}) {
    if (folder->empty()) continue;
    const std::wstring path = JoinPath(*folder, Utf16(kLearnedStripFile));
    try {
      RemoveFile(path.c_str());
    } catch (const std::exception& e) {
      kept += (kept.empty() ? L"" : L"；") + path + L"（" + Utf16(e.what()) + L"）";
    }
  }
  pictures_.imgTemplet = LoadProgramPictures().imgTemplet;
  learned_strip_ = false;
  strip_hint_part_.clear();
  NamesChanged();
  if (kept.empty()) {
    TrayIcon.ShowBalloon(L"已恢复内置牌面", L"已学的牌面已删除。", false);
  } else {
    TrayIcon.ShowBalloon(L"已恢复内置牌面", L"无法删除 " + kept + L"：下次启动时它仍会被使用。",
                         true);
  }
}

void TfrmMain::NamesChanged() {
  bank_ = learned_strip_ ? BuildLearnedBank(pictures_.imgTemplet)
                         : BuildTemplateBank(pictures_.imgTemplet);
  // What is known now is no longer collected; what is still unknown comes back as play goes on.
  corners_ = CornerCollection();
  ++corners_generation_;
  // The cards just named are known now, and the names in doubt changed: said at once, not at the
  // strip's next poll.
  HintSight known = sight_;
  known.unknown_cards = 0;
  known.names_doubtful = false;
  ShowSight(known);
  // The overlay reads through the strip's thread's bank: swapped between two steps, the next
  // corner it reads is read by the new one. The hands read under the old names no longer count.
  strip_.Run([this, bank = bank_, learned = learned_strip_, generation = corners_generation_] {
    strip_bank_ = bank;
    strip_learned_ = learned;
    lasting_.corners = CornerCollection();
    strip_unknown_cards_ = 0;
    strip_corners_generation_ = generation;
    corners_handed_ = false;
    hand_order_before_ = lasting_.tracker.HandOrder.DealsOutOfOrder();
    names_doubtful_ = false;
  });
  EnableTeach();
}

std::optional<SaveFault> TfrmMain::SaveLearnedStrip(const TeachingSheet& sheet, LearnedBase base) {
  Bitmap strip =
      sheet.Strip(learned_strip_ && base == LearnedBase::kKept ? pictures_.imgTemplet : Bitmap());
  if (const auto refused = CheckTemplateStrip(strip)) return SaveFault{refused, {}};
  const std::vector<std::uint8_t> bytes = EncodeBmp24(strip);
  const std::wstring name = Utf16(kLearnedStripFile);
  std::wstring saved_to;
  std::string why;
  for (const std::wstring* folder : {&folders_.strip, &folders_.local_strip}) {
    if (folder->empty()) continue;
    const std::wstring path = JoinPath(*folder, name);
    try {
      if (folder == &folders_.local_strip) MakeFolders(*folder);
      if (calls_.write_strip) {
        calls_.write_strip(path, bytes);
      } else {
        ReplaceFileWith(path.c_str(), bytes);
      }
      saved_to = path;
      break;
    } catch (const std::exception& e) {
      why = e.what();
    }
  }
  if (saved_to.empty()) return SaveFault{std::nullopt, why};
  pictures_.imgTemplet = std::move(strip);
  learned_strip_ = true;
  const int learned = LearnedCellCount(pictures_.imgTemplet);
  strip_hint_part_ = LearnedStripHintPart(learned);
  NamesChanged();
  TrayIcon.ShowBalloon(Utf16(kStripSavedTitle),
                       Utf16(LearnedCountText(learned)) + L"\uFF1A" + saved_to, false);
  return std::nullopt;
}

void TfrmMain::pmSaveTableClick() {
  if (!attached_ || picture_writer_.Busy() || reading_table_) return;
  reading_table_ = true;
  EnableSaveTable();
  // Read where the capture context lives, written from here on a thread of its own.
  strip_.Run([this] {
    Bitmap picture = ReadTablePicture(capture_);
    main_.Address().Run(
        [this, picture = std::move(picture)]() mutable { TableRead(std::move(picture)); });
  });
}

void TfrmMain::TableRead(Bitmap picture) {
  reading_table_ = false;
  SavedTablePicture refused;
  picture_writer_.Start(window_.Get(), std::move(picture), folders_.pictures, refused);
  if (!refused.fault.empty()) TableSaved(refused);
  EnableSaveTable();
}

void TfrmMain::TableSaved(const SavedTablePicture& saved) {
  if (saved.fault.empty()) {
    TrayIcon.ShowBalloon(TrayBalloon{Utf16(kTableSavedTitle), saved.file, false,
                                     [this, file = saved.file] { ShowTablePicture(file); }});
  } else {
    TrayIcon.ShowBalloon(Utf16(kTableNotSavedTitle), Utf16(saved.fault), true);
  }
}

void TfrmMain::ShowTablePicture(const std::wstring& file) {
  if (calls_.show_in_folder) {
    calls_.show_in_folder(file);
  } else {
    ShowInFolder(file);
  }
}

void TfrmMain::DetachFromGameWindow() {
  if (!OverlayForm) return;
  const InWindowDpiAwareness in_game = capture_.InGameAwareness();
  OverlayForm->tmrWatchUpdate.SetEnabled(false);
  OverlayForm->tmrWatchCard.SetEnabled(false);
  OverlayForm->Close();
}

void TfrmMain::HotKeyPressed(WPARAM id) {
  if (closing_ || id != static_cast<WPARAM>(static_cast<UINT>(HotKeyId))) return;
  POINT at{};
  GetCursorPos(&at);
  const HWND target =
      HotKeyTarget(WindowFromPoint(at), {GetCurrentThreadId(), strip_.Address().ThreadId()});
  if (target == nullptr) return;
  strip_.Run([this, target] {
    SetAttached(true);
    AttachToGameWindow(target);
  });
}

void TfrmMain::AttachToGameWindow(HWND window) {
  if (closing_) {
    SetAttached(false);
    return;
  }
  struct Attaching {
    bool& flag;
    explicit Attaching(bool& f) : flag(f) { flag = true; }
    ~Attaching() { flag = false; }
  } attaching(attaching_);
  capture_.ReleaseCaptureContext();
  capture_.Open(window);
  // The table's place is the window's: another window, or a new one with a reused handle, shows
  // its table wherever its own frame puts it.
  WindowKey key{window, 0};
  GetWindowThreadProcessId(window, &key.process);
  if (!(key == table_window_)) {
    // Another game program draws its own cards: what was collected from this one is not its, and
    // the tray's copy goes with it at once.
    if (key.process != table_window_.process) {
      lasting_.corners = CornerCollection();
      HandCornersOver();
    }
    lasting_.table = TablePlace();
    table_window_ = key;
  }
  // The overlay is made, placed and sized in the game's own pixels, and takes the game's
  // awareness as it is made.
  const InWindowDpiAwareness in_game = capture_.InGameAwareness();
  DestroyOverlayForm();
  const MailboxAddress main = main_.Address();
  OverlayForm = std::make_unique<TfrmInsertType>(
      window, capture_, pictures_, strip_bank_, lasting_,
      [this, main] { main.Run([this] { TrayIcon.HideTaskbarIcon(); }); },
      [this, main] { main.Run([this] { Close(); }); }, calls_.overlay);
  OverlayForm->OnStepped = [this] { Stepped(); };
  if (OverlayForm->Handle() == nullptr) {
    const DWORD error = OverlayForm->CreationError();
    AbandonAttachment();
    TellStripRefused(window, error);
    return;
  }
  // Making a window inside another program's may wait for it, and a message sent meanwhile (the
  // end of the session) may have closed the program.
  if (closing_) {
    AbandonAttachment();
    return;
  }
  OverlayForm->SetPosition(kOverlayLeft, kOverlayTop);
  capture_.TakeGameRect();
  OverlayForm->SetSize(capture_.Width(), kOverlayHeight);
  OverlayForm->Show();
  // The repaint asked for before the attachment may have come before the stamp: asked for again
  // over the logo, a game that draws through GDI paints over it at once, even idle, so that the
  // watch sees a repaint and the game is never taken for one that shows nothing.
  RepaintLogoSpot();
  if (closing_) AbandonAttachment();
}

void TfrmMain::AbandonAttachment() {
  DestroyOverlayForm();
  capture_.ReleaseCaptureContext();
  SetAttached(false);
}

void TfrmMain::DestroyOverlayForm() {
  if (!OverlayForm) return;
  const InWindowDpiAwareness in_game = capture_.InGameAwareness();
  DestroyDeferredOverlay();
  if (OverlayForm->InHandler()) {
    // Its own handler is on the stack (the exit button): the form goes once that has returned,
    // by the work posted here, or else by the release at the strip's thread's end.
    overlay_awaiting_destruction_ = std::move(OverlayForm);
    strip_.Post([this] { DestroyDeferredOverlay(); });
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
        // Windows may end the process as soon as this returns: the release runs now, and the
        // program is closing, so that a poll or F2 under way (this message may arrive while one
        // of their calls waits) attaches nothing afterwards.
        bool can_close = true;
        FormCloseQuery(can_close);
        // The release is queued on the strip's thread: waited for, but not for ever, since that
        // thread may be stuck in a call to a game that hangs.
        strip_.RunAndWait([] {}, kExitWaitMs);
        application_.Terminate();
      }
      return 0;
    case kTablePictureSavedMessage: {
      SavedTablePicture saved;
      if (picture_writer_.Finish(lparam, saved)) {
        TableSaved(saved);
        EnableSaveTable();
      }
      return 0;
    }
    default:
      if (message != 0 && message == already_running_message_) {
        TrayIcon.ShowBalloon(Utf16(kStartedTitle), Utf16(kAlreadyRunningText), false);
        return 0;
      }
      break;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vantrel
