// What the tray tells, in this test's process beside a game window, the strip on the test's thread:
// - the state of what the program sees, in the hint and in the menu's greyed first line alike,
//   as the game comes and a deal starts; and a picture of the open menu for the guide;
// - a game that has not repainted once since the attachment, told after a minute on the clock's
//   seam (a minimised window's time left out), and no longer after its first repaint;
// - the balloons: the start's, waiting with a refusal's until the icon is in the notification
//   area; the one after the first deal that showed cards the bank does not know, whose click
//   opens the teaching window; a saved table picture's, whose click opens its folder; clicks
//   arriving through the icon's callback message as the notification area sends them;
// - the end: the logo's spot in the game's window painted again by the game.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/windows/game_thread.h"
#include "tests/windows/kernel_handles.h"
#include "tests/windows/test_folders.h"
#include "tests/windows/wine_harness.h"
#include "tools/vantrel-table/table_messages.h"
#include "win32/Main.h"
#include "win32/win32_show_in_folder.h"
#include "win32/win32_single_instance.h"

namespace vantrel::wine_test {
namespace {

constexpr DWORD kTimeout = 10000;

FormFolders NoFiles() {
  return FormFolders{FreshTestFolder("no-strip"), FreshTestFolder("pictures"), {}};
}

void CloseForm(TfrmMain& form) {
  bool can_close = true;
  form.FormCloseQuery(can_close);
}

// The notification area's message for a click on the icon's balloon (the icon's default version).
void ClickBalloon(const TfrmMain& form) {
  SendMessageW(form.GetTrayIcon().Handle(), TCoolTrayIcon::kCallbackMessage, TCoolTrayIcon::kIconId,
               NIN_BALLOONUSERCLICK);
}

std::wstring State(const TfrmMain& form) {
  return form.TrayMenu().Caption(TfrmMain::kStateCommand);
}

// The hint and the menu's first line say `state`, the hint with nothing after it.
bool Says(const TfrmMain& form, const std::wstring& state) {
  return State(form) == state && form.GetTrayIcon().Hint == L"Vantrel：" + state;
}

// Frames of the game, each tracked before the next, until `done` or the frames run out.
void StepUntil(const TfrmMain& form, HWND game, const std::function<bool()>& done) {
  for (int frame = 0; frame < 400 && !done(); ++frame) {
    const std::uint64_t steps = form.Overlay()->CardSteps();
    PostMessageW(game, table::kStepMessage, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return form.Overlay()->CardSteps() > steps; }, kTimeout))
        << "not tracked";
  }
  ASSERT_TRUE(done());
}

// The open menu's window, as Windows makes it for a popup menu.
HWND OpenMenuWindow() {
  return FindWindowW(L"#32768", nullptr);
}

TEST(TrayState, TheHintAndTheMenusFirstLineSayTheStateAsTheGameComesAndADealStarts) {
  TApplication application;
  auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread());
  EXPECT_TRUE(Says(*form, L"正在寻找“斗地主”窗口"));
  EXPECT_FALSE(form->TrayMenu().IsEnabled(TfrmMain::kStateCommand));
  {
    GameThread game(SteppedTable(23));
    ASSERT_NE(game.Table(), nullptr) << game.Error();
    const HWND window = game.Table()->Handle();
    ASSERT_TRUE(WaitUntil([&] { return Says(*form, L"已连接，等待发牌"); }, kTimeout))
        << ::testing::PrintToString(State(*form));
    ASSERT_NO_FATAL_FAILURE(StepUntil(*form, window, [&] {
      return form->Overlay()->Core()->DealPart().DealState == kDealUnderWay;
    }));
    ASSERT_TRUE(WaitUntil([&] { return Says(*form, L"正在记牌"); }, kTimeout))
        << ::testing::PrintToString(State(*form));

    // The menu as the player sees it, for the guide: opened as a click on the icon opens it, in a
    // font that has the Chinese (Wine's own menu font has none), given back afterwards.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    const NONCLIENTMETRICSW given_back = metrics;
    wcscpy_s(metrics.lfMenuFont.lfFaceName, L"WenQuanYi Micro Hei");
    SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
    const std::filesystem::path picture = "test-output/tray_menu.bmp";
    std::filesystem::remove(picture);
    SetTimer(nullptr, 0, 300, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      if (const HWND menu = OpenMenuWindow()) WriteWindowPicture(menu, "tray_menu.bmp");
      EndMenu();
    });
    ASSERT_TRUE(MovePointer(400, 300));
    SendMessageW(form->GetTrayIcon().Handle(), TCoolTrayIcon::kCallbackMessage,
                 TCoolTrayIcon::kIconId, WM_RBUTTONUP);
    EXPECT_TRUE(std::filesystem::exists(picture)) << "no menu was open";
    SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof(given_back),
                          const_cast<NONCLIENTMETRICSW*>(&given_back), 0);

    SetWindowTextW(window, L"not the game");
    ASSERT_TRUE(WaitUntil([&] { return Says(*form, L"正在寻找“斗地主”窗口"); }, kTimeout));
    CloseForm(*form);
    form.reset();
  }
}

// A window captioned "斗地主" whose paint validates and draws nothing, as a game that presents
// through DirectX shows nothing to GDI: the stamped logo stays.
class NoGdiGame {
 public:
  NoGdiGame() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
      if (m == WM_PAINT) {
        PAINTSTRUCT ps;
        BeginPaint(w, &ps);
        EndPaint(w, &ps);
        return 0;
      }
      if (m == WM_ERASEBKGND) return 1;
      return DefWindowProcW(w, m, wp, lp);
    };
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"VantrelNoGdiGame";
    RegisterClassW(&wc);
    window_.Reset(CreateWindowExW(0, wc.lpszClassName, L"斗地主",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 1000,
                                  700, nullptr, nullptr, wc.hInstance, nullptr));
  }
  HWND Handle() const { return window_.Get(); }

 private:
  UniqueWindow window_;
};

TEST(NoPicture, AGameThatHasNotRepaintedSinceTheAttachmentIsToldAfterAMinuteOfShowingIt) {
  std::atomic<long long> seconds{0};
  ShellCalls calls;
  calls.overlay.clock = [&] { return SteadyTime{} + std::chrono::seconds(seconds.load()); };
  NoGdiGame game;
  ASSERT_NE(game.Handle(), nullptr);
  TApplication application;
  auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread(calls));
  ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, game.Handle()); }, kTimeout));
  const auto after = [&](long long s, const std::wstring& state) {
    seconds = s;
    return WaitUntil([&] { return Says(*form, state); }, kTimeout);
  };
  EXPECT_TRUE(after(59, L"已连接，等待发牌")) << ::testing::PrintToString(State(*form));
  EXPECT_TRUE(after(60, L"看不到游戏画面：这个游戏可能不用 GDI 绘制"))
      << ::testing::PrintToString(State(*form));

  // Minimised, its reads fail: no repaint, and no part of the minute, which starts again at the
  // first read after the restore.
  ShowWindow(game.Handle(), SW_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return Says(*form, L"已连接，等待发牌"); }, kTimeout))
      << ::testing::PrintToString(State(*form));
  EXPECT_TRUE(after(300, L"已连接，等待发牌"));
  ShowWindow(game.Handle(), SW_RESTORE);
  ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, game.Handle()); }, kTimeout));
  EXPECT_TRUE(HoldsFor([&] { return Says(*form, L"已连接，等待发牌"); }, 300));
  EXPECT_TRUE(after(400, L"看不到游戏画面：这个游戏可能不用 GDI 绘制"));

  // Its first repaint over the logo ends it, for good: idle afterwards, it is not told again.
  const Rect logo = form->Overlay()->Core()->LogoRect();
  PaintOver(game.Handle(), logo.Left, logo.Top, logo.Width(), logo.Height());
  ASSERT_TRUE(WaitUntil([&] { return Says(*form, L"已连接，等待发牌"); }, kTimeout))
      << ::testing::PrintToString(State(*form));
  EXPECT_TRUE(after(1000, L"已连接，等待发牌"));
  EXPECT_TRUE(HoldsFor([&] { return Says(*form, L"已连接，等待发牌"); }, 300));
  CloseForm(*form);
}

// A game that draws through GDI, idle from before the attachment (stepped only when told, and
// never told): it paints the logo's spot when asked to after the stamp, so it is never taken for
// one that shows nothing.
TEST(NoPicture, AGameIdleSinceBeforeTheAttachmentIsNotTold) {
  std::atomic<long long> seconds{0};
  ShellCalls calls;
  calls.overlay.clock = [&] { return SteadyTime{} + std::chrono::seconds(seconds.load()); };
  GameThread game(SteppedTable(23));
  ASSERT_NE(game.Table(), nullptr) << game.Error();
  TApplication application;
  auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread(calls));
  ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, game.Table()->Handle()); }, kTimeout));
  ASSERT_TRUE(WaitUntil([&] { return form->Overlay()->CardSteps() > 0; }, kTimeout))
      << "no repaint seen after the attachment";
  seconds = 600;
  EXPECT_TRUE(HoldsFor([&] { return Says(*form, L"已连接，等待发牌"); }, 400))
      << ::testing::PrintToString(State(*form));
  CloseForm(*form);
}

// Shell_NotifyIconW refused, as at logon before the notification area is ready, until `ready`;
// every balloon it takes recorded.
struct NotificationArea {
  bool ready = false;
  std::vector<std::wstring> titles;
  std::vector<std::wstring> texts;
  TCoolTrayIcon::NotifyCall Call() {
    return [this](DWORD message, NOTIFYICONDATAW* data) -> BOOL {
      if (!ready) return message == NIM_DELETE;
      if (message == NIM_MODIFY && (data->uFlags & NIF_INFO) != 0) {
        titles.emplace_back(data->szInfoTitle);
        texts.emplace_back(data->szInfo);
      }
      return TRUE;
    };
  }
};

TEST(TrayBalloons, TheStartAndARefusalWaitForTheIconAndTheHintSaysTheRefusalMeanwhile) {
  auto game = std::make_unique<GameThread>(SteppedTable(11));
  ASSERT_NE(game->Table(), nullptr) << game->Error();
  NotificationArea area;
  ShellCalls calls;
  calls.notify = area.Call();
  calls.overlay.create_window = [](DWORD, const wchar_t*, const wchar_t*, DWORD, int, int, int, int,
                                   HWND, HMENU, HINSTANCE, void*) -> HWND {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
  };
  TApplication application;
  auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread(calls));
  const TCoolTrayIcon& tray = form->GetTrayIcon();
  const std::wstring administrator =
      L"游戏是以管理员身份运行的：请退出 Vantrel，右键 Vantrel.exe → 以管理员身份运行";
  ASSERT_TRUE(WaitUntil([&] { return Says(*form, administrator); }, kTimeout))
      << ::testing::PrintToString(State(*form));
  EXPECT_FALSE(tray.IconShown());
  EXPECT_EQ(tray.Balloons(), 2) << "the start's and the refusal's asked for";
  EXPECT_EQ(tray.BalloonsShown(), 0);
  EXPECT_EQ(tray.BalloonsWaiting(), 2u);
  EXPECT_TRUE(area.texts.empty());

  // The notification area is there: the icon is put back, and both are shown in their order.
  area.ready = true;
  SendMessageW(tray.Handle(), tray.TaskbarCreatedMessage(), 0, 0);
  ASSERT_TRUE(tray.IconShown());
  EXPECT_EQ(area.titles, (std::vector<std::wstring>{L"Vantrel", L"记牌器无法显示"}));
  EXPECT_EQ(area.texts, (std::vector<std::wstring>{
                            L"Vantrel 已启动：图标在任务栏右下角，可能在 ^ 里", administrator}));
  EXPECT_EQ(tray.BalloonsWaiting(), 0u);
  // Told once: poll after poll, the window is not told of again.
  EXPECT_TRUE(HoldsFor([&] { return tray.Balloons() == 2 && area.texts.size() == 2; }, 400));
  // The control: with the icon there, a balloon is shown at once.
  TellRunningInstance(TfrmMain::kWindowClass, TfrmMain::kCaption);
  ASSERT_TRUE(WaitUntil([&] { return area.texts.size() == 3; }, kTimeout));
  EXPECT_EQ(area.texts.back(), L"Vantrel 已在运行。");

  // The refusing window gone, the hint says so no longer.
  game.reset();
  ASSERT_TRUE(WaitUntil([&] { return Says(*form, L"正在寻找“斗地主”窗口"); }, kTimeout))
      << ::testing::PrintToString(State(*form));
  CloseForm(*form);
}

TEST(TrayBalloons, AClickOnABalloonDoesWhatItSays) {
  table::TableOptions options = SteppedTable(7, 2);
  options.art = CardArt::kSecond;
  GameThread game(options);
  ASSERT_NE(game.Table(), nullptr) << game.Error();
  const HWND window = game.Table()->Handle();
  std::vector<std::wstring> shown_in_folder;
  ShellCalls calls;
  calls.show_in_folder = [&](const std::wstring& file) { shown_in_folder.push_back(file); };
  // What the notification area is handed: every balloon's text, whole.
  std::vector<std::wstring> handed;
  calls.notify = [&](DWORD message, NOTIFYICONDATAW* data) {
    if (message == NIM_MODIFY && (data->uFlags & NIF_INFO) != 0) handed.emplace_back(data->szInfo);
    return Shell_NotifyIconW(message, data);
  };
  TApplication application;
  auto form = std::make_unique<TfrmMain>(
      application, FormFolders{FreshTestFolder("no-strip"), FreshTestFolder("图片"), {}},
      OneThread(calls));
  const TCoolTrayIcon& tray = form->GetTrayIcon();
  ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, window); }, kTimeout));
  // The start's balloon does nothing when clicked.
  EXPECT_EQ(tray.BalloonText(), L"Vantrel 已启动：图标在任务栏右下角，可能在 ^ 里");
  ClickBalloon(*form);
  EXPECT_EQ(form->TeachWindow(), nullptr);
  EXPECT_TRUE(shown_in_folder.empty());

  // The first deal of an art the bank does not know, to its end: told once, when it ends.
  bool dealt = false;
  ASSERT_NO_FATAL_FAILURE(StepUntil(*form, window, [&] {
    dealt = dealt || form->Overlay()->Core()->DealPart().DealState == kDealUnderWay;
    return dealt && form->Overlay()->Core()->DealPart().DealState != kDealUnderWay;
  }));
  ASSERT_EQ(tray.Balloons(), 2) << ::testing::PrintToString(tray.BalloonTitle());
  const std::size_t unknown = form->Sight().unknown_cards;
  ASSERT_GT(unknown, 0u);
  EXPECT_EQ(tray.BalloonTitle(), L"有 " + std::to_wstring(unknown) + L" 张牌还不认得");
  EXPECT_EQ(tray.BalloonText(), L"右键图标，选“学习牌面…”教 Vantrel 认这些牌；点这里也可以。");
  EXPECT_EQ(form->GetTrayIcon().Hint,
            L"Vantrel：有 " + std::to_wstring(unknown) + L" 张牌还不认得：右键图标 → 学习牌面…");
  EXPECT_EQ(form->TeachWindow(), nullptr);
  ClickBalloon(*form);
  ASSERT_NE(form->TeachWindow(), nullptr) << "the click did not open the teaching window";
  DestroyWindow(form->TeachWindow()->Handle());

  // The table picture's balloon opens its folder with it selected, once.
  SendMessageW(tray.Handle(), WM_COMMAND, MAKEWPARAM(TfrmMain::kSaveTableCommand, 0), 0);
  ASSERT_TRUE(WaitUntil([&] { return tray.BalloonTitle() == L"牌桌图片已保存"; }, kTimeout));
  const std::wstring file = tray.BalloonText();
  EXPECT_TRUE(std::filesystem::exists(file));
  // To its last character: a balloon that shows "….pn" has lost it after the notification area
  // was handed it.
  ASSERT_FALSE(handed.empty());
  EXPECT_EQ(handed.back(), file);
  EXPECT_EQ(file.substr(file.size() - 4), L".png");
  EXPECT_TRUE(shown_in_folder.empty());
  ClickBalloon(*form);
  EXPECT_EQ(shown_in_folder, std::vector<std::wstring>{file});
  ClickBalloon(*form);
  EXPECT_EQ(shown_in_folder.size(), 1u) << "the balloon went with the first click";

  // The second deal ends with unknown cards too: nothing more is said of them in this run.
  const int before = tray.Balloons();
  dealt = false;
  ASSERT_NO_FATAL_FAILURE(StepUntil(*form, window, [&] {
    dealt = dealt || form->Overlay()->Core()->DealPart().DealState == kDealUnderWay;
    return dealt && form->Overlay()->Core()->DealPart().DealState != kDealUnderWay;
  }));
  EXPECT_EQ(tray.Balloons(), before);
  CloseForm(*form);
}

TEST(ShowInFolder, TheShellParsesAFileIntoAnItemListAndNotAMissingOne) {
  const std::filesystem::path folder = FreshTestFolder("图片, 带逗号 的文件夹");
  const std::filesystem::path file = folder / L"vantrel-20260307-090504.png";
  { std::ofstream(file) << "x"; }
  EXPECT_TRUE(static_cast<bool>(ItemList(file.wstring())));
  EXPECT_FALSE(static_cast<bool>(ItemList((folder / L"none.png").wstring())));
}

TEST(Exit, TheLogosSpotIsPaintedAgainByTheGameAtTheEnd) {
  GameThread game(SteppedTable(23));
  ASSERT_NE(game.Table(), nullptr) << game.Error();
  const HWND window = game.Table()->Handle();
  TApplication application;
  auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread());
  ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, window); }, kTimeout));
  const Rect logo = form->Overlay()->Core()->LogoRect();
  const Bitmap& picture = form->Pictures().imgLogo;
  const auto logo_pixels = [&] {
    int same = 0;
    for (int y = 0; y < picture.Height(); ++y) {
      for (int x = 0; x < picture.Width(); ++x) {
        same += WindowPixel(window, logo.Left + x, logo.Top + y) == picture.Pixel(x, y);
      }
    }
    return same;
  };
  // The control: the logo is there (stamped again after the game's repaint at the attachment),
  // and the game, stepped only when told, leaves it.
  ASSERT_TRUE(
      WaitUntil([&] { return logo_pixels() == picture.Width() * picture.Height(); }, kTimeout));
  EXPECT_TRUE(HoldsFor([&] { return logo_pixels() == picture.Width() * picture.Height(); }, 300));

  PostMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(TfrmMain::kExitCommand, 0), 0);
  application.Run();
  ASSERT_TRUE(form->StopStrip(TfrmMain::kExitWaitMs));
  form.reset();
  // The game paints its table there again: at most the pixels the table has alike are left.
  EXPECT_TRUE(
      WaitUntil([&] { return logo_pixels() < picture.Width() * picture.Height() / 4; }, kTimeout))
      << logo_pixels() << " pixels of the logo left";
}

// A picture still being written when the program ends, as on a slow disk: the end does not wait
// for it, and the write goes on to its end on its own thread.
TEST(Exit, TheEndDoesNotWaitForAPictureStillBeingWritten) {
  GameThread game(SteppedTable(23));
  ASSERT_NE(game.Table(), nullptr) << game.Error();
  const HWND window = game.Table()->Handle();
  const OwnedKernelHandle go(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  std::atomic<bool> writing{false};
  std::atomic<bool> written{false};
  ShellCalls calls;
  calls.write_table_picture = [&](const Bitmap&, const std::wstring&) {
    writing = true;
    WaitForSingleObject(go.Get(), INFINITE);
    written = true;
    return SavedTablePicture{};
  };
  TApplication application;
  auto form = std::make_unique<TfrmMain>(application, NoFiles(), OneThread(calls));
  ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, window); }, kTimeout));
  SendMessageW(form->GetTrayIcon().Handle(), WM_COMMAND, MAKEWPARAM(TfrmMain::kSaveTableCommand, 0),
               0);
  ASSERT_TRUE(WaitUntil([&] { return writing.load(); }, kTimeout));

  // A watchdog lets the write go after a few seconds: an end that waits for it ends then too, the
  // write done before it.
  const OwnedKernelHandle ended(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  std::thread watchdog([&] {
    if (WaitForSingleObject(ended.Get(), 3000) != WAIT_OBJECT_0) SetEvent(go.Get());
  });
  PostMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(TfrmMain::kExitCommand, 0), 0);
  application.Run();
  ASSERT_TRUE(form->StopStrip(TfrmMain::kExitWaitMs));
  form.reset();
  const bool waited = written;
  SetEvent(ended.Get());
  watchdog.join();
  EXPECT_FALSE(waited) << "the end waited for the write";
  // The control: the write was under way all along, and ends once let go.
  SetEvent(go.Get());
  EXPECT_TRUE(WaitUntil([&] { return written.load(); }, kTimeout));
}

}  // namespace
}  // namespace vantrel::wine_test
