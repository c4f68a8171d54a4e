// The overlay core while the table is unfound: nothing is read from the table and nothing is
// collected, the logo lies where the client area suggests, and the step that finds the table
// moves the logo with it and takes that deal's start; the player's sight of the table over a
// clock of the test's; and a table that moves by a row is found again after the long wait.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "overlay/overlay_core.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"
#include "tests/tracking/table_fixture.h"
#include "tests/tracking/test_pictures.h"
#include "tracking/table_search.h"

namespace vantrel {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;
using testing::RecordingContext;
using testing::TestPictures;
using testing::TestTablePictures;

bool Overlaps(const Rect& a, const Rect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

class TableFinding : public ::testing::Test {
 protected:
  TableFinding() {
    const std::vector<sim::Frame> frames = sim::Game(3).NextDeal();
    for (const sim::Frame& f : frames) {
      if (f.table.BottomShown() && !f.table.BottomFaceUp() && !face_down_) face_down_ = f.table;
      if (f.table.BottomFaceUp() && !face_up_) face_up_ = f.table;
    }
  }

  Bitmap Window(const sim::TableState& t, sim::OtherFrame frame) const {
    return painter_->PaintWindowInFrame(t, frame);
  }
  void Open(const Bitmap& first) {
    context_ = std::make_unique<RecordingContext>(first);
    context_->client = client_;
    core_ = std::make_unique<OverlayCore>(*context_, TestPictures(), bank_, lasting_, 1280,
                                          [this] { return now_; });
    core_->FormShow();
  }
  // The game repaints: the watch sees it and the step follows.
  void Repaint(const Bitmap& picture) {
    context_->Show(picture);
    ASSERT_TRUE(core_->tmrWatchUpdateTimer());
    core_->tmrWatchCardTimer();
  }
  bool LogoAt(Point at) const {
    const Bitmap& logo = TestPictures().imgLogo;
    for (int y = 0; y < logo.Height(); ++y) {
      for (int x = 0; x < logo.Width(); ++x) {
        if (context_->Image().Pixel(at.x + x, at.y + y) != logo.Pixel(x, y)) return false;
      }
    }
    return true;
  }

  // The classic art, whose corners the bank knows; a test may paint an art it does not.
  std::unique_ptr<sim::TablePainter> painter_ =
      std::make_unique<sim::TablePainter>(LoadTablePictures());
  const TemplateBank bank_ = BuildTemplateBank(TestPictures().imgTemplet);
  std::optional<sim::TableState> face_down_, face_up_;
  std::optional<Point> client_;
  SteadyTime now_{};
  LastingState lasting_;
  std::unique_ptr<RecordingContext> context_;
  std::unique_ptr<OverlayCore> core_;
};

TEST_F(TableFinding, UnfoundNothingIsReadButTheSearchAndTheFindingStepTakesTheDealStart) {
  // An art the bank does not know, whose corners the deal start collects; a menu bar under a
  // Windows 10 caption.
  painter_ = std::make_unique<sim::TablePainter>(LoadTablePictures(CardArt::kSecond));
  const sim::OtherFrame frame{51, 8};
  Open(Window(sim::TableState{}, frame));
  for (const sim::TableState& t : {sim::TableState{}, *face_down_}) {
    context_->captures.clear();
    context_->reads.clear();
    Repaint(Window(t, frame));
    EXPECT_FALSE(lasting_.table.Found());
    EXPECT_EQ(core_->DealPart().DealState, kNoDeal);
    // The watch's one pixel, then only the search's band.
    ASSERT_EQ(context_->reads.size(), 1u);
    EXPECT_EQ(context_->reads[0], core_->Probes().LogoProbe);
    for (const Rect& r : context_->captures) {
      const Rect band = TableSearchBand();
      const Rect logo{core_->Probes().LogoPos.x, core_->Probes().LogoPos.y,
                      core_->Probes().LogoPos.x + kLogoSize, core_->Probes().LogoPos.y + kLogoSize};
      EXPECT_TRUE((r.Left >= band.Left && r.Right <= band.Right && r.Top >= band.Top &&
                   r.Bottom <= band.Bottom) ||
                  r == logo)
          << testing::CaptureLog(r);
    }
  }
  EXPECT_EQ(lasting_.corners.CornerCount(), 0u) << "nothing collected from a table not found";

  // The bottom cards turn face up: found, and the deal started in the same step, the logo moved
  // with the table.
  Repaint(Window(*face_up_, frame));
  ASSERT_TRUE(lasting_.table.Found());
  EXPECT_EQ(lasting_.table.Offset(), frame.TableOffset());
  EXPECT_EQ(core_->Table(), TableAt(frame.TableOffset()));
  EXPECT_EQ(core_->DealPart().DealState, kDealUnderWay);
  EXPECT_GE(lasting_.corners.CornerCount(), face_up_->hands[sim::kOwnSeat].size());
  EXPECT_TRUE(LogoAt(TableAt(frame.TableOffset()).probes.LogoPos));
  // Where the logo lay before, the game's pixels again.
  const Bitmap painted = Window(*face_up_, frame);
  const Point old = TableAt({}).probes.LogoPos;
  for (int y = old.y; y < TableAt(frame.TableOffset()).probes.LogoPos.y; ++y) {
    EXPECT_EQ(context_->Image().Pixel(old.x + 3, y), painted.Pixel(old.x + 3, y)) << y;
  }
}

// Decoys: the table shows bottom cards, but not as the layout has them. The table stays unfound
// and nothing is read from it but the search's band; the right table beside them is found.
TEST_F(TableFinding, DecoysStayUnfoundAndNothingIsReadFromThem) {
  const Bitmap& cards = TestTablePictures().cards;
  const auto spaced = [&](int step, std::array<bool, 3> shown) {
    Bitmap window = painter_->PaintWindow(*face_up_);
    // The felt of an empty table where the layout has the bottom cards, then the cards.
    const Bitmap empty = painter_->PaintWindow(sim::TableState{});
    const Rect row{0, layout::kBottomCardTop - 3, window.Width(), layout::kBottomCardTop + 100};
    CopyRect(window, {row.Left, row.Top}, empty, row);
    for (int k = 0; k < 3; ++k) {
      if (!shown[k]) continue;
      const int card = face_up_->bottom[k];
      CopyRect(window, {layout::kBottomCardLeft + step * k, layout::kBottomCardTop}, cards,
               Rect{kCardWidth * card, 0, kCardWidth * (card + 1), kCardHeight});
    }
    return window;
  };
  struct Case {
    const char* what;
    Bitmap picture;
  };
  const Case decoys[] = {
      {"a spacing one pixel short", spaced(layout::kBottomCardStep - 1, {true, true, true})},
      {"a spacing one pixel long", spaced(layout::kBottomCardStep + 1, {true, true, true})},
      {"two of the three", spaced(layout::kBottomCardStep, {true, false, true})},
  };
  for (const Case& c : decoys) {
    SCOPED_TRACE(c.what);
    lasting_ = LastingState();
    Open(c.picture);
    context_->captures.clear();
    context_->reads.clear();
    Repaint(c.picture);
    EXPECT_FALSE(lasting_.table.Found());
    EXPECT_EQ(core_->DealPart().DealState, kNoDeal);
    EXPECT_EQ(context_->reads.size(), 1u) << "the watch's pixel alone";
    const Rect band = TableSearchBand();
    for (const Rect& r : context_->captures) {
      const bool in_band = r.Left >= band.Left && r.Right <= band.Right && r.Top >= band.Top &&
                           r.Bottom <= band.Bottom;
      EXPECT_TRUE(in_band || r.Width() == kLogoSize) << testing::CaptureLog(r);
    }
  }
  // The control: the cards at the layout's spacing are the table.
  lasting_ = LastingState();
  const Bitmap right = spaced(layout::kBottomCardStep, {true, true, true});
  Open(right);
  Repaint(right);
  EXPECT_TRUE(lasting_.table.Found());
  EXPECT_EQ(core_->DealPart().DealState, kDealUnderWay);
}

TEST_F(TableFinding, TheLogoLiesWhereTheClientAreaSuggestsAndTheStripIsNeverRead) {
  // A client area below the logo's old place: a game with a tall caption and a menu bar.
  const sim::OtherFrame frame{78, 8};
  client_ = Point{frame.left, frame.top};
  Open(Window(sim::TableState{}, frame));
  const Point suggested = OffsetForClient(*client_);
  EXPECT_EQ(core_->Probes().LogoPos, TableAt(suggested).probes.LogoPos);
  EXPECT_TRUE(LogoAt(TableAt(suggested).probes.LogoPos));
  // The strip at client (0, 62), as the window shows it.
  const Rect strip{client_->x, client_->y + kOverlayTop, client_->x + context_->Width(),
                   client_->y + kOverlayTop + kOverlayHeight};
  context_->captures.clear();
  Repaint(Window(*face_up_, frame));
  EXPECT_EQ(lasting_.table.Offset(), frame.TableOffset());
  EXPECT_EQ(core_->DealPart().DealState, kDealUnderWay);
  bool searched = false;
  for (const Rect& r : context_->captures) {
    if (Overlaps(r, TableSearchBand())) searched = true;
    if (r == core_->Table().OwnHandRect) break;  // the deal start's reads begin
    EXPECT_FALSE(Overlaps(r, strip)) << testing::CaptureLog(r);
  }
  EXPECT_TRUE(searched);
}

TEST_F(TableFinding, ThePlayerIsToldOnlyAfterRepaintsForTheWholeWait) {
  // A table at another scale: never found.
  Bitmap scaled(1250, 900, testing::kFelt);
  Open(scaled);
  for (int s = 0; s <= 180; s += 30) {
    now_ = SteadyTime{} + seconds(s);
    EXPECT_EQ(lasting_.table.Sight(), TableSight::kWaiting) << s;
    Repaint(scaled);
  }
  EXPECT_EQ(lasting_.table.Sight(), TableSight::kNotFound);
  // Found later after all, the player is told so.
  now_ += minutes(1);
  Repaint(Window(*face_up_, {30, 4}));
  EXPECT_EQ(lasting_.table.Sight(), TableSight::kFound);
}

TEST_F(TableFinding, ATableMovedByARowIsFoundAgainAfterTheLongWait) {
  Open(Window(*face_up_, {30, 4}));
  Repaint(Window(*face_up_, {30, 4}));
  ASSERT_EQ(core_->DealPart().DealState, kDealUnderWay);
  Repaint(Window(sim::TableState{}, {30, 4}));
  ASSERT_EQ(core_->DealPart().DealState, kNoDeal);
  // The frame grows by a row (another theme): the deal probe misses the outline, no deal starts.
  const sim::OtherFrame moved{31, 4};
  now_ += TablePlace::kSearchAgainAfter - seconds(1);
  Repaint(Window(*face_up_, moved));
  EXPECT_EQ(core_->DealPart().DealState, kNoDeal);
  EXPECT_EQ(lasting_.table.Offset(), (Point{}));
  now_ += seconds(1);
  Repaint(Window(*face_up_, moved));
  EXPECT_EQ(lasting_.table.Offset(), moved.TableOffset());
  EXPECT_EQ(core_->DealPart().DealState, kDealUnderWay);
}

TEST_F(TableFinding, ADealStartWhereTheBottomCardsAreNotIsNotTakenAndTheTableIsSoughtAgain) {
  Open(Window(*face_up_, {30, 4}));
  Repaint(Window(*face_up_, {30, 4}));
  Repaint(Window(sim::TableState{}, {30, 4}));
  ASSERT_TRUE(lasting_.table.Found());
  // Only the deal probe's pixel black, the pixel below not: no cards under it.
  Bitmap probe_only = Window(sim::TableState{}, {30, 4});
  const Point deal = core_->Probes().DealProbe;
  probe_only.SetPixel(deal.x, deal.y, kBlack);
  Repaint(probe_only);
  EXPECT_EQ(core_->DealPart().DealState, kNoDeal);
  EXPECT_FALSE(lasting_.table.Found());
  // The control: the bottom cards there, found again and the deal taken.
  Repaint(Window(*face_up_, {30, 4}));
  EXPECT_EQ(core_->DealPart().DealState, kDealUnderWay);
}

}  // namespace
}  // namespace vantrel
