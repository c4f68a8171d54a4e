// Vantrel.exe and the stand-in game vantrel-table.exe as two separate programs under Wine: the
// test starts both and looks at them only from outside, as any other program could (window
// search, child windows, rectangles, pixels through the game window's device context, posted
// messages, key presses through SendInput). Wine never draws a child window that lives in
// another process's window, so what the overlay shows is checked by the in-process test; here:
// attachment, placement, the stamped logo and its watch, detachment, F2, every way out; and the
// stand-in game's own command line, the card art it paints among it.
//
// Every wait ends at a deadline that fails the test; a child still running at the end is killed
// and fails the test.
#include <gtest/gtest.h>
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "tests/windows/counting_window.h"
#include "tests/windows/two_programs.h"
#include "tools/sim_replay/read_back.h"
#include "tracking/table_geometry.h"
#include "win32/Main.h"
#include "win32/win32_game_caption.h"
#include "win32/win32_handles.h"
#include "win32/win32_icon.h"
#include "win32/win32_tray_icon.h"

namespace vantrel::wine_test {
namespace {

using CrossProcess = TwoPrograms;

TEST_F(CrossProcess, AttachesPlacesTheOverlayAndWatchesTheStampedLogo) {
  // The program first, the game after it: attachment follows the window's appearance.
  ASSERT_TRUE(StartVantrel());
  EXPECT_FALSE(IsWindowVisible(MainWindow())) << "the main form is never shown";
  EXPECT_EQ(WindowCaption(MainWindow()), L"frmMain");
  HWND game = StartTable();
  ASSERT_NE(game, nullptr);

  HWND overlay = WaitForOverlay(game, kReactTimeout);
  ASSERT_NE(overlay, nullptr) << "no overlay within a few poll periods";
  Mark(overlay);
  EXPECT_EQ(WindowCaption(overlay), L"frmInsert");
  EXPECT_EQ(GetParent(overlay), game);
  EXPECT_NE(GetWindowLongW(overlay, GWL_STYLE) & WS_CHILD, 0);
  const RECT placed = RectInParentClient(overlay);
  RECT outer{};
  GetWindowRect(game, &outer);
  EXPECT_EQ(placed.left, 0);
  EXPECT_EQ(placed.top, 62);
  EXPECT_EQ(placed.right - placed.left, outer.right - outer.left);  // W, frame included
  EXPECT_EQ(outer.right - outer.left, 1000);
  EXPECT_EQ(placed.bottom - placed.top, 137);

  ASSERT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout))
      << "the logo's centre at LogoProbe is not black";
  // The logo lies at LogoPos: the pixels left of and above its 17 x 17 square are the game's
  // (once the game's first frame has reached the pixels another process reads).
  const ProbePoints logo = UnfoundProbes(game);
  EXPECT_TRUE(
      WaitUntil([&] { return WindowPixel(game, logo.LogoPos.x - 1, logo.LogoProbe.y) != kBlack; },
                kReactTimeout));

  // Something paints over the logo: the watch stamps it again.
  PaintOverLogo(game);
  ASSERT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout)) << "no restamp";

  // The game repaints its whole client area (a new frame): once that paint is done the logo
  // is gone, so black at LogoProbe afterwards is a fresh stamp.
  const LRESULT paints = AskWindow(game, table::kPaintCountMessage, 0, 0);
  AskWindow(game, table::kStepMessage, 0, 0);
  EXPECT_EQ(AskWindow(game, table::kFrameIndexMessage, 0, 0), 1);
  ASSERT_TRUE(WaitUntil([&] { return AskWindow(game, table::kPaintCountMessage, 0, 0) > paints; },
                        kReactTimeout));
  ASSERT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout))
      << "no restamp after the game repainted";
  // The same overlay all along.
  EXPECT_TRUE(Marked(OverlayIn(game)));
}

TEST_F(CrossProcess, DetachesWhenTheGameIsGoneAndAttachesAFreshOverlayWhenItReturns) {
  HWND game = StartTable();
  ASSERT_NE(game, nullptr);
  ShowWindow(game, SW_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(game) != FALSE; }, kReactTimeout));
  ASSERT_TRUE(StartVantrel());  // the game already runs: attached at the first poll
  HWND first = WaitForOverlay(game);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(IsIconic(game)) << "the game was not restored to its normal size";
  Mark(first);

  // No window is captioned exactly "斗地主" any more: the overlay is hidden ...
  PostMessageW(game, table::kHideCaptionMessage, 1, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(first); }, kReactTimeout))
      << "the overlay stayed visible";
  // ... and its watch has stopped: a logo painted over stays painted over.
  PaintOverLogo(game);
  EXPECT_TRUE(HoldsFor([&] { return !LogoIntact(game); }, kQuietPeriod))
      << "the watch still stamps after detachment";
  EXPECT_TRUE(Marked(first)) << "the hidden overlay stays until the next attachment";

  // The game is back: the hidden overlay is destroyed and a fresh one shown and stamped.
  PostMessageW(game, table::kHideCaptionMessage, 0, 0);
  HWND second = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] {
        second = OverlayIn(game);
        return second != nullptr && !Marked(second) && IsWindowVisible(second);
      },
      kReactTimeout));
  EXPECT_FALSE(Marked(first));
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout));

  // The game closes for good and starts again: the program survives and attaches anew.
  PostMessageW(game, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tables_[0]->WaitForExit(kReactTimeout));
  ASSERT_TRUE(HoldsFor([&] { return vantrel_->Running(); }, kQuietPeriod))
      << "Vantrel.exe ended when the game closed";
  HWND again = StartTable(L"", 20, 20);
  ASSERT_NE(again, nullptr);
  EXPECT_NE(WaitForOverlay(again, kReactTimeout), nullptr);
}

TEST_F(CrossProcess, FindsOnlyTheExactCaption) {
  // The game first, attached: the program polls.
  HWND overlay = nullptr;
  HWND game = StartAttached(overlay);
  ASSERT_NE(game, nullptr);
  // Each caption differs from "斗地主" by a character more or less.
  const wchar_t* const captions[] = {L"\u6597\u5730", L"\u6597\u5730\u4E3B ",
                                     L" \u6597\u5730\u4E3B", L"\u6597\u5730\u4E3B\u4E3B"};
  std::vector<HWND> windows;
  int y = 40;
  for (const wchar_t* caption : captions) {
    windows.push_back(StartTable(std::wstring(L"--caption \"") + caption + L"\"", 0, y));
    ASSERT_NE(windows.back(), nullptr);
    ASSERT_EQ(WindowCaption(windows.back()), caption);
    y += 40;
  }
  // The game's caption goes. The detachment is the proof that a poll has run with only the
  // near misses left: one that took any of them for the game would have stayed attached.
  PostMessageW(game, table::kHideCaptionMessage, 1, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay); }, kReactTimeout))
      << "not detached: a near miss was taken for the game";
  EXPECT_TRUE(HoldsFor(
      [&] {
        for (HWND w : windows) {
          if (OverlayIn(w) != nullptr) return false;
        }
        return true;
      },
      kQuietPeriod))
      << "attached to a wrong caption";
}

TEST_F(CrossProcess, F2TakesTheWindowUnderThePointer) {
  HWND first = nullptr;
  HWND game = StartAttached(first);
  ASSERT_NE(game, nullptr);
  // Another window, in front of the game's lower part.
  HWND other = StartTable(L"--caption other", 200, 500);
  ASSERT_NE(other, nullptr);
  RECT r{};
  GetWindowRect(other, &r);
  const POINT inside{r.left + 300, r.top + 300};
  ASSERT_TRUE(MovePointer(inside.x, inside.y));
  ASSERT_EQ(GetAncestor(WindowFromPoint(inside), GA_ROOT), other);

  // With Shift, Ctrl or Alt held F2 is not the hotkey.
  PressKeys({VK_SHIFT, VK_F2});
  PressKeys({VK_CONTROL, VK_F2});
  PressKeys({VK_MENU, VK_F2});
  EXPECT_TRUE(HoldsFor([&] { return OverlayIn(other) == nullptr && Marked(OverlayIn(game)); },
                       kQuietPeriod));

  PressKeys({VK_F2});
  HWND moved = WaitForOverlay(other, kReactTimeout);
  ASSERT_NE(moved, nullptr) << "F2 did not attach to the window under the pointer";
  EXPECT_FALSE(Marked(first)) << "the old overlay was not destroyed";
  Mark(moved);
  // A window captioned "斗地主" exists, so the attachment made with F2 stays.
  EXPECT_TRUE(HoldsFor([&] { return IsWindowVisible(moved); }, kQuietPeriod));

  // F2 over the overlay itself changes nothing.
  RECT o{};
  GetWindowRect(moved, &o);
  ASSERT_TRUE(MovePointer(o.left + 400, o.top + 60));
  ASSERT_EQ(WindowFromPoint(POINT{o.left + 400, o.top + 60}), moved);
  PressKeys({VK_F2});
  EXPECT_TRUE(
      HoldsFor([&] { return Marked(OverlayIn(other)) && IsWindowVisible(moved); }, kQuietPeriod))
      << "the overlay was made anew";

  // F2 back over the game (above the other window) re-attaches there.
  RECT g{};
  GetWindowRect(game, &g);
  ASSERT_TRUE(MovePointer(g.left + 500, g.top + 300));
  PressKeys({VK_F2});
  EXPECT_NE(WaitForOverlay(game, kReactTimeout), nullptr);
  EXPECT_TRUE(WaitUntil([&] { return !Marked(moved); }, kReactTimeout));
}

TEST_F(CrossProcess, APlainF2DoesNotReachTheProgramWithTheFocus) {
  ASSERT_TRUE(StartVantrel());
  CountingWindow focused(CountingWindow::Kind::kFocused, WM_KEYDOWN, VK_F2);
  ASSERT_TRUE(WaitUntil([&] { return GetFocus() == focused.Handle(); }, kReactTimeout));
  // F2 with Ctrl is not the hotkey and reaches the focused window ...
  PressKeys({VK_CONTROL, VK_F2});
  ASSERT_TRUE(WaitUntil([&] { return focused.Count() == 1; }, kReactTimeout))
      << "key presses do not reach the focused window at all";
  // ... a plain F2 is the program's.
  PressKeys({VK_F2});
  EXPECT_TRUE(HoldsFor([&] { return focused.Count() == 1; }, kQuietPeriod));
}

TEST_F(CrossProcess, TheTrayMenuOpensAtThePointerAndItsExitEndsTheProgram) {
  ASSERT_TRUE(StartVantrel());
  // The left button opens the menu (the right one does too).
  HWND menu = OpenTrayMenu(600, 500);
  ASSERT_NE(menu, nullptr) << "no menu opened";
  RECT m{};
  GetWindowRect(menu, &m);
  EXPECT_EQ(m.left, 600);
  EXPECT_EQ(m.top, 500);
  ChooseTrayExit(menu);
  ExpectCleanExit();
}

// An icon's width in pixels, from its colour bitmap.
int IconWidth(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return 0;
  BITMAP bitmap{};
  GetObjectW(info.hbmColor != nullptr ? info.hbmColor : info.hbmMask, sizeof bitmap, &bitmap);
  if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
  if (info.hbmMask != nullptr) DeleteObject(info.hbmMask);
  return bitmap.bmWidth;
}

// Vantrel.exe's icon resource, as the tray loads it, is the image for the notification area's
// size, and the file carries both sizes; a program without the resource takes the carried file's.
TEST(TrayIcon, TheIconIsLoadedAtTheNotificationAreasSize) {
  const int small = GetSystemMetrics(SM_CXSMICON);
  const HMODULE exe = LoadLibraryExW(VantrelExe().c_str(), nullptr,
                                     LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
  ASSERT_NE(exe, nullptr);
  const UniqueIcon loaded(LoadNotificationIcon(exe, kProgramIconResource));
  FreeLibrary(exe);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(IconWidth(loaded.Get()), small);
  for (const int side : {16, 32}) {
    const UniqueIcon image(IconFromIcoFile(TrayIconFile(), side));
    ASSERT_TRUE(image) << side;
    EXPECT_EQ(IconWidth(image.Get()), side);
  }
  // The control: without the resource there is nothing to load.
  EXPECT_EQ(LoadNotificationIcon(GetModuleHandleW(nullptr), kProgramIconResource), nullptr);
}

// Among windows captioned "斗地主", seen from outside: a hidden one is neither shown nor given the
// strip, a small dialog owned by the stand-in's window and in front of it when the program starts
// gets none, the stand-in does; closing the attached stand-in while a second one runs moves the
// strip to the second within 2 s (twenty polls).
TEST_F(CrossProcess, TheStripGoesToTheVisibleGameAloneAndToTheSecondOnceTheFirstCloses) {
  HWND first = StartTable();
  ASSERT_NE(first, nullptr);
  const UniqueWindow hidden(CreateWindowExW(0, L"STATIC", kGame, WS_OVERLAPPEDWINDOW, 50, 50, 300,
                                            200, nullptr, nullptr, nullptr, nullptr));
  UniqueWindow dialog(CreateWindowExW(0, L"STATIC", kGame, WS_POPUP | WS_CAPTION | WS_VISIBLE, 300,
                                      300, 240, 100, first, nullptr, nullptr, nullptr));
  ASSERT_TRUE(hidden && dialog);
  ASSERT_TRUE(StartVantrel());
  ASSERT_NE(WaitForOverlay(first), nullptr) << "the stand-in has no strip";
  const auto others_left_alone = [&] {
    return !IsWindowVisible(hidden.Get()) && OverlayIn(hidden.Get()) == nullptr &&
           OverlayIn(dialog.Get()) == nullptr;
  };
  EXPECT_TRUE(HoldsFor(others_left_alone, kQuietPeriod));

  HWND second = StartTable(L"", 200, 200);
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(HoldsFor([&] { return OverlayIn(second) == nullptr; }, kQuietPeriod / 2))
      << "the strip left the first while it was there";
  // The game's dialog goes with it (of another program's, it would stay here, ownerless).
  dialog.Reset();
  PostMessageW(first, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tables_[0]->WaitForExit(kReactTimeout));
  EXPECT_NE(WaitForOverlay(second, 2000), nullptr) << "the strip did not follow within 2 s";
  EXPECT_FALSE(IsWindowVisible(hidden.Get()));
  EXPECT_EQ(OverlayIn(hidden.Get()), nullptr);
  PostMessageW(TrayWindow(), WM_COMMAND, MAKEWPARAM(TfrmMain::kExitCommand, 0), 0);
  ExpectCleanExit();
}

// Every way out, each from an attached program: the program ends by itself with its release
// (hotkey's atom gone), its overlay goes, its tray icon goes with it, and the game runs on.
TEST_F(CrossProcess, EveryWayOutEndsTheProgramWithItsRelease) {
  HWND game = StartTable();
  ASSERT_NE(game, nullptr);
  struct Case {
    const char* what;
    std::function<void(HWND overlay)> end;
  } cases[] = {
      {"the tray menu's command \"\u9000\u51FA\"",
       [&](HWND) {
         PostMessageW(TrayWindow(), WM_COMMAND, MAKEWPARAM(TfrmMain::kExitCommand, 0), 0);
       }},
      {"WM_CLOSE to the main window", [&](HWND) { PostMessageW(MainWindow(), WM_CLOSE, 0, 0); }},
      {"WM_CLOSE to the tray's window", [&](HWND) { PostMessageW(TrayWindow(), WM_CLOSE, 0, 0); }},
      {"the exit button",
       [&](HWND overlay) {
         // A click beside the button (it starts at column 842 for W = 1000), handled before
         // the call returns, ends nothing ...
         ASSERT_EQ(AskWindow(overlay, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(830, 120)), 0);
         ASSERT_EQ(AskWindow(overlay, WM_LBUTTONUP, 0, MAKELPARAM(830, 120)), 0);
         ASSERT_TRUE(HoldsFor([&] { return VantrelAlive(); }, kQuietPeriod / 2));
         // ... a click on it does.
         PostMessageW(overlay, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(850, 120));
         PostMessageW(overlay, WM_LBUTTONUP, 0, MAKELPARAM(850, 120));
       }},
      {"Windows ending the session",
       [&](HWND overlay) {
         EXPECT_EQ(AskWindow(MainWindow(), WM_QUERYENDSESSION), TRUE);
         // Nothing is released yet: the end may still be cancelled.
         EXPECT_NE(GlobalFindAtomW(L"UserDefineHotKey"), 0);
         EXPECT_TRUE(Marked(overlay));
         AskWindow(MainWindow(), WM_ENDSESSION, TRUE);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(StartVantrel());
    HWND overlay = nullptr;
    ASSERT_TRUE(WaitUntil(
        [&] {
          overlay = OverlayIn(game);
          return overlay != nullptr && !Marked(overlay) && IsWindowVisible(overlay);
        },
        kStartTimeout));
    Mark(overlay);
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof(icon);
    icon.hWnd = TrayWindow();
    icon.uID = TCoolTrayIcon::kIconId;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &icon)) << "the control: the icon is there";
    c.end(overlay);
    ExpectCleanExit();
    EXPECT_FALSE(Marked(overlay));
    EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &icon)) << "an icon remains";
    EXPECT_TRUE(tables_[0]->Running()) << "the game went down with the program";
  }
}

TEST_F(CrossProcess, ACancelledShutdownLeavesTheProgramAttachedWithF2Working) {
  HWND overlay = nullptr;
  HWND game = StartAttached(overlay);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(AskWindow(MainWindow(), WM_QUERYENDSESSION), TRUE);
  // Another program refused, the user cancelled.
  AskWindow(MainWindow(), WM_ENDSESSION, FALSE);
  EXPECT_TRUE(VantrelAlive());
  EXPECT_NE(GlobalFindAtomW(L"UserDefineHotKey"), 0);
  EXPECT_TRUE(Marked(overlay) && IsWindowVisible(overlay));
  PaintOverLogo(game);
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout)) << "no restamp";
  RECT g{};
  GetWindowRect(game, &g);
  ASSERT_TRUE(MovePointer(g.left + 500, g.top + 400));
  PressKeys({VK_F2});
  EXPECT_TRUE(WaitUntil(
      [&] {
        const HWND now = OverlayIn(game);
        return now != nullptr && !Marked(now) && IsWindowVisible(now);
      },
      kReactTimeout))
      << "F2 is dead after the cancelled shutdown";
}

// A second Vantrel.exe beside a running one ends at once, and the first keeps its one icon,
// its overlay and its watch.
TEST_F(CrossProcess, ASecondStartEndsAtOnceAndTheFirstKeepsItsIconAndOverlay) {
  HWND overlay = nullptr;
  HWND game = StartAttached(overlay);
  ASSERT_NE(game, nullptr);
  const DWORD first = vantrel_->Id();
  ChildProcess second;
  ASSERT_TRUE(second.Start(VantrelExe(), L""));
  ASSERT_TRUE(second.WaitForExit(kReactTimeout)) << "the second start did not end within 5 s";
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_TRUE(VantrelAlive());
  EXPECT_EQ(vantrel_->Id(), first);
  // One tray window and one overlay in the session, the first's.
  int trays = 0;
  EnumWindows(
      [](HWND w, LPARAM count) {
        wchar_t name[32] = {};
        GetClassNameW(w, name, 32);
        if (lstrcmpW(name, L"TCoolTrayIcon") == 0) ++*reinterpret_cast<int*>(count);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&trays));
  EXPECT_EQ(trays, 1);
  NOTIFYICONDATAW icon{};
  icon.cbSize = sizeof(icon);
  icon.hWnd = TrayWindow();
  icon.uID = TCoolTrayIcon::kIconId;
  EXPECT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &icon)) << "the first's icon has gone";
  EXPECT_EQ(ChildWindows(game, L"TfrmInsertType").size(), 1u);
  EXPECT_TRUE(Marked(OverlayIn(game)) && IsWindowVisible(overlay));
  PaintOverLogo(game);
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout)) << "no restamp";
  // The control: once the first has ended, a start runs as any.
  PostMessageW(MainWindow(), WM_CLOSE, 0, 0);
  ExpectCleanExit();
  ASSERT_TRUE(StartVantrel());
  EXPECT_NE(WaitForOverlay(game, kReactTimeout), nullptr);
}

// A game built for the ANSI code page sets its caption from the GBK bytes of "斗地主", which this
// Wine (ANSI code page 1252) reads as other characters: only a search with the same bytes finds
// it, and Vantrel attaches to it.
TEST_F(CrossProcess, AttachesToAGameWhoseCaptionIsTheGbkBytesThroughTheAnsiCall) {
  HWND game = StartTable(L"--ansi-caption");
  ASSERT_NE(game, nullptr);
  EXPECT_NE(WindowCaption(game), kGame);
  EXPECT_EQ(FindWindowW(nullptr, kGame), nullptr) << "the wide caption would have found it";
  EXPECT_EQ(FindWindowA(nullptr, kGameCaptionGbk), game);
  ASSERT_TRUE(StartVantrel());
  const HWND overlay = WaitForOverlay(game, kReactTimeout);
  ASSERT_NE(overlay, nullptr) << "not attached within 5 s of the start-up";
  EXPECT_TRUE(WaitUntil([&] { return LogoIntact(game); }, kReactTimeout));
  // Its caption hidden and back (the stand-in sets it back through the ANSI call): detached and
  // attached again.
  Mark(overlay);
  PostMessageW(game, table::kHideCaptionMessage, 1, 0);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(overlay); }, kReactTimeout));
  PostMessageW(game, table::kHideCaptionMessage, 0, 0);
  EXPECT_TRUE(WaitUntil(
      [&] {
        const HWND now = OverlayIn(game);
        return now != nullptr && !Marked(now) && IsWindowVisible(now);
      },
      kReactTimeout));
}

TEST_F(CrossProcess, TheTeachingWindowOpensOverCornersOfAnotherArtAtTheDisplaysDpi) {
  // The second art, which the built-in strip cannot read, stepped to its first play.
  HWND game = StartTable(L"--art second");
  ASSERT_NE(game, nullptr);
  ASSERT_TRUE(StartVantrel());
  ASSERT_NE(WaitForOverlay(game, kReactTimeout), nullptr);
  const auto teaching_windows = [&] {
    return TopLevelWindows(vantrel_->Id(), TfrmTeach::kWindowClass);
  };
  // Asked before any corner has been collected, nothing opens.
  PostMessageW(MainWindow(), WM_COMMAND, TfrmMain::kTeachCommand, 0);
  ASSERT_TRUE(VantrelAlive());
  EXPECT_TRUE(teaching_windows().empty());
  for (int k = 0; k < 40; ++k) AskWindow(game, table::kStepMessage, 0, 0);
  // Chosen from the tray menu once the tracker has read the frames (asked again until then).
  std::vector<HWND> open;
  ASSERT_TRUE(WaitUntil(
      [&] {
        open = teaching_windows();
        if (open.empty()) PostMessageW(MainWindow(), WM_COMMAND, TfrmMain::kTeachCommand, 0);
        return open.size() == 1 && IsWindowVisible(open[0]);
      },
      kReactTimeout))
      << "no teaching window";
  EXPECT_EQ(WindowCaption(open[0]), L"\u5B66\u4E60\u724C\u9762");  // "学习牌面"
  for (const WPARAM which : {ICON_BIG, ICON_SMALL}) {
    EXPECT_NE(AskWindow(open[0], WM_GETICON, which, 0), 0) << "no icon of the program: " << which;
  }
  // Per-monitor aware with the program: it takes its size at the display's DPI, within the
  // screen's work area (the size is what tells: asked from this process, this Wine's
  // GetDpiForWindow gives another process's window 96 now and then, in a prefix just made).
  const char* log_pixels = std::getenv("VANTREL_LOG_PIXELS");
  const int dpi = log_pixels != nullptr ? std::atoi(log_pixels) : 96;
  RECT window{};
  RECT work{};
  GetWindowRect(open[0], &window);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_EQ(window.right - window.left,
            std::min<LONG>(MulDiv(TfrmTeach::kDesignWidth, dpi, 96), work.right - work.left));
  EXPECT_EQ(window.bottom - window.top,
            std::min<LONG>(MulDiv(TfrmTeach::kDesignHeight, dpi, 96), work.bottom - work.top));
  EXPECT_GE(window.left, work.left);
  EXPECT_GE(window.top, work.top);
  EXPECT_LE(window.right, work.right);
  EXPECT_LE(window.bottom, work.bottom);
  PostMessageW(open[0], WM_CLOSE, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return teaching_windows().empty(); }, kReactTimeout));
  EXPECT_TRUE(VantrelAlive());

  // Another game program draws its own cards: what the first one showed is not collected for it.
  PostMessageW(game, WM_CLOSE, 0, 0);
  ASSERT_TRUE(tables_[0]->WaitForExit(kReactTimeout));
  HWND other = StartTable(L"--art second", 20, 20);
  ASSERT_NE(other, nullptr);
  ASSERT_NE(WaitForOverlay(other, kReactTimeout), nullptr);
  PostMessageW(MainWindow(), WM_COMMAND, TfrmMain::kTeachCommand, 0);
  EXPECT_TRUE(HoldsFor([&] { return teaching_windows().empty(); }, kQuietPeriod))
      << "the first game's corners were kept for another program";
  EXPECT_TRUE(VantrelAlive());
}

TEST(StandInGame, PlaysItsDealsInRealTimeAndRejectsABadCommandLine) {
  ChildProcess table;
  ASSERT_TRUE(table.Start(TableExe(), L"--seed 3 --deals 1 --pace 20 --x 0 --y 0"));
  HWND window = nullptr;
  ASSERT_TRUE(WaitUntil(
      [&] {
        const auto found = TopLevelWindows(table.Id(), table::kTableWindowClass);
        window = found.empty() ? nullptr : found[0];
        return window != nullptr;
      },
      kStartTimeout));
  EXPECT_EQ(WindowCaption(window), kGame);
  RECT outer{};
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.right - outer.left, 1000);
  const LRESULT frames = AskWindow(window, table::kFrameCountMessage);
  ASSERT_GT(frames, 10);
  // Every frame is shown and painted, up to the cleared table after the deal.
  EXPECT_TRUE(
      WaitUntil([&] { return AskWindow(window, table::kFrameIndexMessage) == frames - 1; }, 60000));
  EXPECT_GE(AskWindow(window, table::kPaintCountMessage), 1);
  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(table.WaitForExit(kReactTimeout));
  EXPECT_EQ(table.ExitCode(), 0u);

  const wchar_t* const bad[] = {L"--deals",
                                L"--pace 5",
                                L"--seed x",
                                L"--frobnicate",
                                L"--art",
                                L"--art bogus",
                                L"--art Second",
                                L"--art \"\"",
                                L"--art Third",
                                L"--paint-for-frame",
                                L"--paint-for-frame 30",
                                L"--paint-for-frame 30,x",
                                L"--paint-for-frame ,4",
                                L"--paint-for-frame 30,4,1",
                                L"--paint-for-frame 300,4",
                                L"--taller-frame",
                                L"--taller-frame 101",
                                L"--caption other --ansi-caption"};
  for (const wchar_t* args : bad) {
    ChildProcess refused;
    ASSERT_TRUE(refused.Start(TableExe(), args));
    ASSERT_TRUE(refused.WaitForExit(kStartTimeout)) << "no exit for a bad command line";
    EXPECT_EQ(refused.ExitCode(), 2u) << "for " << testing::PrintToString(std::wstring(args));
  }
}

// Starts a stand-in game in step mode with `extra` options at the screen's corner and returns its
// window once it has painted its first frame, or none.
HWND StartSteppedTable(ChildProcess& table, const std::wstring& extra) {
  if (!table.Start(TableExe(), L"--seed 3 --deals 1 --step --x 0 --y 0 " + extra)) return nullptr;
  HWND window = nullptr;
  WaitUntil(
      [&] {
        const auto found = TopLevelWindows(table.Id(), table::kTableWindowClass);
        window = found.empty() ? nullptr : found[0];
        return window != nullptr && AskWindow(window, table::kPaintCountMessage) >= 1;
      },
      kStartTimeout);
  return window;
}

// Steps the game to its second frame, the dealt table, and waits until that is painted.
bool StepToTheDealtTable(HWND window) {
  const LRESULT paints = AskWindow(window, table::kPaintCountMessage);
  PostMessageW(window, table::kStepMessage, 0, 0);
  return WaitUntil(
      [&] {
        return AskWindow(window, table::kFrameIndexMessage) == 1 &&
               AskWindow(window, table::kPaintCountMessage) > paints;
      },
      kReactTimeout);
}

// With --paint-for-frame the table is painted for the frame it is told of: where that is the
// window's own, the deal probe lies on the middle bottom card's top outline; one row fewer, and
// the table lies one row lower in outer coordinates. A frame it cannot paint for is refused.
TEST(StandInGame, PaintsTheTableForTheFrameItIsToldOf) {
  ChildProcess plain;
  HWND window = StartSteppedTable(plain, L"");
  ASSERT_NE(window, nullptr);
  const POINT frame = ClientOrigin(window);
  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(plain.WaitForExit(kReactTimeout));

  const ProbePoints probes = ComputeProbePoints(1000);
  const int x = probes.DealProbe.x, y = probes.DealProbe.y;
  struct Case {
    const char* what;
    int top;
    bool on_outline;
  } cases[] = {{"the window's own frame", frame.y, true},
               {"a frame one row shorter", frame.y - 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChildProcess table;
    window = StartSteppedTable(
        table, L"--paint-for-frame " + std::to_wstring(c.top) + L"," + std::to_wstring(frame.x));
    ASSERT_NE(window, nullptr);
    // The dealt table: the bottom cards face down, their backs dark below the outline.
    ASSERT_TRUE(StepToTheDealtTable(window));
    EXPECT_EQ(WindowPixel(window, x, y) == kBlack, c.on_outline);
    EXPECT_EQ(WindowPixel(window, x, y + 1) == kBlack, true) << "the row below the probe";
    EXPECT_EQ(WindowPixel(window, x, y - 1) == kBlack, false) << "the row above the probe";
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(table.WaitForExit(kReactTimeout));
  }
  // A frame 5 columns wider puts the table further left than the search for it looks: refused
  // as a usage error.
  ChildProcess refused;
  ASSERT_TRUE(refused.Start(TableExe(), L"--paint-for-frame " + std::to_wstring(frame.y) + L"," +
                                            std::to_wstring(frame.x + 5)));
  ASSERT_TRUE(refused.WaitForExit(kStartTimeout)) << "no exit for a frame it cannot paint for";
  EXPECT_EQ(refused.ExitCode(), 2u);
}

// The own hand of the stand-in game's window, read with `bank` from the window's pixels.
std::vector<std::string> OwnHand(HWND window, const TemplateBank& bank) {
  RECT outer{};
  GetWindowRect(window, &outer);
  StillImageContext shot(
      CaptureWindow(window, RECT{0, 0, outer.right - outer.left, outer.bottom - outer.top}));
  return ReadCardRow(shot, bank, layout::OwnHandRect).Items();
}

TEST(StandInGame, PaintsTheArtItIsGiven) {
  const TemplateBank program = BuildTemplateBank(LoadProgramPictures().imgTemplet);
  const TemplateBank second = sim::CornerBank(LoadTablePictures(CardArt::kSecond).cards);
  // The third art's corners, one shape under the two-colour rule, told apart by their colours.
  const TemplateBank third = sim::CornerBank(LoadTablePictures(CardArt::kThird).cards);
  const struct {
    const wchar_t* args;
    CardArt painted;
  } cases[] = {{L"", CardArt::kClassic},
               {L"--art classic", CardArt::kClassic},
               {L"--art second", CardArt::kSecond},
               {L"--art third", CardArt::kThird}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(c.args)));
    const bool is_second = c.painted == CardArt::kSecond;
    ChildProcess table;
    const HWND window = StartSteppedTable(table, c.args);
    ASSERT_NE(window, nullptr);
    // The second frame holds the dealt hand of 17 cards.
    ASSERT_TRUE(StepToTheDealtTable(window));
    // The frame reaches the window's pixels, as another process reads them, a moment after
    // it is painted.
    std::vector<std::string> with_program;
    WaitUntil([&] { return (with_program = OwnHand(window, program)).size() == 17; },
              kReactTimeout);
    const std::vector<std::string> with_second = OwnHand(window, second);
    ASSERT_EQ(with_program.size(), 17u);
    ASSERT_EQ(with_second.size(), 17u);
    EXPECT_EQ(std::count(with_program.begin(), with_program.end(), "-1"),
              c.painted == CardArt::kClassic ? 0 : 17);
    EXPECT_EQ(std::count(with_second.begin(), with_second.end(), "-1"), is_second ? 0 : 17);
    const std::vector<std::string> with_third = OwnHand(window, third);
    ASSERT_EQ(with_third.size(), 17u);
    EXPECT_EQ(std::count(with_third.begin(), with_third.end(), "-1"),
              c.painted == CardArt::kThird ? 0 : 17);
    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(table.WaitForExit(kReactTimeout));
    EXPECT_EQ(table.ExitCode(), 0u);
  }
}

}  // namespace
}  // namespace vantrel::wine_test
