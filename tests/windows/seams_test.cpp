// The calls to Windows that the main form takes through a seam, checked with stand-ins under
// Wine: the DPI calls (everything the program does in the game window runs in the game window's
// awareness, and the thread's own awareness comes back on every path, errors included) and the
// registration of F2 (with MOD_NOREPEAT, so that a held key attaches once). Wine does not scale
// DPI-unaware windows, so whether the pixels are the game's own is argued from Windows'
// documented behaviour; what is checked here is that the switch surrounds the work, and, with a
// stand-in that resizes the window as a scaled display would show it to each awareness, that the
// table picture has the game's own size.
//
// Also here: what this Wine's own DPI calls do, and the display's LogPixels as the program sees
// it (the test command runs some tests again at 144, and this is its proof that it did).
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/windows/game_thread.h"
#include "tests/windows/test_folders.h"
#include "tests/windows/wine_harness.h"
#include "tools/vantrel-table/table_messages.h"
#include "win32/Main.h"
#include "win32/win32_capture_context.h"
#include "win32/win32_dpi.h"
#include "win32/win32_table_picture.h"

namespace vantrel::wine_test {
namespace {

// The form's folders for a test that reads and writes no files: empty ones of its own.
FormFolders NoFiles() {
  return FormFolders{FreshTestFolder("no-strip"), FreshTestFolder("pictures"), {}};
}

constexpr DWORD kTimeout = 10000;

DPI_AWARENESS_CONTEXT FakeContext(std::intptr_t value) {
  return reinterpret_cast<DPI_AWARENESS_CONTEXT>(value);
}
// The program's own awareness and the game window's, as the stand-in hands them out; neither
// ever reaches Windows.
const DPI_AWARENESS_CONTEXT kProgram = FakeContext(0x5001);
const DPI_AWARENESS_CONTEXT kGame = FakeContext(0x5002);

// The DPI calls of a Windows on which the game window (and every window inside it) has an
// awareness of its own, the thread's awareness being a value the stand-in keeps.
class FakeDpi : public DpiCalls {
 public:
  explicit FakeDpi(HWND game = nullptr) : game(game) {}

  DPI_AWARENESS_CONTEXT WindowContext(HWND window) const override {
    if (missing || window == nullptr || !IsWindow(window)) return nullptr;
    return window == game || IsChild(game, window) ? kGame : kProgram;
  }
  DPI_AWARENESS_CONTEXT SetThreadContext(DPI_AWARENESS_CONTEXT context) const override {
    if (missing || refuses) return nullptr;
    sets.push_back(context);
    const DPI_AWARENESS_CONTEXT old = current;
    current = context;
    return old;
  }

  HWND game;
  bool missing = false;  // a Windows before 10 version 1607
  bool refuses = false;  // the switch fails
  mutable DPI_AWARENESS_CONTEXT current = kProgram;
  mutable std::vector<DPI_AWARENESS_CONTEXT> sets;
};

// A 150 % display as it shows a DPI-unaware game's window: its own pixels, 1000 x 600, to a thread
// in the game's awareness, and 1500 x 900 physical pixels to the program's own. The stand-in
// makes the window that size whenever the thread's awareness changes, so a call made in the
// wrong awareness measures the wrong size, as on such a display.
class ScaledDisplay final : public FakeDpi {
 public:
  using FakeDpi::FakeDpi;
  DPI_AWARENESS_CONTEXT SetThreadContext(DPI_AWARENESS_CONTEXT context) const override {
    const DPI_AWARENESS_CONTEXT old = FakeDpi::SetThreadContext(context);
    Fit();
    return old;
  }
  void Fit() const {
    const bool own = current == kGame;
    SetWindowPos(game, nullptr, 0, 0, own ? 1000 : 1500, own ? 600 : 900,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
};

// Every switch went to one of the two awarenesses and the thread is back in its own. (Scopes
// nest: the attachment's holds the capture context's, which restores the game's.)
bool BackInOwn(const FakeDpi& dpi) {
  for (DPI_AWARENESS_CONTEXT c : dpi.sets) {
    if (c != kGame && c != kProgram) return false;
  }
  return dpi.current == kProgram;
}

UniqueWindow PlainWindow() {
  return UniqueWindow(CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100,
                                      nullptr, nullptr, nullptr, nullptr));
}

TEST(DpiScope, SwitchesToTheWindowsAwarenessAndBackOrLeavesTheThreadAlone) {
  UniqueWindow game = PlainWindow();
  ASSERT_TRUE(game);
  UniqueWindow gone = PlainWindow();
  const HWND gone_handle = gone.Get();
  gone.Reset();
  struct Case {
    const char* what;
    bool missing, refuses;
    HWND window;
    DPI_AWARENESS_CONTEXT inside;
    std::vector<DPI_AWARENESS_CONTEXT> sets;
  } cases[] = {
      {"the calls exist", false, false, game.Get(), kGame, {kGame, kProgram}},
      {"a Windows without the calls", true, false, game.Get(), kProgram, {}},
      {"a window that has gone", false, false, gone_handle, kProgram, {}},
      {"no window", false, false, nullptr, kProgram, {}},
      {"a switch that fails", false, true, game.Get(), kProgram, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FakeDpi dpi(game.Get());
    dpi.missing = c.missing;
    dpi.refuses = c.refuses;
    {
      const InWindowDpiAwareness scope(dpi, c.window);
      EXPECT_EQ(dpi.current, c.inside);
    }
    EXPECT_EQ(dpi.current, kProgram);
    EXPECT_EQ(dpi.sets, c.sets);
  }

  // Left by an exception, the scope still restores the thread's awareness.
  FakeDpi dpi(game.Get());
  try {
    const InWindowDpiAwareness scope(dpi, game.Get());
    ASSERT_EQ(dpi.current, kGame);
    throw std::runtime_error("a step failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(dpi.current, kProgram);
  EXPECT_TRUE(BackInOwn(dpi));
}

TEST(DpiScope, EveryCallOfTheCaptureContextRunsInTheGameWindowsAwareness) {
  UniqueWindow game = PlainWindow();
  ASSERT_TRUE(game);
  FakeDpi dpi(game.Get());
  Win32CaptureContext context(dpi);
  const Bitmap black(3, 3, kBlack);
  Colour read = kInvalidColour;
  int captured_width = 0;
  Rect whole{};
  int picture_width = 0;
  DPI_AWARENESS_CONTEXT inside = nullptr;
  struct Case {
    const char* what;
    std::function<void()> call;
  } cases[] = {
      {"opening: GetWindowDC", [&] { context.Open(game.Get()); }},
      {"GetWindowRect", [&] { context.TakeGameRect(); }},
      {"a stamp",
       [&] {
         context.Stamp(black, {10, 10});
       }},
      {"a pixel read", [&] { read = context.ReadPixel(11, 11); }},
      {"a region capture",
       [&] {
         captured_width = context.CaptureRegion(Rect{0, 0, 40, 20}).Width();
       }},
      {"the window's size of the moment", [&] { whole = context.WholeWindow(); }},
      {"the table picture: its size, then its capture",
       [&] { picture_width = ReadTablePicture(context).Width(); }},
      {"the scope the program's other work in the window runs in",
       [&] {
         const InWindowDpiAwareness in_game = context.InGameAwareness();
         inside = dpi.current;
       }},
      {"the release: ReleaseDC", [&] { context.ReleaseCaptureContext(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dpi.sets.clear();
    c.call();
    // Each call on the window went in and came out again: game, program, game, program...
    ASSERT_FALSE(dpi.sets.empty());
    ASSERT_EQ(dpi.sets.size() % 2, 0u);
    for (std::size_t i = 0; i < dpi.sets.size(); ++i) {
      EXPECT_EQ(dpi.sets[i], i % 2 == 0 ? kGame : kProgram) << "switch " << i;
    }
    EXPECT_EQ(dpi.current, kProgram);
  }
  // The work was done inside.
  EXPECT_EQ(context.Width(), 200);
  EXPECT_EQ(read, kBlack);
  EXPECT_EQ(captured_width, 40);
  EXPECT_EQ(whole, (Rect{0, 0, 200, 100}));
  EXPECT_EQ(picture_width, 200);
  EXPECT_EQ(inside, kGame);

  // Errors: the window goes while the context is open. Its awareness was taken at opening; the
  // calls fail as before and the thread's own awareness comes back after each.
  context.Open(game.Get());
  const HWND gone = game.Get();
  game.Reset();
  dpi.sets.clear();
  EXPECT_NE(context.ReadPixel(11, 11), kBlack);
  EXPECT_EQ(dpi.current, kProgram);
  context.Stamp(black, {10, 10});
  context.CaptureRegion(Rect{0, 0, 40, 20});
  context.ReleaseCaptureContext();
  EXPECT_FALSE(dpi.sets.empty());
  EXPECT_TRUE(BackInOwn(dpi));
  // A window that has gone before it is opened gives no awareness: nothing switches.
  dpi.sets.clear();
  context.Open(gone);
  EXPECT_EQ(context.ReadPixel(11, 11), kInvalidColour);
  context.ReleaseCaptureContext();
  EXPECT_TRUE(dpi.sets.empty());
}

TEST(DpiScope, TheTablePictureHasTheGamesOwnSizeOnAScaledDisplay) {
  UniqueWindow game = PlainWindow();
  ASSERT_TRUE(game);
  ScaledDisplay display(game.Get());
  display.Fit();
  Win32CaptureContext context(display);
  context.Open(game.Get());
  context.TakeGameRect();
  // The control: the stand-in does show the window stretched to the program's awareness.
  RECT seen{};
  GetWindowRect(game.Get(), &seen);
  ASSERT_EQ(seen.right - seen.left, 1500) << "the display is not scaled";
  EXPECT_EQ(context.Width(), 1000);
  // Measured in the program's awareness, the picture would be 1500 x 900 around a capture of
  // 1000 x 600: a third of it beyond the game's pixels.
  const Bitmap picture = ReadTablePicture(context);
  EXPECT_EQ(picture.Width(), 1000) << "measured outside the game's awareness";
  EXPECT_EQ(picture.Height(), 600);
  context.ReleaseCaptureContext();
  EXPECT_EQ(display.current, kProgram);
}

// Records, for each message sent to an overlay window on this thread, the thread's awareness as
// the stand-in keeps it.
class OverlayMessages {
 public:
  explicit OverlayMessages(const FakeDpi& dpi) : dpi_(dpi) {
    recorder_ = this;
    hook_ = SetWindowsHookExW(WH_CALLWNDPROC, &Hook, nullptr, GetCurrentThreadId());
  }
  OverlayMessages(const OverlayMessages&) = delete;
  OverlayMessages& operator=(const OverlayMessages&) = delete;
  ~OverlayMessages() {
    if (hook_ != nullptr) UnhookWindowsHookEx(hook_);
    recorder_ = nullptr;
  }
  bool Hooked() const { return hook_ != nullptr; }

  struct Seen {
    UINT message;
    DPI_AWARENESS_CONTEXT context;
  };
  std::vector<Seen> seen;

 private:
  static LRESULT CALLBACK Hook(int code, WPARAM wparam, LPARAM lparam) {
    if (code == HC_ACTION && recorder_ != nullptr) {
      const auto* m = reinterpret_cast<const CWPSTRUCT*>(lparam);
      wchar_t name[32] = {};
      GetClassNameW(m->hwnd, name, 32);
      if (std::wstring(name) == TfrmInsertType::kWindowClass) {
        recorder_->seen.push_back({m->message, recorder_->dpi_.current});
      }
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
  }

  // The hook procedure has no argument of ours: the one recorder of the test is found here.
  static inline OverlayMessages* recorder_ = nullptr;
  const FakeDpi& dpi_;
  HHOOK hook_ = nullptr;
};

// The messages by which a window is made, placed, sized, shown and hidden.
bool MakesOrPlaces(UINT message) {
  switch (message) {
    case WM_NCCREATE:
    case WM_CREATE:
    case WM_WINDOWPOSCHANGING:
    case WM_WINDOWPOSCHANGED:
    case WM_MOVE:
    case WM_SIZE:
    case WM_SHOWWINDOW:
      return true;
    default:
      return false;
  }
}

TEST(DpiScope, TheFormAttachesPlacesStampsAndTracksInTheGamesAwarenessOnly) {
  GameThread game(SteppedTable(11));
  ASSERT_NE(game.Table(), nullptr) << game.Error();
  const HWND window = game.Table()->Handle();
  FakeDpi dpi(window);
  OverlayMessages messages(dpi);
  ASSERT_TRUE(messages.Hooked());
  TApplication application;
  ShellCalls calls;
  calls.dpi = &dpi;
  auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread(calls));
  ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, window); }, kTimeout))
      << "not attached and at rest";
  EXPECT_EQ(form->Capture().Width(), 1000);

  // The overlay was made, placed, sized and shown in the game's awareness, and only there.
  int made = 0, placed = 0;
  for (const auto& m : messages.seen) {
    if (!MakesOrPlaces(m.message)) continue;
    SCOPED_TRACE(m.message);
    EXPECT_EQ(m.context, kGame);
    made += m.message == WM_NCCREATE;
    placed += m.message == WM_WINDOWPOSCHANGED;
  }
  EXPECT_EQ(made, 1);
  EXPECT_GE(placed, 2);  // placed, sized and shown
  EXPECT_EQ(dpi.current, kProgram);
  EXPECT_TRUE(BackInOwn(dpi));

  // The watch reads and stamps, the tracker reads regions: all inside, all restored.
  const std::size_t before = dpi.sets.size();
  const std::uint64_t steps = form->Overlay()->CardSteps();
  const Point logo = form->Overlay()->Core()->Probes().LogoProbe;
  PaintOver(window, logo.x - 8, logo.y - 8, 17, 17);
  ASSERT_TRUE(
      WaitUntil([&] { return form->Overlay()->CardSteps() > steps && OverlayIdle(*form, window); },
                kTimeout));
  EXPECT_GT(dpi.sets.size(), before + 4) << "a read, a stamp and a step's captures";
  EXPECT_EQ(dpi.current, kProgram);
  EXPECT_TRUE(BackInOwn(dpi));

  // The game's caption goes: the poll detaches, hiding the overlay inside the game's awareness,
  // and the close releases; the thread's awareness is the program's all along.
  const HWND overlay = form->Overlay()->Handle();
  PostMessageW(window, table::kHideCaptionMessage, 1, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay); }, kTimeout));
  for (const auto& m : messages.seen) {
    if (MakesOrPlaces(m.message)) {
      EXPECT_EQ(m.context, kGame);
    }
  }
  bool can_close = true;
  form->FormCloseQuery(can_close);
  form.reset();
  EXPECT_EQ(dpi.current, kProgram);
  EXPECT_TRUE(BackInOwn(dpi));
}

TEST(DpiScope, TheTrayAndTheMainFormAreMadeInTheProgramsOwnAwareness) {
  // No game: nothing is ever switched.
  FakeDpi dpi;
  TApplication application;
  ShellCalls calls;
  calls.dpi = &dpi;
  TfrmMain form(application, NoFiles(), OneThread(calls));
  ASSERT_NE(form.GetTrayIcon().Handle(), nullptr);
  EXPECT_TRUE(HoldsFor([&] { return !form.IsAttached() && dpi.sets.empty(); }, 500))
      << "switched with no game window";
  // With a game, the same form switches (the positive control of the line above).
  GameThread game(SteppedTable(11));
  ASSERT_NE(game.Table(), nullptr) << game.Error();
  dpi.game = game.Table()->Handle();
  ASSERT_TRUE(WaitUntil([&] { return form.IsAttached(); }, kTimeout));
  EXPECT_FALSE(dpi.sets.empty());
  bool can_close = true;
  form.FormCloseQuery(can_close);
}

TEST(SystemDpi, ThisWindowsCallsRoundTripOrAreMissing) {
  const SystemDpiCalls dpi;
  UniqueWindow window = PlainWindow();
  ASSERT_TRUE(window);
  if (!dpi.Available()) {
    // The program then runs as a DPI-unaware one and the scope does nothing.
    EXPECT_EQ(dpi.WindowContext(window.Get()), nullptr);
    GTEST_SKIP() << "this Windows has no per-window DPI calls";
  }
  // The thread's awareness, read with calls the program itself never needs.
  const HMODULE user32 = GetModuleHandleW(L"user32.dll");
  using ThreadContext = DPI_AWARENESS_CONTEXT(WINAPI*)();
  using Awareness = int(WINAPI*)(DPI_AWARENESS_CONTEXT);
  const auto thread_context = reinterpret_cast<ThreadContext>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetThreadDpiAwarenessContext")));
  const auto awareness = reinterpret_cast<Awareness>(
      reinterpret_cast<void*>(GetProcAddress(user32, "GetAwarenessFromDpiAwarenessContext")));
  ASSERT_NE(thread_context, nullptr);
  ASSERT_NE(awareness, nullptr);

  const int before = awareness(thread_context());
  const DPI_AWARENESS_CONTEXT own = dpi.WindowContext(window.Get());
  ASSERT_NE(own, nullptr);
  std::printf("this Windows: thread awareness %d, a window of this thread %d\n", before,
              awareness(own));
  // Into the unaware context a DPI-unaware game's window has, and back.
  {
    UniqueWindow unaware;
    {
      const DPI_AWARENESS_CONTEXT old = dpi.SetThreadContext(DPI_AWARENESS_CONTEXT_UNAWARE);
      ASSERT_NE(old, nullptr);
      unaware.Reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    nullptr, nullptr));
      dpi.SetThreadContext(old);
    }
    ASSERT_TRUE(unaware);
    EXPECT_EQ(awareness(dpi.WindowContext(unaware.Get())), 0) << "an unaware window";
    const InWindowDpiAwareness scope(dpi, unaware.Get());
    EXPECT_EQ(awareness(thread_context()), 0);
  }
  EXPECT_EQ(awareness(thread_context()), before);
  EXPECT_EQ(dpi.WindowContext(nullptr), nullptr);
}

TEST(SystemDpi, TheDisplaysLogPixelsAreTheOnesTheTestCommandAskedFor) {
  // VANTREL_LOG_PIXELS is set where the test command runs tests at another LogPixels: without
  // this check those tests could pass at 96 without anyone noticing.
  const char* wanted = std::getenv("VANTREL_LOG_PIXELS");
  const int expected = wanted != nullptr ? std::atoi(wanted) : 96;
  const HDC screen = GetDC(nullptr);
  ASSERT_NE(screen, nullptr);
  const int dpi_x = GetDeviceCaps(screen, LOGPIXELSX);
  const int dpi_y = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(dpi_x, expected);
  EXPECT_EQ(dpi_y, expected);
}

// F2 is registered through the seam with no modifier key and MOD_NOREPEAT.
TEST(HotKeySeam, F2IsRegisteredWithoutRepeat) {
  struct Registration {
    HWND window;
    int id;
    UINT modifiers, key;
  };
  std::vector<Registration> registered;
  TApplication application;
  ShellCalls calls;
  calls.register_hotkey = [&](HWND window, int id, UINT modifiers, UINT key) {
    registered.push_back({window, id, modifiers, key});
    return RegisterHotKey(window, id, modifiers, key);
  };
  TfrmMain form(application, NoFiles(), OneThread(calls));
  ASSERT_EQ(registered.size(), 1u);
  EXPECT_EQ(registered[0].window, form.Handle());
  EXPECT_EQ(registered[0].id, form.GetHotKeyId());
  EXPECT_EQ(registered[0].modifiers, static_cast<UINT>(MOD_NOREPEAT));
  EXPECT_EQ(registered[0].key, static_cast<UINT>(VK_F2));
  // The real registration took the key: nobody else can have it while the form holds it.
  EXPECT_FALSE(RegisterHotKey(nullptr, 0x3FFF, 0, VK_F2));
  bool can_close = true;
  form.FormCloseQuery(can_close);
  EXPECT_TRUE(RegisterHotKey(nullptr, 0x3FFF, 0, VK_F2)) << "the control: F2 is free now";
  UnregisterHotKey(nullptr, 0x3FFF);
}

}  // namespace
}  // namespace vantrel::wine_test
