// The main form in this test's own process beside the stand-in game on a thread of its own, where
// the game can be held still and the form's calls to Windows stood in for:
// - a minimised or maximised game is restored without the form waiting for the game's thread,
//   which is held meanwhile, and the strip is placed only once the window is restored;
// - a window that refuses the strip (a game run as administrator) is told of once, in a balloon
//   that says why, and left detached, while another game window is still attached;
// - the end of the session arriving while the attachment waits leaves nothing attached;
// - a second start is told of in a balloon; the session's mutex is held once;
// - F2 taken by another program is named in the tray hint;
// - the icon asked for again while the notification area refuses it;
// - the messages an elevated program lets through from lower integrity levels;
// - the message loop dispatches what was posted before its end;
// - the window attached to, among others with the caption: never a game's own dialog or a hidden
//   window (which stays hidden), a main form owned by a hidden application window all the same,
//   and, when the attached window goes or hides, another one at once; F2 over the program's own
//   windows, the desktop or a taskbar changes nothing;
// - the attachment repaints the game's window and no other program's; the strip gives the focus
//   back to the game.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/windows/counting_window.h"
#include "tests/windows/game_thread.h"
#include "tests/windows/test_folders.h"
#include "tests/windows/window_spy.h"
#include "tests/windows/wine_harness.h"
#include "win32/Main.h"
#include "win32/frmTeach.h"
#include "win32/win32_game_caption.h"
#include "win32/win32_single_instance.h"

namespace vantrel::wine_test {
namespace {

constexpr DWORD kTimeout = 10000;

FormFolders NoFiles() {
  return FormFolders{FreshTestFolder("no-strip"), FreshTestFolder("pictures"), {}};
}

// The balloon every start shows, before any other.
constexpr int kStartBalloon = 1;

void CloseForm(TfrmMain& form) {
  bool can_close = true;
  form.FormCloseQuery(can_close);
}

TEST(Restore, AMinimisedOrMaximisedGameIsRestoredWithoutWaitingAndTheStripPlacedAfterwards) {
  struct Case {
    const char* what;
    int show;
    std::function<bool(HWND)> is;
  } cases[] = {
      {"minimised", SW_MINIMIZE, [](HWND w) { return IsIconic(w) != FALSE; }},
      {"maximised", SW_MAXIMIZE, [](HWND w) { return IsZoomed(w) != FALSE; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowSpy spy;
    GameThread game(SteppedTable(11),
                    [&](table::TableWindow& t) { return spy.Attach(t.Handle()); });
    ASSERT_NE(game.Table(), nullptr) << game.Error();
    const HWND window = game.Table()->Handle();
    ShowWindow(window, c.show);
    ASSERT_TRUE(WaitUntil([&] { return c.is(window); }, kTimeout));
    // The game's thread is busy, as a game still loading is.
    ASSERT_TRUE(spy.Hold(window));
    TApplication application;
    auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread());
    // Poll after poll finds the game and asks for the restore, without waiting for it and
    // without placing the strip in a window that is not restored yet.
    EXPECT_TRUE(HoldsFor([&] { return spy.Holding() && !form->IsAttached(); }, 600));
    spy.Release();
    ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, window); }, kTimeout))
        << "not attached once restored";
    EXPECT_TRUE(spy.ReleasedInTime()) << "the program waited for the game's thread";
    EXPECT_FALSE(IsIconic(window));
    EXPECT_FALSE(IsZoomed(window));
    // Placed for the restored window, 1000 wide: a minimised one is a caption's width, a
    // maximised one the screen's.
    EXPECT_EQ(form->Capture().Width(), 1000);
    const RECT placed = RectInParentClient(form->Overlay()->Handle());
    EXPECT_EQ(placed.top, 62);
    EXPECT_EQ(placed.right - placed.left, 1000);
    CloseForm(*form);
  }
}

// CreateWindowExW as the form makes the strip, refusing it for the windows in `refuse` (all of
// them with `refuse_all`).
struct RefusingCreation {
  std::vector<HWND> refuse;
  bool refuse_all = false;
  DWORD error = ERROR_ACCESS_DENIED;
  int attempts = 0;
  CreateWindowCall Call() {
    return [this](DWORD ex_style, const wchar_t* class_name, const wchar_t* caption, DWORD style,
                  int x, int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* param) -> HWND {
      ++attempts;
      if (refuse_all || std::find(refuse.begin(), refuse.end(), parent) != refuse.end()) {
        SetLastError(error);
        return nullptr;
      }
      return CreateWindowExW(ex_style, class_name, caption, style, x, y, width, height, parent,
                             menu, instance, param);
    };
  }
};

TEST(RefusedStrip, AWindowThatRefusesTheStripIsToldOfOnceAndLeftDetached) {
  struct Case {
    const char* what;
    DWORD error;
    const wchar_t* says;
  } cases[] = {
      {"access denied: a game run as administrator", ERROR_ACCESS_DENIED,
       L"游戏是以管理员身份运行的：请退出 Vantrel，右键 Vantrel.exe → 以管理员身份运行"},
      {"any other failure", ERROR_NOT_ENOUGH_MEMORY, L"无法把记牌器放进游戏窗口"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameThread game(SteppedTable(11));
    ASSERT_NE(game.Table(), nullptr) << game.Error();
    const HWND window = game.Table()->Handle();
    RefusingCreation creation;
    creation.refuse = {window};
    creation.error = c.error;
    ShellCalls calls;
    calls.overlay.create_window = creation.Call();
    TApplication application;
    auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread(calls));
    const TCoolTrayIcon& tray = form->GetTrayIcon();
    ASSERT_TRUE(WaitUntil([&] { return tray.Balloons() == kStartBalloon + 1; }, kTimeout))
        << "nothing said";
    EXPECT_EQ(tray.BalloonTitle(), L"记牌器无法显示");
    EXPECT_EQ(tray.BalloonText(), c.says);
    // And the hint says it, as the menu's first line does, while the window is there.
    ASSERT_TRUE(
        WaitUntil([&] { return tray.Hint == std::wstring(L"Vantrel：") + c.says; }, kTimeout))
        << "the hint says nothing of it";
    EXPECT_EQ(form->TrayMenu().Caption(TfrmMain::kStateCommand), c.says);
    // Poll after poll: left alone, nothing said again, nothing to save.
    EXPECT_TRUE(HoldsFor(
        [&] {
          return tray.Balloons() == kStartBalloon + 1 && creation.attempts == 1 &&
                 !form->IsAttached() && form->Overlay() == nullptr && !form->Capture().IsOpen() &&
                 !form->TrayMenu().IsEnabled(TfrmMain::kSaveTableCommand);
        },
        600));
    // F2 over it tries again, and says nothing again.
    RECT g{};
    GetWindowRect(window, &g);
    ASSERT_TRUE(MovePointer(g.left + 500, g.top + 400));
    form->HotKeyPressed(form->GetHotKeyId());
    EXPECT_EQ(creation.attempts, 2);
    EXPECT_EQ(tray.Balloons(), kStartBalloon + 1);
    EXPECT_FALSE(form->IsAttached());

    // Another game window that takes the strip is attached while the first is still there: the
    // control, and the proof that the poll passes over the window it was refused by.
    table::TableOptions second = SteppedTable(12);
    second.x = 200;
    second.y = 200;
    GameThread other(second);
    ASSERT_NE(other.Table(), nullptr) << other.Error();
    ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, other.Table()->Handle()); }, kTimeout));
    EXPECT_TRUE(form->TrayMenu().IsEnabled(TfrmMain::kSaveTableCommand));
    EXPECT_EQ(tray.Balloons(), kStartBalloon + 1);
    // The refusing window still there: the hint goes on saying so, before the attachment.
    EXPECT_EQ(tray.Hint, std::wstring(L"Vantrel：") + c.says);
    CloseForm(*form);
  }
}

TEST(RefusedStrip, EachWindowThatRefusesIsToldOfOnce) {
  GameThread first(SteppedTable(11));
  ASSERT_NE(first.Table(), nullptr) << first.Error();
  RefusingCreation creation;
  creation.refuse_all = true;
  ShellCalls calls;
  calls.overlay.create_window = creation.Call();
  TApplication application;
  auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread(calls));
  ASSERT_TRUE(
      WaitUntil([&] { return form->GetTrayIcon().Balloons() == kStartBalloon + 1; }, kTimeout));
  table::TableOptions options = SteppedTable(12);
  options.x = 200;
  GameThread second(options);
  ASSERT_NE(second.Table(), nullptr) << second.Error();
  EXPECT_TRUE(
      WaitUntil([&] { return form->GetTrayIcon().Balloons() == kStartBalloon + 2; }, kTimeout))
      << "the second window was not told of";
  EXPECT_TRUE(HoldsFor([&] { return form->GetTrayIcon().Balloons() == kStartBalloon + 2; }, 600));
  CloseForm(*form);
}

TEST(Closing, TheEndOfTheSessionArrivingWhileTheAttachmentWaitsLeavesNothingAttached) {
  GameThread game(SteppedTable(11));
  ASSERT_NE(game.Table(), nullptr) << game.Error();
  for (const bool session_ends : {false, true}) {
    SCOPED_TRACE(session_ends ? "the session ends meanwhile" : "the control: nothing arrives");
    TApplication application;
    TfrmMain* made = nullptr;
    int attempts = 0;
    ShellCalls calls;
    // The window is made in another program's window, a call that may wait for that program;
    // a message sent to this one meanwhile is handled inside the wait, as Windows does.
    calls.overlay.create_window = [&](DWORD ex_style, const wchar_t* class_name,
                                      const wchar_t* caption, DWORD style, int x, int y, int width,
                                      int height, HWND parent, HMENU menu, HINSTANCE instance,
                                      void* param) -> HWND {
      ++attempts;
      if (session_ends && made != nullptr) SendMessageW(made->Handle(), WM_ENDSESSION, TRUE, 0);
      return CreateWindowExW(ex_style, class_name, caption, style, x, y, width, height, parent,
                             menu, instance, param);
    };
    auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread(calls));
    made = form.get();
    ASSERT_TRUE(WaitUntil([&] { return attempts >= 1; }, kTimeout));
    if (!session_ends) {
      EXPECT_TRUE(WaitUntil([&] { return OverlayIdle(*form, game.Table()->Handle()); }, kTimeout));
      CloseForm(*form);
      continue;
    }
    EXPECT_TRUE(application.Terminated());
    EXPECT_TRUE(form->Closing());
    EXPECT_EQ(GlobalFindAtomW(L"UserDefineHotKey"), 0) << "the release did not run";
    EXPECT_TRUE(HoldsFor(
        [&] {
          return attempts == 1 && !form->IsAttached() && form->Overlay() == nullptr &&
                 !form->Capture().IsOpen();
        },
        600))
        << "attached after the release";
  }
}

TEST(SecondStart, TheSessionsMutexIsHeldOnceAndTheRunningFormSaysSo) {
  {
    const SingleInstance first;
    EXPECT_TRUE(first.First());
    const SingleInstance second;
    EXPECT_FALSE(second.First()) << "two programs in one session";
  }
  const SingleInstance again;
  EXPECT_TRUE(again.First()) << "the mutex outlived its holder";

  TApplication application;
  TfrmMain form(application, NoFiles(), OneThread());
  ASSERT_EQ(form.GetTrayIcon().Balloons(), kStartBalloon);
  TellRunningInstance(TfrmMain::kWindowClass, TfrmMain::kCaption);
  ASSERT_TRUE(
      WaitUntil([&] { return form.GetTrayIcon().Balloons() == kStartBalloon + 1; }, kTimeout));
  EXPECT_EQ(form.GetTrayIcon().BalloonText(), L"Vantrel 已在运行。");
  EXPECT_FALSE(application.Terminated());
  CloseForm(form);
}

TEST(HotKeyHint, F2TakenByAnotherProgramIsNamedInTheHint) {
  constexpr int kTakersId = 0x52;
  {
    CountingWindow taker(CountingWindow::Kind::kMessageOnly, WM_HOTKEY, kTakersId);
    ASSERT_TRUE(RegisterHotKey(taker.Handle(), kTakersId, 0, VK_F2));
    TApplication application;
    TfrmMain form(application, NoFiles(), OneThread());
    EXPECT_FALSE(form.HotKeyRegistered());
    EXPECT_EQ(form.GetTrayIcon().Hint,
              L"Vantrel：正在寻找“斗地主”窗口；F2 已被其他程序占用，按 F2 无效");
    CloseForm(form);
    UnregisterHotKey(taker.Handle(), kTakersId);
  }
  // The control: with F2 free the form has it and the hint is plain.
  TApplication application;
  TfrmMain form(application, NoFiles(), OneThread());
  EXPECT_TRUE(form.HotKeyRegistered());
  EXPECT_EQ(form.GetTrayIcon().Hint, L"Vantrel：正在寻找“斗地主”窗口");
  CloseForm(form);
}

TEST(MessageFilter, TheMessagesFromOutsideAreLetThroughToAnElevatedProgram) {
  std::vector<std::pair<HWND, UINT>> allowed;
  ShellCalls calls;
  calls.allow_message = [&](HWND window, UINT message) {
    allowed.emplace_back(window, message);
    return TRUE;
  };
  TApplication application;
  TfrmMain form(application, NoFiles(), OneThread(calls));
  const std::vector<std::pair<HWND, UINT>> expected = {
      {form.Handle(), RegisterWindowMessageW(kAlreadyRunningMessageName)},
      {form.GetTrayIcon().Handle(), RegisterWindowMessageW(L"TaskbarCreated")},
  };
  EXPECT_EQ(allowed, expected);
  CloseForm(form);
}

TEST(TrayIconAdd, ARefusedIconIsAskedForAgainAFewTimesAndAgainWhenTheTaskbarIsMade) {
  struct Case {
    const char* what;
    int refusals;
    int adds;  // NIM_ADD calls in all
    bool shown;
  } cases[] = {
      {"shown at the first try", 0, 1, true},
      {"shown at the third", 2, 3, true},
      {"never: the tries run out", 100, TCoolTrayIcon::kAddTries, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int adds = 0;
    TApplication application;
    TCoolTrayIcon tray(application);
    tray.AddRetryInterval = 20;
    tray.Notify = [&](DWORD message, NOTIFYICONDATAW*) -> BOOL {
      if (message == NIM_ADD) return ++adds > c.refusals;
      return message == NIM_DELETE || adds > c.refusals;
    };
    tray.Loaded();
    EXPECT_TRUE(WaitUntil([&] { return adds == c.adds; }, kTimeout)) << adds << " NIM_ADD";
    EXPECT_TRUE(HoldsFor([&] { return adds == c.adds; }, 300)) << "tried again after the end";
    EXPECT_EQ(tray.IconShown(), c.shown);
    if (c.shown) continue;
    // A taskbar made anew: a fresh round of tries.
    SendMessageW(tray.Handle(), tray.TaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return adds == 2 * c.adds; }, kTimeout)) << adds << " NIM_ADD";
  }
}

// A top-level window captioned "斗地主" that is no game: a dialog, a hidden helper, an application
// window. On this thread, which only the poll's searches look at (they send it nothing).
UniqueWindow CaptionedWindow(DWORD style, HWND owner = nullptr) {
  return UniqueWindow(CreateWindowExW(0, L"STATIC", kGameCaption, style, 300, 300, 240, 120, owner,
                                      nullptr, nullptr, nullptr));
}

bool HasStrip(HWND window) {
  const HWND strip = OverlayIn(window);
  return strip != nullptr && IsWindowVisible(strip);
}

TEST(Attachment, TheStripEndsInTheVisibleGameWindowAndAHiddenWindowStaysHidden) {
  struct Scene {
    std::unique_ptr<GameThread> first;
    std::unique_ptr<GameThread> second;
    std::vector<UniqueWindow> others;
    // The windows that must stay hidden.
    std::vector<HWND> hidden;
  };
  struct Case {
    const char* what;
    // Before the program starts.
    std::function<void(Scene&)> set_up;
    // Once the strip is in a game window: the window it must end in.
    std::function<HWND(Scene&, HWND attached)> then;
  };
  const auto second_game = [](Scene& scene) {
    table::TableOptions options = SteppedTable(12);
    options.x = 200;
    options.y = 200;
    scene.second = std::make_unique<GameThread>(options);
  };
  const auto other_game = [](Scene& scene, HWND attached) {
    return scene.first->Table()->Handle() == attached ? scene.second->Table()->Handle()
                                                      : scene.first->Table()->Handle();
  };
  const Case cases[] = {
      {"a dialog of the game's with the caption, in front of it when the program starts",
       [](Scene& scene) {
         scene.others.push_back(
             CaptionedWindow(WS_POPUP | WS_CAPTION | WS_VISIBLE, scene.first->Table()->Handle()));
       },
       [](Scene&, HWND attached) { return attached; }},
      {"a hidden window with the caption, in front of the game",
       [](Scene& scene) {
         scene.others.push_back(CaptionedWindow(WS_OVERLAPPEDWINDOW));
         scene.hidden.push_back(scene.others.back().Get());
       },
       [](Scene&, HWND attached) { return attached; }},
      {"the game's window owned by a hidden application window with the caption",
       [](Scene& scene) {
         scene.others.push_back(CaptionedWindow(WS_OVERLAPPEDWINDOW));
         scene.hidden.push_back(scene.others.back().Get());
         SetWindowLongPtrW(scene.first->Table()->Handle(), GWLP_HWNDPARENT,
                           reinterpret_cast<LONG_PTR>(scene.others.back().Get()));
       },
       [](Scene&, HWND attached) { return attached; }},
      {"the attached window destroyed while a second one stays", second_game,
       [&](Scene& scene, HWND attached) {
         const HWND other = other_game(scene, attached);
         (scene.first->Table()->Handle() == attached ? scene.first : scene.second).reset();
         return other;
       }},
      {"the attached window hidden while a second one stays", second_game,
       [&](Scene& scene, HWND attached) {
         const HWND other = other_game(scene, attached);
         ShowWindow(attached, SW_HIDE);
         scene.hidden.push_back(attached);
         return other;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene scene;
    scene.first = std::make_unique<GameThread>(SteppedTable(11));
    ASSERT_NE(scene.first->Table(), nullptr) << scene.first->Error();
    c.set_up(scene);
    if (scene.second) {
      ASSERT_NE(scene.second->Table(), nullptr) << scene.second->Error();
    }
    const auto games = [&] {
      std::vector<HWND> all;
      for (const auto* g : {&scene.first, &scene.second}) {
        if (*g && (*g)->Table() != nullptr) all.push_back((*g)->Table()->Handle());
      }
      return all;
    };
    TApplication application;
    auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread());
    HWND attached = nullptr;
    EXPECT_TRUE(WaitUntil(
        [&] {
          for (const HWND g : games()) {
            if (HasStrip(g) && form->IsAttached()) attached = g;
          }
          return attached != nullptr;
        },
        kTimeout))
        << "no game window has the strip";
    if (attached == nullptr) {
      CloseForm(*form);
      continue;
    }
    const HWND expected = c.then(scene, attached);
    ASSERT_TRUE(WaitUntil([&] { return HasStrip(expected) && form->IsAttached(); }, kTimeout))
        << "the strip is not in the visible game window";
    // Poll after poll: the strip stays, nothing else has one, nothing hidden is shown.
    EXPECT_TRUE(HoldsFor(
        [&] {
          bool right = HasStrip(expected) && form->Capture().GameWnd() == expected;
          for (const UniqueWindow& w : scene.others) right = right && OverlayIn(w.Get()) == nullptr;
          for (const HWND h : scene.hidden) right = right && !IsWindowVisible(h);
          return right;
        },
        600));
    CloseForm(*form);
  }
}

// The stand-in game with the form attached to it on one thread, the strip at rest.
struct AttachedGame {
  GameThread game{SteppedTable(11)};
  TApplication application;
  std::unique_ptr<TfrmMain> form;
  HWND window = nullptr;
  HWND strip = nullptr;
  bool Start() {
    if (game.Table() == nullptr) return false;
    window = game.Table()->Handle();
    form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread());
    if (!WaitUntil([&] { return OverlayIdle(*form, window); }, kTimeout)) return false;
    strip = form->Overlay()->Handle();
    return true;
  }
  ~AttachedGame() {
    if (form) CloseForm(*form);
  }
};

TEST(Attachment, F2OverTheProgramsOwnWindowsTheDesktopOrATaskbarChangesNothing) {
  AttachedGame attached;
  ASSERT_TRUE(attached.Start()) << attached.game.Error();
  TfrmMain* form = attached.form.get();
  const HWND window = attached.window;
  const HWND strip = attached.strip;
  Mark(strip);

  // The teaching window, made on the tray's thread as the menu makes it, over the game.
  TfrmTeach teach(TeachingModel(TeachingSheet(ProposalEvidence{})), L"学习牌面",
                  [](const TeachingSheet&) { return std::optional<SaveFault>(); });
  ASSERT_NE(teach.Handle(), nullptr);
  SetWindowPos(teach.Handle(), HWND_TOP, 100, 100, 600, 400, SWP_SHOWWINDOW);
  RECT caption{};
  GetWindowRect(teach.Handle(), &caption);
  // A taskbar's window, and the control beside it, of another thread (as Explorer's are).
  HWND taskbar = nullptr;
  HWND plain = nullptr;
  const OwnedKernelHandle made(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  const OwnedKernelHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  std::thread shell([&] {
    WNDCLASSW taskbar_class{};
    taskbar_class.lpfnWndProc = DefWindowProcW;
    taskbar_class.hInstance = GetModuleHandleW(nullptr);
    taskbar_class.lpszClassName = L"Shell_TrayWnd";
    RegisterClassW(&taskbar_class);
    taskbar = CreateWindowExW(0, L"Shell_TrayWnd", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr);
    plain = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                            nullptr);
    SetEvent(made.Get());
    WaitForSingleObject(done.Get(), INFINITE);
    DestroyWindow(taskbar);
    DestroyWindow(plain);
  });
  // The other thread is let go however the test ends, a failed assertion included.
  struct LetGo {
    HANDLE done;
    std::thread& thread;
    ~LetGo() {
      SetEvent(done);
      thread.join();
    }
  } let_go{done.Get(), shell};
  WaitForSingleObject(made.Get(), INFINITE);
  struct Case {
    const char* what;
    POINT at;
    HWND under_pointer;
  } cases[] = {
      {"over the teaching window", {caption.left + 300, caption.top + 300}, teach.Handle()},
      {"over its grid", {caption.left + 60, caption.top + 200}, teach.Handle()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(MovePointer(c.at.x, c.at.y));
    ASSERT_EQ(WindowFromPoint(c.at), c.under_pointer);
    form->HotKeyPressed(form->GetHotKeyId());
    EXPECT_TRUE(Marked(strip)) << "the strip was made anew";
    EXPECT_TRUE(form->IsAttached());
    EXPECT_EQ(form->Capture().GameWnd(), window);
  }
  const std::initializer_list<DWORD> own = {GetCurrentThreadId()};
  EXPECT_EQ(HotKeyTarget(teach.Handle(), own), nullptr);
  EXPECT_EQ(HotKeyTarget(form->GetTrayIcon().Handle(), own), nullptr);
  EXPECT_EQ(HotKeyTarget(GetDesktopWindow(), own), nullptr);
  EXPECT_EQ(HotKeyTarget(taskbar, own), nullptr);
  // The control: a window of another thread is taken.
  EXPECT_EQ(HotKeyTarget(plain, own), plain);
  EXPECT_EQ(HotKeyTarget(window, own), window);
  DestroyWindow(teach.Handle());
}

TEST(Attachment, TheAttachmentRepaintsTheGameWindowAndNoOtherWindow) {
  // Another program's window, painted once, whose thread then handles nothing: a repaint asked of
  // it stays pending, where the test can see it.
  HWND bystander = nullptr;
  const OwnedKernelHandle painted(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  const OwnedKernelHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  std::thread other([&] {
    bystander = CreateWindowExW(0, L"STATIC", L"bystander", WS_POPUP | WS_VISIBLE, 600, 600, 200,
                                100, nullptr, nullptr, nullptr, nullptr);
    UpdateWindow(bystander);
    SetEvent(painted.Get());
    WaitForSingleObject(done.Get(), INFINITE);
    DestroyWindow(bystander);
  });
  WaitForSingleObject(painted.Get(), INFINITE);
  const auto pending = [&] { return GetUpdateRect(bystander, nullptr, FALSE) != FALSE; };
  EXPECT_FALSE(pending());

  WindowSpy spy;
  GameThread game(SteppedTable(11), [&](table::TableWindow& t) { return spy.Attach(t.Handle()); });
  ASSERT_NE(game.Table(), nullptr) << game.Error();
  const HWND window = game.Table()->Handle();
  // Painted and at rest before the program comes.
  ASSERT_TRUE(WaitUntil([&] { return !GetUpdateRect(window, nullptr, FALSE); }, kTimeout));
  spy.Clear();
  TApplication application;
  auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread());
  ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, window); }, kTimeout));
  EXPECT_TRUE(spy.Received(WM_PAINT)) << "the game was not repainted at the attachment";
  EXPECT_FALSE(pending()) << "another program's window was repainted";
  CloseForm(*form);
  // The control: what the desktop's repaint would have done.
  RedrawWindow(nullptr, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
  EXPECT_TRUE(pending());
  SetEvent(done.Get());
  other.join();
}

TEST(Attachment, TheStripGivesTheFocusBackToTheGame) {
  AttachedGame attached;
  ASSERT_TRUE(attached.Start()) << attached.game.Error();
  const HWND window = attached.window;
  const HWND strip = attached.strip;
  WindowSpy strip_spy;
  const std::shared_ptr<void> hook = strip_spy.Attach(strip);
  // As a dialog-based game hands the focus to a child of its window.
  SetFocus(strip);
  EXPECT_TRUE(strip_spy.Received(WM_SETFOCUS)) << "the control: the strip was given the focus";
  EXPECT_NE(GetFocus(), strip);
  EXPECT_TRUE(WaitUntil([&] { return GetFocus() == window; }, kTimeout))
      << "the game does not have the focus back";
}

TEST(MessageLoop, WhatWasPostedBeforeTheEndIsDispatchedBeforeTheLoopEnds) {
  constexpr UINT kMessage = WM_APP + 5;
  CountingWindow counter(CountingWindow::Kind::kMessageOnly, kMessage, 0);
  TApplication application;
  for (int i = 0; i < 3; ++i) PostMessageW(counter.Handle(), kMessage, 0, 0);
  application.Terminate();
  PostMessageW(counter.Handle(), kMessage, 0, 0);
  EXPECT_EQ(application.Run(), 0);
  EXPECT_EQ(counter.Count(), 4);
  EXPECT_TRUE(application.Terminated());
}

}  // namespace
}  // namespace vantrel::wine_test
