// The fixture of the tests that run Vantrel.exe and the stand-in game vantrel-table.exe as
// separate programs under Wine and look at them only from outside, as any other program could:
// it starts them, finds their windows and ends them at the end of each test the way a user
// would, killing (and failing the test for) any that hangs.
//
// VANTREL_EXE and VANTREL_TABLE_EXE name the two programs (set by the build).
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/geometry.h"
#include "tests/windows/wine_harness.h"
#include "tools/vantrel-table/table_messages.h"
#include "tracking/table_geometry.h"

namespace vantrel::wine_test {

// Generous: a Wine process takes a second or two to start on a loaded machine.
inline constexpr DWORD kStartTimeout = 20000;
inline constexpr DWORD kReactTimeout = 5000;
// Long enough for many 100 ms poll and watch periods, for checks that something does not
// happen.
inline constexpr DWORD kQuietPeriod = 1000;

inline const wchar_t* const kGame = table::kGameCaption;

std::wstring VantrelExe();
std::wstring TableExe();

// Where the program stamps its logo in `game` (LogoPos, and its centre LogoProbe) while it has
// not found the table there, before a deal has shown its bottom cards face up: the layout's
// place moved as the window's client area suggests.
ProbePoints UnfoundProbes(HWND game);

class TwoPrograms : public ::testing::Test {
 protected:
  void TearDown() override;

  // Starts a table with its outer top-left corner at (x, y), playing one deal in step mode
  // unless `real_time`, with the options in `extra` last, and returns its window once it is
  // visible, or none.
  HWND StartTable(const std::wstring& extra = L"", int x = 0, int y = 0, bool real_time = false);
  // Starts Vantrel.exe, once the one started before has ended, and waits until it has started
  // up: its hotkey registered (if it could be), its message loop running.
  bool StartVantrel();

  // A table in step mode, then Vantrel.exe, attached: returns the game once the overlay is
  // shown in it and the logo stamped, with the overlay, marked, in `overlay`; none if any of
  // that failed.
  HWND StartAttached(HWND& overlay);

  HWND MainWindow() const;
  HWND TrayWindow() const;
  // Moves the pointer to (x, y), clicks the tray icon with the left button and returns the menu
  // once it is open, or none.
  HWND OpenTrayMenu(int x, int y);
  // Chooses "退出" in the open tray menu with the keyboard, as a player may: Up from no selection
  // goes to the last item, below the separator; Return chooses it.
  static void ChooseTrayExit(HWND menu);
  // Waits for a visible overlay in `game` and returns it.
  HWND WaitForOverlay(HWND game, DWORD timeout = kStartTimeout);
  // True when the logo's centre at LogoProbe is black, the logo where it lies while the table is
  // not found.
  bool LogoIntact(HWND game);
  // Paints over the logo there, as the game's own repaint would.
  static void PaintOverLogo(HWND game);
  // Vantrel.exe is running and its main window answers a message: neither crashed nor hung.
  bool VantrelAlive() const;

  // The program ends by itself with exit code 0, and its global atom is gone with the release.
  void ExpectCleanExit();

  std::unique_ptr<ChildProcess> vantrel_;
  std::vector<std::unique_ptr<ChildProcess>> tables_;
};

}  // namespace vantrel::wine_test
