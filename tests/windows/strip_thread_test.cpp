// The strip on a thread of its own, in this test's process beside the stand-in game:
// - the mailboxes: work handed over runs on the owner's thread, in order, at once when handed
//   over there, and never once the mailbox has gone; a thread stuck in a call is left behind at
//   its stop, and waited for at the end;
// - the hand-over between the form's two threads: the attachment and the collected corners
//   reach the tray's thread, a save's bank and the corners let go reach the strip's;
// - with the game's thread held, as a game still loading holds it: the tray menu opens, the
//   teaching window opens, is clicked and closes after a save, and "退出" ends the program while
//   the strip's thread is stuck in a call to the game; and the control beside it, the strip on
//   the tray's thread, where the same steps wait for the game.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "resources/table_pictures.h"
#include "tests/windows/game_thread.h"
#include "tests/windows/test_folders.h"
#include "tests/windows/window_spy.h"
#include "tests/windows/wine_harness.h"
#include "tools/sim_replay/read_back.h"
#include "tools/vantrel-table/table_messages.h"
#include "win32/Main.h"
#include "win32/win32_new_file.h"
#include "win32/win32_strip_thread.h"
#include "win32/win32_table_picture.h"

namespace vantrel::wine_test {
namespace {

constexpr DWORD kTimeout = 10000;
// A step that has not returned by then is taken to wait for the game, which is let go so that the
// step ends and the test can say so.
constexpr DWORD kWatchdogMs = 3000;

TEST(Mailbox, WorkRunsOnTheOwnersThreadInOrderAtOnceThereAndNeverOnceItHasGone) {
  StripThread strip(StripThreading::kOwnThread);
  DWORD strip_thread = 0;
  ASSERT_TRUE(strip.RunAndWait([&] { strip_thread = GetCurrentThreadId(); }, kTimeout));
  EXPECT_NE(strip_thread, GetCurrentThreadId());
  EXPECT_FALSE(strip.OnThread());

  // From this thread and a second one at once: each sender's work in its order.
  std::vector<int> seen;  // the strip's thread's alone
  std::thread other([&] {
    for (int i = 0; i < 100; ++i) strip.Post([&seen, i] { seen.push_back(1000 + i); });
  });
  for (int i = 0; i < 100; ++i) strip.Post([&seen, i] { seen.push_back(i); });
  other.join();
  std::vector<int> mine, others;
  bool now = false;
  ASSERT_TRUE(strip.RunAndWait(
      [&] {
        for (const int s : seen) (s >= 1000 ? others : mine).push_back(s % 1000);
        // Handed over on the thread itself, it runs before Run returns.
        bool ran = false;
        strip.Run([&] { ran = true; });
        now = ran;
      },
      kTimeout));
  ASSERT_EQ(mine.size(), 100u);
  ASSERT_EQ(others.size(), 100u);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(mine[i], i);
    EXPECT_EQ(others[i], i);
  }
  EXPECT_TRUE(now);

  ASSERT_TRUE(strip.Stop({}, kTimeout));
  // Work handed to the stopped thread is dropped at once, with what it holds.
  const auto held = std::make_shared<int>(0);
  strip.Post([held] { ++*held; });
  EXPECT_EQ(held.use_count(), 1);
  EXPECT_EQ(*held, 0);
}

TEST(StripThreadStop, AThreadStuckInACallIsLeftBehindAndWaitedForAtTheEnd) {
  for (const bool stuck : {true, false}) {
    SCOPED_TRACE(stuck ? "stuck" : "the control: free");
    const OwnedKernelHandle release(CreateEventW(nullptr, TRUE, !stuck, nullptr));
    std::atomic<bool> call_returned{false};
    std::atomic<bool> last_ran{false};
    auto strip = std::make_unique<StripThread>(StripThreading::kOwnThread);
    strip->Post([&] {
      WaitForSingleObject(release.Get(), kTimeout);
      call_returned = true;
    });
    const bool ended = strip->Stop([&] { last_ran = true; }, stuck ? 200 : kTimeout);
    EXPECT_EQ(ended, !stuck);
    EXPECT_EQ(strip->Stopped(), true);
    EXPECT_EQ(last_ran.load(), !stuck);
    // The end: what the thread was given last still runs before its owner goes.
    SetEvent(release.Get());
    strip.reset();
    EXPECT_TRUE(call_returned);
    EXPECT_TRUE(last_ran);
  }
}

// The stand-in game of the second art, which the built-in strip cannot read, beside a form whose
// strip runs where the case says.
class StripThreadForm : public ::testing::TestWithParam<StripThreading> {
 protected:
  static table::TableOptions Options() {
    table::TableOptions options = SteppedTable(7, 2);
    options.art = CardArt::kSecond;
    return options;
  }
  StripThreadForm()
      : game_(Options(), [this](table::TableWindow& t) { return spy_.Attach(t.Handle()); }) {}

  void SetUp() override {
    ASSERT_NE(game_.Table(), nullptr) << game_.Error();
    window_ = game_.Table()->Handle();
    ShellCalls calls;
    calls.strip_threading = GetParam();
    // The files are written where the seams say, and by which thread.
    calls.write_strip = [this](const std::wstring& path, std::span<const std::uint8_t> bytes) {
      strip_written_on_ = GetCurrentThreadId();
      ReplaceFileWith(path.c_str(), bytes);
    };
    calls.write_table_picture = [this](const Bitmap& picture, const std::wstring& folder) {
      picture_written_on_ = GetCurrentThreadId();
      return WriteTablePicture(picture, folder);
    };
    form_ = std::make_unique<TfrmMain>(application_,
                                       FormFolders{FreshTestFolder("thread-strip").wstring(),
                                                   FreshTestFolder("thread-pictures").wstring(),
                                                   {}},
                                       calls);
    ASSERT_TRUE(WaitUntil([&] { return form_->IsAttached() && StripShown(); }, kTimeout))
        << "not attached";
  }
  void TearDown() override {
    spy_.Release();
    if (!form_) return;
    bool can_close = true;
    form_->FormCloseQuery(can_close);
    form_.reset();
  }

  bool StripShown() const {
    const HWND strip = OverlayIn(window_);
    return strip != nullptr && IsWindowVisible(strip);
  }
  // Reads the strip's side where it lives.
  bool OnStrip(const std::function<void()>& read) const {
    return form_->Strip().RunAndWait(read, kTimeout);
  }
  std::uint64_t CardSteps() const {
    std::uint64_t steps = 0;
    OnStrip([&] { steps = form_->Overlay() != nullptr ? form_->Overlay()->CardSteps() : 0; });
    return steps;
  }
  // Frames of the game, each tracked, until `done`.
  void StepUntil(const std::function<bool()>& done) {
    for (int frame = 0; frame < 400 && !done(); ++frame) {
      const std::uint64_t steps = CardSteps();
      PostMessageW(window_, table::kStepMessage, 0, 0);
      ASSERT_TRUE(WaitUntil([&] { return CardSteps() > steps; }, kTimeout)) << "not tracked";
    }
    ASSERT_TRUE(done());
  }

  // Runs `step` on this thread with the game's thread held: true when it returned with the game
  // still held, so without waiting for it. A watchdog lets the game go after kWatchdogMs, so a
  // step that waits for the game ends too.
  bool DoneWhileHeld(const std::function<void()>& step) {
    if (!spy_.Holding() && !spy_.Hold(window_)) return false;
    const OwnedKernelHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    std::thread watchdog([&] {
      if (WaitForSingleObject(done.Get(), kWatchdogMs) != WAIT_OBJECT_0) spy_.Release();
    });
    step();
    const bool held = spy_.Holding();
    SetEvent(done.Get());
    watchdog.join();
    return held;
  }

  std::atomic<DWORD> strip_written_on_{0};
  std::atomic<DWORD> picture_written_on_{0};
  WindowSpy spy_;
  GameThread game_;
  HWND window_ = nullptr;
  TApplication application_;
  std::unique_ptr<TfrmMain> form_;
};

TEST_P(StripThreadForm, TheAttachmentTheCornersAndTheSavesBankAreHandedOver) {
  // The strip and the capture context on their thread, the tray on this one.
  const HWND strip = OverlayIn(window_);
  EXPECT_EQ(GetWindowThreadProcessId(strip, nullptr) != GetCurrentThreadId(),
            GetParam() == StripThreading::kOwnThread);
  EXPECT_EQ(GetWindowThreadProcessId(form_->GetTrayIcon().Handle(), nullptr), GetCurrentThreadId());
  bool open = false;
  ASSERT_TRUE(OnStrip([&] { open = form_->Capture().IsOpen(); }));
  EXPECT_TRUE(open);
  EXPECT_TRUE(form_->TrayMenu().IsEnabled(TfrmMain::kSaveTableCommand));
  EXPECT_FALSE(form_->TrayMenu().IsEnabled(TfrmMain::kTeachCommand));

  ASSERT_NO_FATAL_FAILURE(StepUntil([&] { return !form_->Corners().Empty(); }));
  // The copy after the last step may still be on its way to this thread.
  std::size_t collected = 0;
  const auto copy_is_the_strips = [&] {
    return OnStrip([&] { collected = form_->Lasting().corners.CornerCount(); }) &&
           form_->Corners().CornerCount() == collected;
  };
  EXPECT_TRUE(WaitUntil(copy_is_the_strips, kTimeout))
      << "the copy is not the strip's: " << form_->Corners().CornerCount() << " against "
      << collected;
  EXPECT_TRUE(form_->TrayMenu().IsEnabled(TfrmMain::kTeachCommand));

  // A save's bank goes to the strip's thread, and the corners are let go on both.
  const TemplateBank art = sim::CornerBank(LoadTablePictures(CardArt::kSecond).cards);
  TeachingSheet sheet(form_->Corners().Evidence());
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    const int card =
        art.Find(sheet.Corner(c).fingerprint, [&] { return sheet.Corner(c).colour_fingerprint; });
    sheet.Choose(c, card >= 0 ? card : TeachingSheet::kNotACard);
  }
  ASSERT_FALSE(form_->SaveLearnedStrip(sheet).has_value());
  EXPECT_EQ(strip_written_on_, GetCurrentThreadId())
      << "the save was written off the tray's thread";
  EXPECT_TRUE(form_->Corners().Empty());
  EXPECT_FALSE(form_->TrayMenu().IsEnabled(TfrmMain::kTeachCommand));
  ASSERT_TRUE(OnStrip([&] { collected = form_->Lasting().corners.CornerCount(); }));
  EXPECT_EQ(collected, 0u);
  // Read with the new bank, the cards named are no longer collected; the copy follows.
  const std::uint64_t steps = CardSteps();
  ASSERT_NO_FATAL_FAILURE(StepUntil([&] { return CardSteps() >= steps + 20; }));
  EXPECT_TRUE(WaitUntil(copy_is_the_strips, kTimeout))
      << form_->Corners().CornerCount() << " corners in the copy, " << collected << " collected";

  // The table's picture: read on the strip's thread, written on neither.
  form_->TrayMenu().Dispatch(TfrmMain::kSaveTableCommand);
  // After the start's balloon and the save's.
  ASSERT_TRUE(WaitUntil([&] { return form_->GetTrayIcon().Balloons() >= 3; }, kTimeout));
  EXPECT_EQ(form_->GetTrayIcon().BalloonTitle(), L"\u724C\u684C\u56FE\u7247\u5DF2\u4FDD\u5B58");
  EXPECT_NE(picture_written_on_, 0u);
  EXPECT_NE(picture_written_on_, form_->Strip().Address().ThreadId());
  EXPECT_NE(picture_written_on_, GetCurrentThreadId());
}

TEST_P(StripThreadForm, WithTheGameHeldTheMenuTheTeachingWindowAndTheExitDoNotWaitForIt) {
  const bool own_thread = GetParam() == StripThreading::kOwnThread;
  ASSERT_NO_FATAL_FAILURE(StepUntil([&] { return !form_->Corners().Empty(); }));
  // The game in front, as when the player has been playing.
  SetForegroundWindow(window_);
  ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window_; }, kTimeout));

  std::vector<std::string> waited;
  const auto expect_no_wait = [&](const char* what, const std::function<void()>& step) {
    if (!DoneWhileHeld(step)) waited.push_back(what);
  };

  // The tray menu opens at the icon's click, and closes.
  expect_no_wait("the tray menu", [&] {
    SetTimer(nullptr, 0, 200, [](HWND, UINT, UINT_PTR id, DWORD) {
      KillTimer(nullptr, id);
      EndMenu();
    });
    SendMessageW(form_->GetTrayIcon().Handle(), TCoolTrayIcon::kCallbackMessage,
                 TCoolTrayIcon::kIconId, WM_RBUTTONUP);
  });
  expect_no_wait("the teaching window's opening",
                 [&] { form_->TrayMenu().Dispatch(TfrmMain::kTeachCommand); });
  TfrmTeach* teach = form_->TeachWindow();
  ASSERT_NE(teach, nullptr);
  // A click on a corner, with the real mouse: the window is activated by it.
  expect_no_wait("the click on the teaching window", [&] {
    SetForegroundWindow(window_);
    teach->ScrollTo(0);
    const RECT at = teach->CornerRect(0);
    POINT p{(at.left + at.right) / 2, (at.top + at.bottom) / 2};
    ClientToScreen(teach->Handle(), &p);
    MovePointer(p.x, p.y);
    LeftButton(true);
    LeftButton(false);
    WaitUntil([&] { return teach->Selected() == 0 && GetForegroundWindow() == teach->Handle(); },
              kTimeout);
  });
  EXPECT_EQ(teach->Selected(), 0u) << "the click did not reach the window";
  // Named as the art says, and saved: the window closes.
  const TemplateBank art = sim::CornerBank(LoadTablePictures(CardArt::kSecond).cards);
  const TeachingSheet& sheet = teach->Sheet();
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    const int card =
        art.Find(sheet.Corner(c).fingerprint, [&] { return sheet.Corner(c).colour_fingerprint; });
    teach->ScrollTo(c);
    const RECT at = teach->CornerRect(c);
    SendMessageW(teach->Handle(), WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((at.left + at.right) / 2, (at.top + at.bottom) / 2));
    SendMessageW(teach->Handle(), WM_LBUTTONUP, 0,
                 MAKELPARAM((at.left + at.right) / 2, (at.top + at.bottom) / 2));
    // The card's cell in the grid, clicked.
    const RECT cell = teach->GridCellRect(card >= 0 ? card : TeachingSheet::kNotACard);
    const LPARAM in_cell = MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    SendMessageW(teach->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, in_cell);
    SendMessageW(teach->Handle(), WM_LBUTTONUP, 0, in_cell);
  }
  ASSERT_FALSE(teach->Sheet().Fault().has_value()) << "the sheet cannot be saved";
  expect_no_wait("the save and the teaching window's close", [&] {
    const RECT save = teach->SaveRect();
    const LPARAM on_save = MAKELPARAM((save.left + save.right) / 2, (save.top + save.bottom) / 2);
    SendMessageW(teach->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, on_save);
    SendMessageW(teach->Handle(), WM_LBUTTONUP, 0, on_save);
    WaitUntil([&] { return form_->TeachWindow() == nullptr; }, kTimeout);
  });
  EXPECT_EQ(form_->TeachWindow(), nullptr) << "the window stays open after the save";
  EXPECT_TRUE(form_->LearnedStrip());

  // "退出" while the strip's thread is stuck in a call to the game.
  bool ended = false;
  expect_no_wait("the exit", [&] {
    const HWND game = window_;
    form_->Strip().Post([game] { SendMessageW(game, WM_NULL, 0, 0); });
    PostMessageW(form_->Handle(), WM_COMMAND, MAKEWPARAM(TfrmMain::kExitCommand, 0), 0);
    application_.Run();
    ended = form_->StopStrip(TfrmMain::kExitWaitMs);
    if (!ended) form_->LeaveStuckStrip();
  });
  EXPECT_TRUE(application_.Terminated());
  EXPECT_EQ(ended, !own_thread) << "the strip's thread was not stuck in the game";

  if (own_thread) {
    EXPECT_TRUE(waited.empty()) << "waited for the game: " << ::testing::PrintToString(waited);
  } else {
    // The control: the strip on the tray's thread ties the tray to the game. This Wine makes
    // the menu wait for it (and the click on the teaching window, and its close after the
    // save; the opening not).
    const auto has = [&](const std::string& what) {
      return std::find(waited.begin(), waited.end(), what) != waited.end();
    };
    EXPECT_TRUE(has("the tray menu"));
    EXPECT_TRUE(has("the exit"));
    std::string all;
    for (const std::string& w : waited) all += w + "; ";
    RecordProperty("waited_with_one_thread", all);
  }
  spy_.Release();
  form_.reset();
}

INSTANTIATE_TEST_SUITE_P(Threads, StripThreadForm,
                         ::testing::Values(StripThreading::kOwnThread,
                                           StripThreading::kCallersThread),
                         [](const ::testing::TestParamInfo<StripThreading>& info) {
                           return info.param == StripThreading::kOwnThread ? "OwnThread"
                                                                           : "TraysThread";
                         });

}  // namespace
}  // namespace vantrel::wine_test
