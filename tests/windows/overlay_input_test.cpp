// Real input on the strip, through SendInput, with the stand-in game and the program in this
// test's own process and the game window's procedure recording every message that reaches it: a
// move, a click of each button, the wheels and a side button on the strip reach nothing of the
// game (no activation, no cursor question, no context menu, no scrolling, no application
// command) and leave it inactive. Beside each, the control: the same input at a point of the game
// below the strip does reach the game.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "tests/windows/game_thread.h"
#include "tests/windows/test_folders.h"
#include "tests/windows/window_spy.h"
#include "tests/windows/wine_harness.h"
#include "win32/Main.h"

namespace vantrel::wine_test {
namespace {

constexpr DWORD kTimeout = 10000;

// What the game must never see from input on the strip.
bool InputMessage(UINT m) {
  return (m >= WM_MOUSEFIRST && m <= WM_MOUSELAST) ||
         (m >= WM_NCMOUSEMOVE && m <= WM_NCXBUTTONDBLCLK) || m == WM_MOUSEACTIVATE ||
         m == WM_SETCURSOR || m == WM_CONTEXTMENU || m == WM_PARENTNOTIFY || m == WM_APPCOMMAND ||
         m == WM_HELP || m == WM_MOUSEHOVER || m == WM_MOUSELEAVE;
}

INPUT Mouse(DWORD flags, DWORD data = 0, LONG dx = 0) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = flags;
  in.mi.mouseData = data;
  in.mi.dx = dx;
  return in;
}

struct InputCase {
  const char* what;
  std::vector<INPUT> input;
  // The message by which the window under the pointer shows that the input has arrived.
  UINT arrival;
  // What the game's procedure receives when the input is on the game itself.
  UINT at_game;
};

std::vector<InputCase> Inputs() {
  return {
      // One pixel to the right, from a pixel left of the place.
      {"a move", {Mouse(MOUSEEVENTF_MOVE, 0, 1)}, WM_MOUSEMOVE, WM_SETCURSOR},
      {"a left click",
       {Mouse(MOUSEEVENTF_LEFTDOWN), Mouse(MOUSEEVENTF_LEFTUP)},
       WM_LBUTTONUP,
       WM_MOUSEACTIVATE},
      {"a right click",
       {Mouse(MOUSEEVENTF_RIGHTDOWN), Mouse(MOUSEEVENTF_RIGHTUP)},
       WM_RBUTTONUP,
       WM_CONTEXTMENU},
      {"a middle click",
       {Mouse(MOUSEEVENTF_MIDDLEDOWN), Mouse(MOUSEEVENTF_MIDDLEUP)},
       WM_MBUTTONUP,
       WM_MBUTTONUP},
      {"the wheel",
       {Mouse(MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA))},
       WM_MOUSEWHEEL,
       WM_MOUSEWHEEL},
      {"the horizontal wheel",
       {Mouse(MOUSEEVENTF_HWHEEL, WHEEL_DELTA)},
       WM_MOUSEHWHEEL,
       WM_MOUSEHWHEEL},
      {"a side button",
       {Mouse(MOUSEEVENTF_XDOWN, XBUTTON1), Mouse(MOUSEEVENTF_XUP, XBUTTON1)},
       WM_XBUTTONUP,
       WM_APPCOMMAND},
  };
}

std::string Names(const std::vector<UINT>& messages) {
  std::string out;
  for (UINT m : messages) {
    if (!InputMessage(m)) continue;
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X ", m);
    out += text;
  }
  return out;
}

TEST(OverlayInput, InputOnTheStripReachesNothingOfTheGameAndOnTheGameItDoes) {
  WindowSpy game_spy;
  GameThread game(SteppedTable(11),
                  [&](table::TableWindow& t) { return game_spy.Attach(t.Handle()); });
  ASSERT_NE(game.Table(), nullptr) << game.Error();
  const HWND window = game.Table()->Handle();
  TApplication application;
  TfrmMain form(application,
                FormFolders{FreshTestFolder("no-strip"), FreshTestFolder("pictures"), {}},
                OneThread());
  ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(form, window); }, kTimeout));
  const HWND strip = form.Overlay()->Handle();
  WindowSpy strip_spy;
  const std::shared_ptr<void> strip_hook = strip_spy.Attach(strip);

  // A window of the test's own takes the activation before each input, so that a click finds
  // the game inactive and asks whether to activate it.
  UniqueWindow other(CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 1100, 900, 50,
                                     50, nullptr, nullptr, nullptr, nullptr));
  ASSERT_TRUE(other);
  RECT s{};
  GetWindowRect(strip, &s);
  struct Place {
    const char* where;
    POINT at;
    HWND under;
    WindowSpy* arrives_at;
  } places[] = {
      {"on the strip", {s.left + 300, s.top + 70}, strip, &strip_spy},
      {"on the game below the strip", {s.left + 300, s.bottom + 200}, window, &game_spy},
  };
  for (const InputCase& c : Inputs()) {
    for (const Place& p : places) {
      SCOPED_TRACE(std::string(c.what) + " " + p.where);
      // Asked again until it holds: a window of another process starting meanwhile (the desktop
      // of a prefix just made) may take the foreground from it once.
      ASSERT_TRUE(WaitUntil(
          [&] {
            if (GetForegroundWindow() == other.Get()) return true;
            SetForegroundWindow(other.Get());
            return false;
          },
          kTimeout));
      ASSERT_TRUE(MovePointer(p.at.x - 1, p.at.y));
      ASSERT_EQ(WindowFromPoint(p.at), p.under);
      // The move to the place has been seen where it went, and its messages are forgotten.
      AskWindow(window, WM_NULL);
      game_spy.Clear();
      strip_spy.Clear();
      std::vector<INPUT> input = c.input;
      ASSERT_EQ(SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT)),
                input.size());
      ASSERT_TRUE(WaitUntil([&] { return p.arrives_at->Received(c.arrival); }, kTimeout))
          << "the input never arrived";
      // Whatever the window under the pointer handed on has been handled by now: it was sent,
      // and the window's procedure has returned. One more round trip for anything posted.
      AskWindow(window, WM_NULL);
      if (p.under == strip) {
        EXPECT_EQ(Names(game_spy.Received()), "") << "input on the strip reached the game";
        EXPECT_EQ(GetForegroundWindow(), other.Get()) << "a click on the strip activated the game";
      } else {
        EXPECT_TRUE(game_spy.Received(c.at_game)) << "the control: the game did not get it";
      }
    }
  }
  // The strip took nothing for a click on its exit button: the program runs on, attached.
  EXPECT_FALSE(application.Terminated());
  EXPECT_TRUE(form.IsAttached());
  bool can_close = true;
  form.FormCloseQuery(can_close);
}

}  // namespace
}  // namespace vantrel::wine_test
