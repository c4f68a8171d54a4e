// Teaching the program a card art while playing, in one process: the stand-in game of the second
// art, stepped frame by frame, beside the main form with the built-in strip. Over a few deals the
// form collects the corners it cannot read; the teaching window shows each of them, enlarged in
// its colours, with a proposal that is never wrong; the test names the corners asked for and
// those left without a card, as a player would with the mouse and the list, and saves. Writing
// beside the program is made to fail, so the strip goes into the local folder; the very next deal
// is then tracked without a mismatch against its truth, and the next start reads the strip from
// there.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "recognition/fingerprint.h"
#include "resources/table_pictures.h"
#include "simulator/ground_truth.h"
#include "tests/windows/game_thread.h"
#include "tests/windows/test_folders.h"
#include "tests/windows/wine_harness.h"
#include "tools/sim_replay/read_back.h"
#include "tools/vantrel-table/table_messages.h"
#include "tools/vantrel-table/table_window.h"
#include "tracking/tracker_snapshot.h"
#include "win32/Main.h"
#include "win32/win32_new_file.h"

namespace vantrel::wine_test {
namespace {

constexpr DWORD kTimeout = 10000;
constexpr std::uint64_t kSeed = 7;
// Deals played while corners are collected; the one after them is tracked with the taught strip.
constexpr int kTeachingDeals = 4;

// The card the second art's own corners say a collected corner is, or -1.
int TrueCard(const TemplateBank& art, const CardCorner& corner) {
  return art.Find(corner.fingerprint, [&] { return corner.colour_fingerprint; });
}

// The corner as the window should show it: each pixel `zoom` x `zoom`.
Bitmap Enlarged(const Bitmap& cell, int zoom) {
  Bitmap out(cell.Width() * zoom, cell.Height() * zoom);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, cell.Pixel(x / zoom, y / zoom));
  }
  return out;
}

// What the screen shows of the window's client rectangle `area`.
Bitmap Shown(HWND window, const RECT& area) {
  const POINT origin = ClientOrigin(window);
  return CaptureWindow(window, {area.left + origin.x, area.top + origin.y, area.right + origin.x,
                                area.bottom + origin.y});
}

class Teaching : public ::testing::Test {
 protected:
  Teaching() : game_{Options()} {}

  static table::TableOptions Options() {
    table::TableOptions options = SteppedTable(kSeed, kTeachingDeals + 1);
    options.art = CardArt::kSecond;
    return options;
  }

  void SetUp() override {
    ASSERT_NE(game_.Table(), nullptr) << "the game window could not be made: " << game_.Error();
    window_ = game_.Table()->Handle();
    // Beside the program nothing can be written, as in a folder the player may not write to.
    calls_.write_strip = [this](const std::wstring& path, std::span<const std::uint8_t> bytes) {
      if (std::filesystem::path(path).parent_path() == beside_) {
        ++refused_writes_;
        throw std::runtime_error("Access is denied");
      }
      ReplaceFileWith(path.c_str(), bytes);
    };
    form_ = std::make_unique<TfrmMain>(application_, Folders(), OneThread(calls_));
    ASSERT_TRUE(WaitUntil(
        [&] { return form_->Overlay() != nullptr && IsWindowVisible(form_->Overlay()->Handle()); },
        kTimeout));
    ASSERT_TRUE(WaitUntil([&] { return OverlayIdle(*form_, window_); }, kTimeout));
  }
  void TearDown() override { Close(); }

  FormFolders Folders() const {
    return FormFolders{beside_.wstring(), pictures_.wstring(), local_.wstring()};
  }
  void Close() {
    if (!form_) return;
    bool can_close = true;
    form_->FormCloseQuery(can_close);
    form_.reset();
  }

  // One frame of the game, once tracked; the truth followed alongside.
  void Step() {
    const std::uint64_t steps = form_->Overlay()->CardSteps();
    PostMessageW(window_, table::kStepMessage, 0, 0);
    ASSERT_TRUE(WaitUntil(
        [&] { return form_->Overlay()->CardSteps() > steps && OverlayIdle(*form_, window_); },
        kTimeout))
        << "the frame was not tracked";
    ++frame_;
    ASSERT_EQ(AskWindow(window_, table::kFrameIndexMessage), static_cast<LRESULT>(frame_));
    truth_.Step(game_.Table()->Frames()[frame_].table);
  }

  // Clicks the corner and picks `item` in the list, as the player does.
  static void Name(TfrmTeach& teach, std::size_t corner, int item) {
    teach.ScrollTo(corner);
    const RECT at = teach.CornerRect(corner);
    SendMessageW(teach.Handle(), WM_LBUTTONDOWN, MK_LBUTTON,
                 MAKELPARAM((at.left + at.right) / 2, (at.top + at.bottom) / 2));
    SendMessageW(teach.Handle(), WM_LBUTTONUP, 0,
                 MAKELPARAM((at.left + at.right) / 2, (at.top + at.bottom) / 2));
    ASSERT_EQ(teach.Selected(), corner) << "the click did not select the corner";
    SendMessageW(teach.CardList(), LB_SETCURSEL, static_cast<WPARAM>(item), 0);
    SendMessageW(teach.Handle(), WM_COMMAND, MAKEWPARAM(TfrmTeach::kCardListId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(teach.CardList()));
  }

  const std::filesystem::path beside_ = FreshTestFolder("teaching-beside");
  const std::filesystem::path local_ = FreshTestFolder("teaching-local") / "Vantrel";
  const std::filesystem::path pictures_ = FreshTestFolder("teaching-pictures");
  int refused_writes_ = 0;
  ShellCalls calls_;
  GameThread game_;
  HWND window_ = nullptr;
  TApplication application_;
  std::unique_ptr<TfrmMain> form_;
  std::size_t frame_ = 0;
  sim::TruthFollower truth_;
};

TEST_F(Teaching, CornersCollectedOverAFewDealsNamedInTheWindowAndSavedTrackTheNextDeal) {
  const std::vector<sim::Frame>& frames = game_.Table()->Frames();
  truth_.Step(frames[0].table);
  // The last deal starts at its deal event; from its bottom cards' reveal on, the tracker holds
  // nothing of the deals before it.
  std::size_t next_deal = 0;
  std::size_t reveal = 0;
  int deals = 0;
  for (std::size_t k = 0; k < frames.size(); ++k) {
    if (frames[k].event.kind == sim::EventKind::kDeal && ++deals == kTeachingDeals + 1) {
      next_deal = k;
    }
    if (frames[k].event.kind == sim::EventKind::kReveal) reveal = k;
  }
  ASSERT_GT(next_deal, 0u);
  ASSERT_GT(reveal, next_deal);

  EXPECT_FALSE(form_->TrayMenu().IsEnabled(TfrmMain::kTeachCommand)) << "nothing collected yet";
  while (frame_ + 1 < next_deal) ASSERT_NO_FATAL_FAILURE(Step());
  ASSERT_FALSE(form_->Corners().Empty());
  ASSERT_TRUE(
      WaitUntil([&] { return form_->TrayMenu().IsEnabled(TfrmMain::kTeachCommand); }, kTimeout))
      << "\"学习牌面…\" is not enabled once corners are collected";

  form_->TrayMenu().Dispatch(TfrmMain::kTeachCommand);
  TfrmTeach* teach = form_->TeachWindow();
  ASSERT_NE(teach, nullptr);
  ASSERT_TRUE(IsWindowVisible(teach->Handle()));
  // Chosen again, the open window comes to the front; closed, it is let go and opens afresh.
  form_->TrayMenu().Dispatch(TfrmMain::kTeachCommand);
  EXPECT_EQ(form_->TeachWindow(), teach);
  SendMessageW(teach->Handle(), WM_CLOSE, 0, 0);
  EXPECT_EQ(form_->TeachWindow(), nullptr);
  form_->TrayMenu().Dispatch(TfrmMain::kTeachCommand);
  teach = form_->TeachWindow();
  ASSERT_NE(teach, nullptr);
  const TeachingSheet& sheet = teach->Sheet();
  ASSERT_GE(sheet.Size(), 54u);

  // Every proposal is the corner's true card, or its rank.
  const TemplateBank art = sim::CornerBank(LoadTablePictures(CardArt::kSecond).cards);
  std::vector<int> truth(sheet.Size());
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    truth[c] = TrueCard(art, sheet.Corner(c));
    const Proposal& proposal = sheet.ProposalFor(c);
    if (proposal.card >= 0) {
      EXPECT_EQ(proposal.card, truth[c]) << "corner " << c;
    }
    if (proposal.rank >= 0 && truth[c] >= 0) {
      EXPECT_EQ(proposal.rank, RankNameOf(truth[c])) << "corner " << c;
    }
  }
  ASSERT_EQ(sheet.Asked().size(), 2u) << "one red and one black corner asked for";
  EXPECT_TRUE(sheet.Fault().has_value()) << "nothing named yet";
  EXPECT_FALSE(IsWindowEnabled(teach->SaveButton()));

  // The window shows every corner, enlarged, pixel for pixel.
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    teach->ScrollTo(c);
    UpdateWindow(teach->Handle());
    const Bitmap want = Enlarged(sheet.Cell(c), teach->Zoom());
    Bitmap shown;
    ASSERT_TRUE(WaitUntil(
        [&] {
          shown = Shown(teach->Handle(), teach->CornerRect(c));
          return shown == want;
        },
        kTimeout))
        << "corner " << c << " is not shown as collected";
  }

  // Moved to a monitor at 150 %, Windows tells the window its new DPI and a rectangle to take:
  // the corners grow by whole pixels, and still show pixel for pixel.
  RECT outer{};
  GetWindowRect(teach->Handle(), &outer);
  const RECT larger{0, 0, 1000, 700};  // within the test's screen
  SendMessageW(teach->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144),
               reinterpret_cast<LPARAM>(&larger));
  EXPECT_EQ(teach->Dpi(), 144u);
  EXPECT_EQ(teach->Zoom(), 5);
  RECT now{};
  GetWindowRect(teach->Handle(), &now);
  EXPECT_EQ(now.right - now.left, larger.right - larger.left);
  for (const std::size_t c : {std::size_t{0}, sheet.Size() - 1}) {
    teach->ScrollTo(c);
    UpdateWindow(teach->Handle());
    const Bitmap want = Enlarged(sheet.Cell(c), 5);
    EXPECT_TRUE(
        WaitUntil([&] { return Shown(teach->Handle(), teach->CornerRect(c)) == want; }, kTimeout))
        << "corner " << c << " at 150 %";
  }
  SendMessageW(teach->Handle(), WM_DPICHANGED, MAKEWPARAM(96, 96),
               reinterpret_cast<LPARAM>(&outer));
  EXPECT_EQ(teach->Zoom(), 3);

  // A picture of the window as the player first sees it, beside the test run.
  teach->ScrollTo(0);
  UpdateWindow(teach->Handle());
  WriteWindowPicture(teach->Handle(), "teaching_window.bmp");

  // The corners asked for, then whatever has no card yet, as the player names them.
  const std::vector<std::size_t> asked = sheet.Asked();
  for (const std::size_t c : asked) {
    ASSERT_GE(truth[c], 2);
    ASSERT_NO_FATAL_FAILURE(Name(*teach, c, truth[c] + 1));
  }
  EXPECT_TRUE(sheet.Asked().empty());
  EXPECT_GE(sheet.CardCount(), 48) << "one card of each colour named";
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    if (sheet.CardOf(c) >= 0) continue;
    ASSERT_NO_FATAL_FAILURE(
        Name(*teach, c, truth[c] >= 0 ? truth[c] + 1 : TfrmTeach::kNotACardItem));
  }
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    EXPECT_EQ(sheet.CardOf(c), truth[c]) << "corner " << c;
  }
  EXPECT_EQ(sheet.CardCount(), kCardCount);
  EXPECT_FALSE(sheet.Fault().has_value());
  ASSERT_TRUE(IsWindowEnabled(teach->SaveButton()));

  SendMessageW(teach->SaveButton(), BM_CLICK, 0, 0);
  EXPECT_EQ(form_->TeachWindow(), nullptr) << "the window stays open after the save";
  EXPECT_EQ(refused_writes_, 1);
  EXPECT_FALSE(std::filesystem::exists(beside_ / "vantrel-cards.bmp"));
  EXPECT_TRUE(std::filesystem::exists(local_ / "vantrel-cards.bmp"));
  EXPECT_TRUE(form_->LearnedStrip());
  // Every card named: none is said to be unknown any more.
  EXPECT_EQ(form_->GetTrayIcon().Hint, L"Vantrel：正在记牌；已学 54 张牌（vantrel-cards.bmp）");
  EXPECT_TRUE(form_->Corners().Empty());

  // The very next deal, with the bank built from the saved strip: no mismatch at any frame.
  int tracked = 0;
  while (frame_ + 1 < frames.size()) {
    ASSERT_NO_FATAL_FAILURE(Step());
    if (frame_ < reveal) continue;
    SCOPED_TRACE("frame " + std::to_string(frame_));
    ASSERT_EQ(Snapshot(form_->Overlay()->Core()->DealPart(), form_->Lasting().tracker),
              truth_.State());
    tracked += form_->Overlay()->Core()->DealPart().DealState == kDealUnderWay ? 1 : 0;
  }
  EXPECT_GT(tracked, 10);
  EXPECT_TRUE(form_->Corners().Empty()) << "a corner of the taught art was still unknown";

  // The next start: nothing beside the program, the strip from the local folder.
  const TemplateBank bank = form_->Bank();
  Close();
  TApplication application;
  TfrmMain again(application, Folders(), OneThread(calls_));
  EXPECT_TRUE(again.LearnedStrip());
  EXPECT_EQ(again.Bank().TemplateCrcs, bank.TemplateCrcs);
  EXPECT_EQ(again.Bank().ColourCrcs, bank.ColourCrcs);
  bool can_close = true;
  again.FormCloseQuery(can_close);
}

}  // namespace
}  // namespace vantrel::wine_test
