// Teaching the program a card art while playing, in one process: the stand-in game of the second
// art, stepped frame by frame, beside the main form. With the built-in strip, over a few deals the
// form collects the corners it cannot read; the teaching window shows each of them, enlarged in
// its colours, with a proposal that is never wrong; the test names the corners asked for and
// those left without a card with the keyboard alone, is asked before names are dropped, and
// saves. Writing beside the program is made to fail, so the strip goes into the local folder; the
// very next deal is then tracked without a mismatch against its truth, and the next start reads
// the strip from there. With a learned strip whose two cards are swapped, two deals' own hands
// read out of order and the hint says so; "查看已学牌面…" puts the names right, and
// "恢复内置牌面" removes the strip, saying which file it could not.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "graphics/bmp_file.h"
#include "recognition/fingerprint.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "simulator/ground_truth.h"
#include "tests/shell/teaching_keys.h"
#include "tests/windows/game_thread.h"
#include "tests/windows/test_folders.h"
#include "tests/windows/wine_harness.h"
#include "tools/sim_replay/read_back.h"
#include "tools/vantrel-table/table_messages.h"
#include "tools/vantrel-table/table_window.h"
#include "tracking/hand_order_check.h"
#include "tracking/tracker_snapshot.h"
#include "win32/Main.h"
#include "win32/win32_files.h"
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
    calls_.ask = [this](HWND, const std::wstring& question) {
      questions_.push_back(question);
      return answer_;
    };
    BeforeStart();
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
  // What is to be in the folders when the program starts.
  virtual void BeforeStart() {}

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

  // A key pressed in the teaching window.
  static void Press(HWND window, WPARAM key) {
    SendMessageW(window, WM_KEYDOWN, key, 1);
    if (IsWindow(window)) SendMessageW(window, WM_KEYUP, key, 0xC0000001);
  }

  // With the grid's keyboard cursor: the arrows to the cell of `choice`, then space.
  static void ChooseByKeys(const TfrmTeach& teach, int choice) {
    ASSERT_EQ(teach.Model().FocusOn(), TeachingModel::Focus::kGrid);
    for (const TeachingKey key : testing::ArrowsToCell(teach.Model(), choice)) {
      Press(teach.Handle(), key == TeachingKey::kUp     ? VK_UP
                            : key == TeachingKey::kDown ? VK_DOWN
                            : key == TeachingKey::kLeft ? VK_LEFT
                                                        : VK_RIGHT);
    }
    ASSERT_EQ(teach.Model().GridCursor(), choice) << "the arrows did not reach the cell";
    Press(teach.Handle(), VK_SPACE);
  }

  static void ClickAt(HWND window, const RECT& at) {
    const LPARAM middle = MAKELPARAM((at.left + at.right) / 2, (at.top + at.bottom) / 2);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    if (IsWindow(window)) SendMessageW(window, WM_LBUTTONUP, 0, middle);
  }

  // Whether the tray's hint says `words`.
  bool HintSays(const std::wstring& words) const {
    return form_->GetTrayIcon().Hint.find(words) != std::wstring::npos;
  }

  const std::filesystem::path beside_ = FreshTestFolder("teaching-beside");
  const std::filesystem::path local_ = FreshTestFolder("teaching-local") / "Vantrel";
  const std::filesystem::path pictures_ = FreshTestFolder("teaching-pictures");
  int refused_writes_ = 0;
  std::vector<std::wstring> questions_;
  bool answer_ = false;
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
  // With no name chosen, Esc closes at once; the key pressed on the keyboard, as the player does,
  // reaches the window.
  PressKeys({VK_ESCAPE});
  EXPECT_TRUE(WaitUntil([&] { return form_->TeachWindow() == nullptr; }, kTimeout))
      << "Esc on the keyboard did not reach the window";
  EXPECT_TRUE(questions_.empty()) << "asked with nothing to drop";
  form_->TrayMenu().Dispatch(TfrmMain::kTeachCommand);
  teach = form_->TeachWindow();
  ASSERT_NE(teach, nullptr);
  EXPECT_EQ(GetFocus(), teach->Handle()) << "the keyboard is not the window's";
  const TeachingSheet* sheet_shown = &teach->Sheet();
  const TeachingSheet& sheet = *sheet_shown;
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
  EXPECT_FALSE(teach->Model().CanSave());
  EXPECT_EQ(teach->Selected(), sheet.Asked()[0]);
  EXPECT_EQ(teach->AdviceShown(), L"请先认出红框里的牌是哪张，其余的大多会自动认出。");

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

  // By the keyboard alone: Tab to the grid, the arrows to the card, space. A name chosen and
  // Esc: the window asks, and a yes drops the name with the window.
  const std::size_t first = sheet.Asked()[0];
  Press(teach->Handle(), VK_TAB);
  ASSERT_NO_FATAL_FAILURE(ChooseByKeys(*teach, truth[first]));
  EXPECT_EQ(sheet.Choice(first), truth[first]);
  EXPECT_EQ(teach->Selected(), sheet.Asked()[0]) << "the selection is not on the next one asked";
  answer_ = true;
  Press(teach->Handle(), VK_ESCAPE);
  EXPECT_EQ(questions_, std::vector<std::wstring>{L"放弃已选的 1 个名字？"});
  EXPECT_EQ(form_->TeachWindow(), nullptr);
  form_->TrayMenu().Dispatch(TfrmMain::kTeachCommand);
  teach = form_->TeachWindow();
  ASSERT_NE(teach, nullptr);
  sheet_shown = &teach->Sheet();
  ASSERT_EQ(sheet_shown->Asked().size(), 2u) << "the name dropped is still there";

  // Then every corner: those asked for, then each left without a name, the selection moving on
  // by itself after every choice.
  const TeachingSheet& named = *sheet_shown;
  Press(teach->Handle(), VK_TAB);
  for (std::size_t k = 0; k <= named.Size(); ++k) {
    const std::size_t c = teach->Selected();
    if (named.Asked().empty() &&
        (named.CardOf(c) >= 0 || named.Choice(c) != TeachingSheet::kNoChoice)) {
      break;
    }
    if (k == 2) {
      EXPECT_TRUE(named.Asked().empty());
      EXPECT_GE(named.CardCount(), 48) << "one card of each colour named";
    }
    ASSERT_NO_FATAL_FAILURE(
        ChooseByKeys(*teach, truth[c] >= 0 ? truth[c] : TeachingSheet::kNotACard));
  }
  for (std::size_t c = 0; c < named.Size(); ++c) {
    EXPECT_EQ(named.CardOf(c), truth[c]) << "corner " << c;
  }
  EXPECT_EQ(named.CardCount(), kCardCount);
  EXPECT_FALSE(named.Fault().has_value());
  ASSERT_TRUE(teach->Model().CanSave());
  UpdateWindow(teach->Handle());
  WriteWindowPicture(teach->Handle(), "teaching_window_named.bmp");

  // Esc and "取消", answered no: the window stays with its names.
  answer_ = false;
  questions_.clear();
  const int chosen = teach->Model().Unsaved();
  ASSERT_GT(chosen, 0);
  const std::wstring question = L"放弃已选的 " + std::to_wstring(chosen) + L" 个名字？";
  Press(teach->Handle(), VK_ESCAPE);
  ClickAt(teach->Handle(), teach->CancelRect());
  EXPECT_EQ(questions_, (std::vector<std::wstring>{question, question}));
  ASSERT_EQ(form_->TeachWindow(), teach);

  // Enter, on the keyboard, saves.
  ASSERT_EQ(GetForegroundWindow(), teach->Handle());
  PressKeys({VK_RETURN});
  EXPECT_TRUE(WaitUntil([&] { return form_->TeachWindow() == nullptr; }, kTimeout))
      << "the window stays open after the save";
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

// A lobby giving way to the table: another window of the same program keeps the corners.
TEST_F(Teaching, AnotherWindowOfTheSameProgramKeepsTheCorners) {
  truth_.Step(game_.Table()->Frames()[0].table);
  while (form_->Corners().Empty() && frame_ + 1 < game_.Table()->Frames().size()) {
    ASSERT_NO_FATAL_FAILURE(Step());
  }
  const std::size_t kept = form_->Corners().CornerCount();
  ASSERT_GT(kept, 0u);
  // The first window loses its caption (the program detaches), another one comes.
  PostMessageW(window_, table::kHideCaptionMessage, 1, 0);
  ASSERT_TRUE(WaitUntil([&] { return !form_->IsAttached(); }, kTimeout));
  GameThread table{Options()};
  ASSERT_NE(table.Table(), nullptr) << table.Error();
  ASSERT_TRUE(WaitUntil(
      [&] {
        return form_->Overlay() != nullptr &&
               GetParent(form_->Overlay()->Handle()) == table.Table()->Handle();
      },
      kTimeout));
  EXPECT_EQ(form_->Corners().CornerCount(), kept);
  Close();  // while the window the strip is in is still there
}

// The second art learned whole, but for two cards whose names are swapped: the first card of
// the own hand at the first deal's start and the last one at the second's.
class SwappedNames : public Teaching {
 protected:
  void BeforeStart() override {
    const std::vector<sim::Frame>& frames = game_.Table()->Frames();
    for (std::size_t k = 0; k < frames.size(); ++k) {
      if (frames[k].event.kind != sim::EventKind::kReveal) continue;
      reveals_.push_back(k);
      hands_.push_back(frames[k].table.hands[sim::kOwnSeat]);
    }
    ASSERT_GE(reveals_.size(), 3u);
    swapped_ = {hands_[0].front(), hands_[1].back()};
    ASSERT_NE(swapped_.first, swapped_.second);
    const Bitmap& cards = LoadTablePictures(CardArt::kSecond).cards;
    right_ = EmptyLearnedStrip();
    for (int k = 0; k < kCardCount; ++k) {
      Bitmap cell(kCellWidth, kCellHeight);
      CopyRect(cell, {0, 0}, cards, {kCardWidth * k, 0, kCardWidth * k + kCellWidth, kCellHeight});
      SetLearnedCell(right_, k, cell);
    }
    Bitmap wrong = right_;
    const auto [a, b] = swapped_;
    CopyRect(wrong, {a * kCellWidth, 0}, right_,
             {b * kCellWidth, 0, (b + 1) * kCellWidth, kCellHeight});
    CopyRect(wrong, {b * kCellWidth, 0}, right_,
             {a * kCellWidth, 0, (a + 1) * kCellWidth, kCellHeight});
    ReplaceFileWith((beside_ / "vantrel-cards.bmp").c_str(), EncodeBmp24(wrong));
  }

  // The hand as the swapped names read it.
  CodeList ReadSwapped(const std::vector<int>& hand) const {
    CodeList codes;
    for (const int card : hand) {
      codes.Append(CardCode(card == swapped_.first    ? swapped_.second
                            : card == swapped_.second ? swapped_.first
                                                      : card));
    }
    return codes;
  }

  std::vector<std::size_t> reveals_;
  std::vector<std::vector<int>> hands_;
  std::pair<int, int> swapped_;
  Bitmap right_;
};

TEST_F(SwappedNames, TwoDealsOutOfOrderAreSaidTheNamesArePutRightAndTheBuiltInStripComesBack) {
  ASSERT_TRUE(form_->LearnedStrip());
  for (std::size_t d = 0; d < 2; ++d) {
    CodeList truly;
    for (const int card : hands_[d]) truly.Append(CardCode(card));
    ASSERT_TRUE(InDisplayOrder(truly)) << "deal " << d;
    ASSERT_FALSE(InDisplayOrder(ReadSwapped(hands_[d]))) << "deal " << d;
  }
  const std::wstring doubt = L"牌面可能认错了：右键图标 → 查看已学牌面…";
  truth_.Step(game_.Table()->Frames()[0].table);

  // One deal out of order says nothing yet; the second does.
  while (frame_ < reveals_[0]) ASSERT_NO_FATAL_FAILURE(Step());
  EXPECT_TRUE(form_->Corners().Empty()) << "the learned strip does not read the art";
  EXPECT_EQ(form_->Lasting().tracker.HandOrder.DealsOutOfOrder(), 1);
  EXPECT_TRUE(HoldsFor([&] { return !HintSays(doubt); }, 300));
  while (frame_ < reveals_[1]) ASSERT_NO_FATAL_FAILURE(Step());
  EXPECT_EQ(form_->Lasting().tracker.HandOrder.DealsOutOfOrder(), 2);
  ASSERT_TRUE(WaitUntil([&] { return HintSays(doubt); }, kTimeout))
      << "the hint says: " << ::testing::PrintToString(form_->GetTrayIcon().Hint);

  // "查看已学牌面…": every learned card with its name; the two put right by the keyboard, the
  // first given its card (the other corner that had it goes back to no name, and is selected).
  ASSERT_TRUE(form_->TrayMenu().IsEnabled(TfrmMain::kViewLearnedCommand));
  form_->TrayMenu().Dispatch(TfrmMain::kViewLearnedCommand);
  TfrmTeach* teach = form_->TeachWindow();
  ASSERT_NE(teach, nullptr);
  const TeachingSheet& sheet = teach->Sheet();
  ASSERT_EQ(sheet.Size(), static_cast<std::size_t>(kCardCount));
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    ASSERT_EQ(sheet.Choice(c), static_cast<int>(c)) << "corner " << c;
  }
  EXPECT_EQ(teach->Model().CloseQuestion(), "") << "nothing changed yet";
  const auto [a, b] = swapped_;
  // Two cards of different colours swapped contradict their colours: the window says so there.
  if (const auto fault = sheet.Fault()) {
    EXPECT_EQ(fault->kind, LabelProblem::Kind::kRefutedByTable);
    ASSERT_EQ(fault->corners.size(), 1u);
    EXPECT_TRUE(fault->corners[0] == static_cast<std::size_t>(a) ||
                fault->corners[0] == static_cast<std::size_t>(b));
    EXPECT_EQ(teach->Selected(), fault->corners[0]);
  }
  // The corner named b is truly a.
  while (teach->Selected() < static_cast<std::size_t>(b)) Press(teach->Handle(), VK_RIGHT);
  while (teach->Selected() > static_cast<std::size_t>(b)) Press(teach->Handle(), VK_LEFT);
  ASSERT_EQ(teach->Selected(), static_cast<std::size_t>(b));
  Press(teach->Handle(), VK_TAB);
  ASSERT_NO_FATAL_FAILURE(ChooseByKeys(*teach, a));
  EXPECT_EQ(sheet.Choice(static_cast<std::size_t>(a)), TeachingSheet::kNoChoice);
  EXPECT_EQ(teach->Selected(), static_cast<std::size_t>(a));
  ASSERT_NO_FATAL_FAILURE(ChooseByKeys(*teach, b));
  EXPECT_EQ(teach->Model().Unsaved(), 2);
  Press(teach->Handle(), VK_RETURN);
  EXPECT_EQ(form_->TeachWindow(), nullptr) << "not saved";
  // Beside the program it could not be written: the local folder has the strip put right.
  const StripFile saved = ReadStripFile((local_ / "vantrel-cards.bmp").wstring());
  ASSERT_EQ(saved.found, StripFile::Found::kBytes);
  EXPECT_EQ(BuildLearnedBank(DecodeBmp(saved.bytes)).TemplateCrcs,
            BuildLearnedBank(right_).TemplateCrcs);
  EXPECT_EQ(form_->Bank().TemplateCrcs, BuildLearnedBank(right_).TemplateCrcs);
  EXPECT_FALSE(HintSays(doubt));

  // The third deal reads its own hand in order, and the hint stays as it is.
  while (frame_ < reveals_[2]) ASSERT_NO_FATAL_FAILURE(Step());
  EXPECT_EQ(form_->Lasting().tracker.HandOrder.DealsOutOfOrder(), 2);
  EXPECT_TRUE(HoldsFor([&] { return !HintSays(doubt); }, 300));

  // "恢复内置牌面", answered no: nothing changes.
  ASSERT_TRUE(form_->TrayMenu().IsEnabled(TfrmMain::kRestoreBuiltInCommand));
  answer_ = false;
  form_->TrayMenu().Dispatch(TfrmMain::kRestoreBuiltInCommand);
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], L"恢复内置牌面？已学的牌面会被删除。");
  EXPECT_TRUE(form_->LearnedStrip());
  EXPECT_TRUE(std::filesystem::exists(local_ / "vantrel-cards.bmp"));
  // Answered yes, with the file beside the program held open by another program: the local one
  // goes, the balloon names the one that stays.
  const std::wstring held = (beside_ / "vantrel-cards.bmp").wstring();
  OwnedKernelHandle holder(CreateFileW(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                       OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(holder);
  answer_ = true;
  const int balloons = form_->GetTrayIcon().Balloons();
  form_->TrayMenu().Dispatch(TfrmMain::kRestoreBuiltInCommand);
  holder.Close();
  EXPECT_EQ(questions_.size(), 2u);
  EXPECT_FALSE(form_->LearnedStrip());
  EXPECT_FALSE(std::filesystem::exists(local_ / "vantrel-cards.bmp"));
  EXPECT_TRUE(std::filesystem::exists(beside_ / "vantrel-cards.bmp"));
  EXPECT_EQ(form_->GetTrayIcon().Balloons(), balloons + 1);
  EXPECT_EQ(form_->GetTrayIcon().BalloonTitle(), L"已恢复内置牌面");
  const std::wstring said = form_->GetTrayIcon().BalloonText();
  EXPECT_EQ(said.rfind(L"无法删除 " + held + L"（", 0), 0u) << ::testing::PrintToString(said);
  EXPECT_NE(said.find(L"下次启动时它仍会被使用"), std::wstring::npos);
  EXPECT_EQ(form_->Bank().TemplateCrcs,
            BuildTemplateBank(LoadProgramPictures().imgTemplet).TemplateCrcs);
  EXPECT_FALSE(form_->TrayMenu().IsEnabled(TfrmMain::kViewLearnedCommand));
  EXPECT_FALSE(form_->TrayMenu().IsEnabled(TfrmMain::kRestoreBuiltInCommand));
  EXPECT_EQ(form_->GetTrayIcon().Hint, L"Vantrel：正在记牌") << "the learned strip's part gone";
}

}  // namespace
}  // namespace vantrel::wine_test
