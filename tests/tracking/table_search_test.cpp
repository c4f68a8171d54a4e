// The search for the table: found in every frame it covers, for an art the bank knows and one it
// does not; never found in a decoy (no cards, the cards face down, a spacing one pixel off, two of
// the three cards, a table drawn at another scale), each beside a table that is found; and what it
// must not read it never captures.
#include "tracking/table_search.h"

#include <gtest/gtest.h>

#include <string>

#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"
#include "tests/tracking/table_fixture.h"
#include "tests/tracking/test_pictures.h"
#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

using testing::RecordingContext;

// A frame of a seeded deal in which the bottom cards show face up, and one in which they lie
// face down.
const sim::TableState& DealFrame(bool face_up) {
  static const std::vector<sim::Frame> frames = sim::Game(3).NextDeal();
  for (const sim::Frame& f : frames) {
    if (f.table.BottomShown() && f.table.BottomFaceUp() == face_up) return f.table;
  }
  throw std::logic_error("the deal shows no such frame");
}

const TemplateBank& Bank() {
  static const TemplateBank bank = BuildTemplateBank(testing::TestPictures().imgTemplet);
  return bank;
}

std::optional<Point> Find(const Bitmap& picture, const TableSearchArea& area = {}) {
  StillImageContext context = StillImageContext::Reading(picture);
  return FindTable(context, Bank(), area);
}

std::string FrameName(const sim::OtherFrame& f) {
  return std::to_string(f.top) + "," + std::to_string(f.left);
}

TEST(TableSearch, FindsTheTableInEveryFrameItCoversWhetherOrNotTheBankKnowsTheArt) {
  const sim::OtherFrame frames[] = {{31, 8},  {30, 8}, {22, 4}, {51, 8}, {45, 8},
                                    {78, 52}, {0, 0},  {30, 4}, {78, 0}, {0, 52}};
  // The classic art's corners are the bank's; the second art's are none of them.
  for (const CardArt art : {CardArt::kClassic, CardArt::kSecond}) {
    const sim::TablePainter painter(LoadTablePictures(art));
    for (const sim::OtherFrame& frame : frames) {
      SCOPED_TRACE(std::string(CardArtName(art)) + " art, frame " + FrameName(frame));
      const Bitmap window = painter.PaintWindowInFrame(DealFrame(true), frame);
      EXPECT_EQ(Find(window), frame.TableOffset());
      // Tried first where the table is or far from it: the same place.
      EXPECT_EQ(Find(window, {frame.TableOffset()}), frame.TableOffset());
      EXPECT_EQ(Find(window, {{40, -20}}), frame.TableOffset());
      // Face down, the same window shows no table yet.
      EXPECT_EQ(Find(painter.PaintWindowInFrame(DealFrame(false), frame)), std::nullopt);
    }
  }
}

// Three cards of the classic art at `left`, `left + step` and `left + 2 step` on the layout's
// row, over a table without cards; `shown` says which of the three lie there.
Bitmap CardsSpaced(int step, std::array<bool, 3> shown = {true, true, true}) {
  Bitmap window = sim::TablePainter(LoadTablePictures()).PaintWindow(sim::TableState{});
  const Bitmap& cards = testing::TestTablePictures().cards;
  const int faces[3] = {12, 30, 47};
  for (int k = 0; k < 3; ++k) {
    if (!shown[k]) continue;
    CopyRect(window, {layout::kBottomCardLeft + step * k, layout::kBottomCardTop}, cards,
             Rect{kCardWidth * faces[k], 0, kCardWidth * (faces[k] + 1), kCardHeight});
  }
  return window;
}

// Every pixel (x, y) of the result is the picture's (x * 4 / 5, y * 4 / 5): the window drawn at
// 125 %, as a scaled display shows it.
Bitmap Scaled(const Bitmap& picture) {
  Bitmap out(picture.Width() * 5 / 4, picture.Height() * 5 / 4);
  for (int y = 0; y < out.Height(); ++y) {
    for (int x = 0; x < out.Width(); ++x) out.SetPixel(x, y, picture.Pixel(x * 4 / 5, y * 4 / 5));
  }
  return out;
}

TEST(TableSearch, DecoysStayUnfoundBesideTablesThatAreFound) {
  const sim::TablePainter painter(LoadTablePictures());
  const Bitmap dealt = painter.PaintWindow(DealFrame(true));
  struct Case {
    const char* what;
    Bitmap picture;
    std::optional<Point> found;
  };
  const Case cases[] = {
      {"the cards at the layout's spacing", CardsSpaced(layout::kBottomCardStep), Point{}},
      {"a spacing one pixel short", CardsSpaced(layout::kBottomCardStep - 1), std::nullopt},
      {"a spacing one pixel long", CardsSpaced(layout::kBottomCardStep + 1), std::nullopt},
      {"the first two of the three", CardsSpaced(layout::kBottomCardStep, {true, true, false}),
       std::nullopt},
      {"the last two of the three", CardsSpaced(layout::kBottomCardStep, {false, true, true}),
       std::nullopt},
      {"a table with no cards", painter.PaintWindow(sim::TableState{}), std::nullopt},
      {"the cards face down", painter.PaintWindow(DealFrame(false)), std::nullopt},
      {"a dealt table", dealt, Point{}},
      {"the dealt table at 125 %", Scaled(dealt), std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Find(c.picture), c.found) << c.what;
}

TEST(TableSearch, WhatItMustNotReadItNeverCapturesAndALogoOverOneCornerIsBorne) {
  // The table 20 columns right of the layout's: the logo stamped at the layout's place lies over
  // the middle card's corner.
  const sim::OtherFrame frame{30, 24};
  const Bitmap window =
      sim::TablePainter(LoadTablePictures()).PaintWindowInFrame(DealFrame(true), frame);
  const ProbePoints layout_probes = TableAt({}).probes;
  const Rect logo{layout_probes.LogoPos.x, layout_probes.LogoPos.y,
                  layout_probes.LogoPos.x + kLogoSize, layout_probes.LogoPos.y + kLogoSize};
  ASSERT_TRUE(
      logo.Contains(TableAt(frame.TableOffset()).BottomCard(2).x + 15, layout::kBottomCardTop + 5));
  const Rect strip{0, 120, 1048, 257};
  RecordingContext context(window);
  context.Stamp(testing::TestPictures().imgLogo, layout_probes.LogoPos);
  EXPECT_EQ(FindTable(context, Bank(), {{}, {logo, strip}}), frame.TableOffset());
  ASSERT_FALSE(context.captures.empty());
  for (const Rect& r : context.captures) {
    for (const Rect& hole : {logo, strip}) {
      const bool apart = r.Right <= hole.Left || hole.Right <= r.Left || r.Bottom <= hole.Top ||
                         hole.Bottom <= r.Top;
      EXPECT_TRUE(apart) << testing::CaptureLog(r) << " reads " << testing::CaptureLog(hole);
    }
  }
  // The control: told nothing, the search's captures cover the logo's place.
  RecordingContext reading(window);
  reading.Stamp(testing::TestPictures().imgLogo, layout_probes.LogoPos);
  EXPECT_EQ(FindTable(reading, Bank(), {}), frame.TableOffset());
  bool read_logo = false;
  for (const Rect& r : reading.captures) {
    read_logo = read_logo || (r.Left < logo.Right && logo.Left < r.Right && r.Top < logo.Bottom &&
                              logo.Top < r.Bottom);
  }
  EXPECT_TRUE(read_logo);
}

TEST(TableSearch, TheBottomCardsAtAPlaceAndNotOneRowOrColumnOff) {
  const sim::OtherFrame frame{31, 8};
  const Bitmap window =
      sim::TablePainter(LoadTablePictures()).PaintWindowInFrame(DealFrame(true), frame);
  StillImageContext context = StillImageContext::Reading(window);
  const Point at = frame.TableOffset();
  EXPECT_EQ(BottomCardsAt(context, at), true);
  for (const Point off : {Point{0, 1}, Point{0, -1}, Point{1, 0}, Point{-1, 0}}) {
    EXPECT_EQ(BottomCardsAt(context, {at.x + off.x, at.y + off.y}), false) << off.x << "," << off.y;
  }
  // Beyond the picture nothing can be read: no answer either way.
  EXPECT_EQ(BottomCardsAt(context, {-400, -100}), std::nullopt);
}

}  // namespace
}  // namespace vantrel
