// The tray menu's picture of the table, with the stand-in game and the main form in this test's
// own process: the item is there only while attached, and the picture it saves is, pixel for
// pixel, the frame the game painted (outside the stamped logo and the overlay's rows, which the
// program itself draws into the window), in the folder the tray names. The pictures folder is the
// test's own and has a Chinese name, as a player's folders often have. The picture is written on
// a thread of its own while the program goes on tracking the game.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "graphics/bmp_file.h"
#include "graphics/png_file.h"
#include "resources/table_pictures.h"
#include "simulator/table_painter.h"
#include "tests/windows/game_thread.h"
#include "tests/windows/kernel_handles.h"
#include "tests/windows/test_folders.h"
#include "tests/windows/wine_harness.h"
#include "tools/vantrel-table/table_messages.h"
#include "tools/vantrel-table/table_window.h"
#include "win32/Main.h"
#include "win32/win32_table_picture.h"

namespace vantrel::wine_test {
namespace {

namespace fs = std::filesystem;

constexpr DWORD kTimeout = 10000;
// The balloon every start shows, before any other.
constexpr int kStartBalloon = 1;

std::vector<fs::path> FilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder, ec)) {
    if (e.is_regular_file()) files.push_back(e.path());
  }
  return files;
}

Bitmap LoadPng(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return DecodePng(bytes);
}

void WriteBmp(const char* name, const Bitmap& picture) {
  const std::vector<std::uint8_t> bytes = EncodeBmp24(picture);
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Chooses "保存牌桌图片" the way the open menu does: its command arrives at the tray's window.
void ChooseSaveTable(const TfrmMain& form) {
  SendMessageW(form.GetTrayIcon().Handle(), WM_COMMAND, MAKEWPARAM(TfrmMain::kSaveTableCommand, 0),
               0);
}

// Chooses it and waits for the balloon that says where the picture went.
bool SaveTable(const TfrmMain& form) {
  const int before = form.GetTrayIcon().Balloons();
  ChooseSaveTable(form);
  return WaitUntil([&] { return form.GetTrayIcon().Balloons() > before; }, kTimeout);
}

// Steps the game `frames` times, each frame tracked before the next.
void StepTracked(const TfrmMain& form, HWND window, std::size_t frames) {
  for (std::size_t i = 0; i < frames; ++i) {
    const std::uint64_t steps = form.Overlay()->CardSteps();
    PostMessageW(window, table::kStepMessage, 0, 0);
    ASSERT_TRUE(
        WaitUntil([&] { return form.Overlay()->CardSteps() > steps && OverlayIdle(form, window); },
                  kTimeout));
  }
}

TEST(TablePicture, TheTrayMenuSavesTheGamesOwnPixelsWhereItSays) {
  const fs::path pictures = FreshTestFolder("我的图片");
  TApplication application;
  auto form = std::make_unique<TfrmMain>(
      application, FormFolders{FreshTestFolder("no-strip"), pictures, {}}, OneThread());
  const TPopupMenu& menu = form->TrayMenu();

  // Nothing attached: the item is greyed out, and even chosen it writes nothing.
  ASSERT_FALSE(form->IsAttached());
  EXPECT_FALSE(menu.IsEnabled(TfrmMain::kSaveTableCommand));
  ChooseSaveTable(*form);
  EXPECT_TRUE(FilesIn(pictures).empty());
  EXPECT_EQ(form->GetTrayIcon().Balloons(), kStartBalloon);

  {
    GameThread game(SteppedTable(23));
    ASSERT_NE(game.Table(), nullptr) << game.Error();
    const HWND window = game.Table()->Handle();
    ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, window); }, kTimeout));
    EXPECT_TRUE(menu.IsEnabled(TfrmMain::kSaveTableCommand));

    // A few frames into the deal, so that cards lie on the table.
    const std::vector<sim::Frame>& frames = game.Table()->Frames();
    const std::size_t k = std::min<std::size_t>(6, frames.size() - 1);
    StepTracked(*form, window, k);
    ASSERT_EQ(AskWindow(window, table::kFrameIndexMessage), static_cast<LRESULT>(k));

    ASSERT_TRUE(SaveTable(*form)) << "no balloon";
    const std::vector<fs::path> files = FilesIn(pictures);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].parent_path(), pictures / L"Vantrel");
    EXPECT_EQ(form->GetTrayIcon().BalloonText(), files[0].wstring()) << "the tray names it";
    EXPECT_EQ(files[0].extension(), L".png");

    const Bitmap saved = LoadPng(files[0]);
    const sim::TablePainter painter(LoadTablePictures(), table::MeasureWindowFrame(window));
    const Bitmap painted = painter.PaintWindow(frames[k].table);
    ASSERT_EQ(saved.Width(), painted.Width());
    ASSERT_EQ(saved.Height(), painted.Height());
    // The game paints its client area; the frame around it is the window manager's.
    RECT outer{}, client{};
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(saved.Width(), outer.right - outer.left);
    EXPECT_EQ(saved.Height(), outer.bottom - outer.top);
    const POINT origin = ClientOrigin(window);
    const Point logo = form->Overlay()->Core()->Probes().LogoPos;
    const int overlay_top = origin.y + 62;
    long compared = 0, differ = 0, overlay_shown = 0;
    Point first{};
    for (int y = origin.y; y < origin.y + client.bottom; ++y) {
      const bool overlay_row = y >= overlay_top && y < overlay_top + 137;
      for (int x = origin.x; x < origin.x + client.right; ++x) {
        if (overlay_row) {
          overlay_shown += saved.Pixel(x, y) != painted.Pixel(x, y);
          continue;
        }
        if (x >= logo.x && x < logo.x + 17 && y >= logo.y && y < logo.y + 17) continue;
        ++compared;
        if (saved.Pixel(x, y) == painted.Pixel(x, y)) continue;
        if (differ++ == 0) first = Point{x, y};
      }
    }
    EXPECT_EQ(differ, 0) << "of " << compared << " pixels, first at (" << first.x << ", " << first.y
                         << "); the pictures are in test-output/";
    if (differ != 0) {
      WriteBmp("test-output/table-picture-saved.bmp", saved);
      WriteBmp("test-output/table-picture-painted.bmp", painted);
    }
    EXPECT_GT(compared, static_cast<long>(client.right) * (client.bottom - 137 - 17));
    // The overlay's rows hold what the program drew there, not the game's table: the picture
    // was read from the screen.
    EXPECT_GT(overlay_shown, 1000);

    // A second picture within the same second does not replace the first.
    ASSERT_TRUE(SaveTable(*form)) << "no balloon";
    EXPECT_EQ(FilesIn(pictures).size(), 2u);
    const fs::path second = form->GetTrayIcon().BalloonText();
    EXPECT_NE(second, files[0]);
    EXPECT_TRUE(fs::exists(second));
    EXPECT_TRUE(fs::exists(files[0]));

    // No window is captioned "斗地主" any more: the poll detaches and the item is greyed out
    // again. (The overlay goes before the game's window, which could not destroy a child window
    // of this thread while this thread waits for the game's.)
    SetWindowTextW(window, L"not the game");
    ASSERT_TRUE(WaitUntil([&] { return !form->IsAttached(); }, kTimeout));
    EXPECT_FALSE(menu.IsEnabled(TfrmMain::kSaveTableCommand));
    bool can_close = true;
    form->FormCloseQuery(can_close);
    form.reset();
  }
}

// The writing waits here for the test, as on a slow disk: the program's own thread goes on
// meanwhile, tracking the game, with the item greyed out until the picture is written.
TEST(TablePicture, ThePictureIsWrittenOffTheProgramsThreadWhichGoesOnMeanwhile) {
  const fs::path pictures = FreshTestFolder("pictures-slow-disk");
  OwnedKernelHandle go(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  std::atomic<int> writes{0};
  std::atomic<DWORD> writer{0};
  ShellCalls calls;
  calls.write_table_picture = [&](const Bitmap& picture, const fs::path& folder) {
    writer = GetCurrentThreadId();
    ++writes;
    WaitForSingleObject(go.Get(), kTimeout);
    return WriteTablePicture(picture, folder);
  };
  TApplication application;
  auto form = std::make_unique<TfrmMain>(
      application, FormFolders{FreshTestFolder("no-strip"), pictures, {}}, OneThread(calls));
  const TPopupMenu& menu = form->TrayMenu();
  {
    GameThread game(SteppedTable(23));
    ASSERT_NE(game.Table(), nullptr) << game.Error();
    const HWND window = game.Table()->Handle();
    ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form, window); }, kTimeout));

    ChooseSaveTable(*form);
    ASSERT_TRUE(WaitUntil([&] { return writes == 1; }, kTimeout));
    EXPECT_NE(writer.load(), GetCurrentThreadId()) << "written on the program's own thread";
    EXPECT_FALSE(menu.IsEnabled(TfrmMain::kSaveTableCommand)) << "while a picture is written";
    ChooseSaveTable(*form);  // one picture at a time
    StepTracked(*form, window, 3);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(form->GetTrayIcon().Balloons(), kStartBalloon);
    EXPECT_TRUE(FilesIn(pictures).empty());

    SetEvent(go.Get());
    ASSERT_TRUE(
        WaitUntil([&] { return form->GetTrayIcon().Balloons() == kStartBalloon + 1; }, kTimeout));
    const std::vector<fs::path> files = FilesIn(pictures);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(form->GetTrayIcon().BalloonText(), files[0].wstring());
    EXPECT_TRUE(menu.IsEnabled(TfrmMain::kSaveTableCommand)) << "greyed out after the picture";

    SetWindowTextW(window, L"not the game");
    ASSERT_TRUE(WaitUntil([&] { return !form->IsAttached(); }, kTimeout));
    bool can_close = true;
    form->FormCloseQuery(can_close);
    form.reset();
  }
}

TEST(TablePicture, NamesFollowTheLocalDateAndTime) {
  SYSTEMTIME t{};
  t.wYear = 2026;
  t.wMonth = 3;
  t.wDay = 7;
  t.wHour = 9;
  t.wMinute = 5;
  t.wSecond = 4;
  EXPECT_EQ(TablePictureName(t, 1), L"vantrel-20260307-090504.png");
  EXPECT_EQ(TablePictureName(t, 3), L"vantrel-20260307-090504-3.png");
}

}  // namespace
}  // namespace vantrel::wine_test
