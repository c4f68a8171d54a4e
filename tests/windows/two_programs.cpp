// Starting, finding and ending Vantrel.exe and the stand-in game for the two-program tests.
#include "tests/windows/two_programs.h"

#include "tracking/table_geometry.h"
#include "win32/win32_tray_icon.h"

namespace vantrel::wine_test {

std::wstring VantrelExe() {
  return WindowsPath(VANTREL_EXE);
}
std::wstring TableExe() {
  return WindowsPath(VANTREL_TABLE_EXE);
}

void TwoPrograms::TearDown() {
  // The program is ended the way the user would, through its main window, and must go.
  if (vantrel_ && vantrel_->Running()) {
    if (HWND main = MainWindow()) PostMessageW(main, WM_CLOSE, 0, 0);
    if (!vantrel_->WaitForExit(kReactTimeout)) {
      vantrel_->Kill();
      ADD_FAILURE() << "Vantrel.exe hung and was killed";
      // A killed program leaves its atom in the run's one wineserver, where every later
      // test's atom check would fail far from here.
      for (int refs = 0; refs < 64; ++refs) {
        const ATOM left = GlobalFindAtomW(L"UserDefineHotKey");
        if (left == 0) break;
        GlobalDeleteAtom(left);
      }
    }
  }
  for (auto& table : tables_) {
    if (!table->Running()) continue;
    for (HWND w : TopLevelWindows(table->Id(), table::kTableWindowClass)) {
      PostMessageW(w, WM_CLOSE, 0, 0);
    }
    if (!table->WaitForExit(kReactTimeout)) {
      table->Kill();
      ADD_FAILURE() << "vantrel-table.exe hung and was killed";
    }
  }
}

HWND TwoPrograms::StartTable(const std::wstring& extra, int x, int y, bool real_time) {
  auto table = std::make_unique<ChildProcess>();
  const std::wstring args = std::wstring(real_time ? L"" : L"--step ") +
                            L"--seed 5 --deals 1 --x " + std::to_wstring(x) + L" --y " +
                            std::to_wstring(y) + L" " + extra;
  if (!table->Start(TableExe(), args)) return nullptr;
  HWND window = nullptr;
  ChildProcess* p = table.get();
  WaitUntil(
      [&] {
        const auto found = TopLevelWindows(p->Id(), table::kTableWindowClass);
        window = found.empty() ? nullptr : found[0];
        return window != nullptr && IsWindowVisible(window);
      },
      kStartTimeout);
  tables_.push_back(std::move(table));
  return window;
}

bool TwoPrograms::StartVantrel() {
  // One Vantrel.exe per session: a start beside one still ending would end at once.
  if (vantrel_ && !vantrel_->WaitForExit(kReactTimeout)) return false;
  vantrel_ = std::make_unique<ChildProcess>();
  if (!vantrel_->Start(VantrelExe(), L"")) return false;
  // The main window is made first; the start-up has ended once the hotkey's atom exists (it
  // is added just before the hotkey is registered) and the main window answers messages, which
  // it does only from its message loop.
  return WaitUntil(
      [&] {
        const HWND main = MainWindow();
        return main != nullptr && GlobalFindAtomW(L"UserDefineHotKey") != 0 &&
               AskWindow(main, WM_NULL) == 0;
      },
      kStartTimeout);
}

HWND TwoPrograms::StartAttached(HWND& overlay) {
  overlay = nullptr;
  HWND game = StartTable();
  if (game == nullptr || !StartVantrel()) return nullptr;
  overlay = WaitForOverlay(game);
  if (overlay == nullptr) return nullptr;
  Mark(overlay);
  if (!WaitUntil([&] { return LogoIntact(game); }, kReactTimeout)) return nullptr;
  return game;
}

HWND TwoPrograms::MainWindow() const {
  const auto found = TopLevelWindows(vantrel_->Id(), L"TfrmMain");
  return found.empty() ? nullptr : found[0];
}

HWND TwoPrograms::TrayWindow() const {
  const auto found = TopLevelWindows(vantrel_->Id(), L"TCoolTrayIcon");
  return found.empty() ? nullptr : found[0];
}

HWND TwoPrograms::OpenTrayMenu(int x, int y) {
  const HWND tray = TrayWindow();
  if (tray == nullptr || !MovePointer(x, y)) return nullptr;
  // The tray icon's callback message, as the notification area sends it for a click.
  PostMessageW(tray, TCoolTrayIcon::kCallbackMessage, TCoolTrayIcon::kIconId, WM_LBUTTONUP);
  HWND menu = nullptr;
  WaitUntil(
      [&] {
        for (HWND w : TopLevelWindows(vantrel_->Id(), L"#32768")) {
          if (IsWindowVisible(w)) menu = w;
        }
        return menu != nullptr;
      },
      kReactTimeout);
  return menu;
}

void TwoPrograms::ChooseTrayExit(HWND menu) {
  PostMessageW(menu, WM_KEYDOWN, VK_UP, 0);
  PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
}

HWND TwoPrograms::WaitForOverlay(HWND game, DWORD timeout) {
  HWND overlay = nullptr;
  WaitUntil(
      [&] {
        overlay = OverlayIn(game);
        return overlay != nullptr && IsWindowVisible(overlay);
      },
      timeout);
  return overlay;
}

ProbePoints UnfoundProbes(HWND game) {
  const POINT origin = ClientOrigin(game);
  return TableAt(OffsetForClient(Point{origin.x, origin.y})).probes;
}

bool TwoPrograms::LogoIntact(HWND game) {
  const Point probe = UnfoundProbes(game).LogoProbe;
  return WindowPixel(game, probe.x, probe.y) == kBlack;
}

void TwoPrograms::PaintOverLogo(HWND game) {
  const Point logo = UnfoundProbes(game).LogoPos;
  PaintOver(game, logo.x, logo.y, kLogoSize, kLogoSize);
}

bool TwoPrograms::VantrelAlive() const {
  if (!vantrel_ || !vantrel_->Running()) return false;
  const HWND main = MainWindow();
  return main != nullptr && AskWindow(main, WM_NULL) == 0;
}

void TwoPrograms::ExpectCleanExit() {
  ASSERT_TRUE(vantrel_->WaitForExit(kReactTimeout)) << "Vantrel.exe did not end";
  EXPECT_EQ(vantrel_->ExitCode(), 0u);
  EXPECT_EQ(GlobalFindAtomW(L"UserDefineHotKey"), 0) << "the hotkey's atom was not released";
}

}  // namespace vantrel::wine_test
