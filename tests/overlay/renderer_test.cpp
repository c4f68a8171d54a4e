// The renderer's picture, pixel for pixel: cell copies, the unseen row with its blank cells and
// marks, the opponents' rows with backs and the landlord's bottom cells, and the change memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "overlay/renderer.h"
#include "recognition/poke_table.h"
#include "tests/overlay/surface_checks.h"
#include "tests/tracking/test_pictures.h"

namespace vantrel {
namespace {

using testing::CellShown;
using testing::kBackgroundGreen;
using testing::kTileColour;
using testing::RowHasRuns;
using testing::ShowsCell;
using testing::ShowsTile;
using testing::TestPictures;

CodeList List(const std::vector<int>& cards) {
  CodeList list;
  for (int c : cards) list.Append(CardCode(c));
  return list;
}

// Three cards of each of ranks 2, A, ..., 5 (kinds 1..3): 33 codes, no bomb and no rocket.
std::vector<int> ThreeOfElevenRanks() {
  std::vector<int> cards;
  for (int r = 0; r < 11; ++r) {
    for (int kind = 1; kind <= 3; ++kind) cards.push_back(CardIndex(r, kind));
  }
  return cards;
}

class RendererTest : public ::testing::Test {
 protected:
  explicit RendererTest(int screen = 1280) : surface(screen, TestPictures().imgBG) {
    surface.ClearSurface(1000);
  }
  const Bitmap& Strip() const { return TestPictures().imgPokeBmp; }
  const Bitmap& Tile() const { return TestPictures().imgBG; }
  const Bitmap& Pic() const { return surface.Picture(); }
  // The cell at row position p of the row with top y.
  int At(int p, int y, int rows = 35) const {
    return CellShown(Pic(), CellX(p), y, Strip(), 0, rows);
  }

  Surface surface;
  RendererMemory memory;
  OverlayTrackerState deal;
  ProgramTrackerState lasting;
  Renderer renderer{surface, Strip(), memory, deal, lasting};
};

TEST_F(RendererTest, DrawCardCellCopiesOneStripCell) {
  struct Case {
    int index;
    CellMode mode;
    int cell;
  };
  // A Face index outside the catalogue, the "-1" of an unrecognised card, shows the empty cell.
  const Case cases[] = {
      {0, CellMode::Face, 0},   {53, CellMode::Face, 53},  {17, CellMode::Back, 54},
      {-1, CellMode::Back, 54}, {-1, CellMode::Empty, 55}, {-1, CellMode::Face, 55},
      {54, CellMode::Face, 55}, {55, CellMode::Face, 55},  {99, CellMode::Face, 55}};
  for (const Case& c : cases) {
    surface.ClearSurface(1000);
    renderer.DrawCardCell(c.index, c.mode, 300, 200);
    EXPECT_TRUE(ShowsCell(Pic(), 300, 200, Strip(), c.cell)) << c.index;
    // Nothing around the cell changes.
    EXPECT_TRUE(ShowsTile(Pic(), {275, 199, 350, 200}, Tile()));
    EXPECT_TRUE(ShowsTile(Pic(), {275, 235, 350, 236}, Tile()));
    EXPECT_TRUE(ShowsTile(Pic(), {299, 200, 300, 235}, Tile()));
    EXPECT_TRUE(ShowsTile(Pic(), {325, 200, 326, 235}, Tile()));
  }
  // Clipped at the surface's edge.
  renderer.DrawCardCell(3, CellMode::Face, 1270, 320);
  EXPECT_EQ(Pic().Pixel(1279, 320), Strip().Pixel(75 + 9, 0));
}

TEST_F(RendererTest, UnseenRowLayoutAndBlankCells) {
  struct Case {
    int n;
    int drawn;  // positions covered: max(n, 37)
  };
  const std::vector<int> pool = [] {
    // 40 codes without a complete rank or both jokers.
    std::vector<int> cards = {1};
    for (int r = 0; r < 13; ++r) {
      for (int kind = 1; kind <= 3; ++kind) cards.push_back(CardIndex(r, kind));
    }
    return cards;
  }();
  const Case cases[] = {{30, 37}, {37, 37}, {40, 40}, {0, 37}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    surface.ClearSurface(1000);
    deal.UnseenList = List(std::vector<int>(pool.begin(), pool.begin() + c.n));
    renderer.DrawUnseenRow();
    for (int p = 0; p < c.n; ++p) EXPECT_EQ(At(p, 14), pool[p]) << p;
    for (int p = c.n; p < c.drawn; ++p) EXPECT_EQ(At(p, 14), kEmptyCell) << p;
    EXPECT_TRUE(ShowsTile(Pic(), {0, 14, 50, 49}, Tile()));
    EXPECT_TRUE(ShowsTile(Pic(), {CellX(c.drawn), 14, 1280, 49}, Tile()));
    EXPECT_EQ(memory.LastUnseenText, deal.UnseenList.CommaText());
  }
  // With 30 codes the blank cells stand at x = 800..950; cells at 37..39 from the earlier call
  // of 40 codes stay until the surface is cleared.
  deal.UnseenList = List(pool);
  renderer.DrawUnseenRow();
  deal.UnseenList = List(std::vector<int>(pool.begin(), pool.begin() + 30));
  renderer.DrawUnseenRow();
  EXPECT_EQ(CellShown(Pic(), 800, 14, Strip()), kEmptyCell);
  EXPECT_EQ(CellShown(Pic(), 950, 14, Strip()), kEmptyCell);
  for (int p = 37; p < 40; ++p) EXPECT_EQ(At(p, 14), pool[p]);
}

TEST_F(RendererTest, RowsAreDrawnOnlyWhenTheirTextChanged) {
  deal.UnseenList = List({3, 4, 9});
  renderer.DrawUnseenRow();
  surface.ClearSurface(1000);
  const auto revision = surface.Revision();
  // Unchanged since last drawn: nothing, not even blank cells, though the surface was cleared.
  renderer.DrawUnseenRow();
  renderer.DrawOpponentRows();  // both lists empty, as the last texts
  EXPECT_EQ(surface.Revision(), revision);
  EXPECT_TRUE(ShowsTile(Pic(), {0, 50, 1280, 339}, Tile()));
  EXPECT_TRUE(ShowsTile(Pic(), {0, 0, 1280, 49}, Tile()));
  deal.UnseenList = List({3, 9});
  renderer.DrawUnseenRow();
  EXPECT_EQ(At(1, 14), 9);
  EXPECT_EQ(memory.LastUnseenText, "03,09");
}

struct MarkCase {
  const char* name;
  std::vector<int> unseen;
  std::vector<testing::Run> row47, row48;
};
void PrintTo(const MarkCase& c, std::ostream* os) {
  *os << c.name;
}

class UnseenMarks : public RendererTest, public ::testing::WithParamInterface<MarkCase> {
 protected:
  UnseenMarks() : RendererTest(1600) {}
};

TEST_P(UnseenMarks, VisiblePartsOfTheLines) {
  deal.UnseenList = List(GetParam().unseen);
  renderer.DrawUnseenRow();
  EXPECT_TRUE(RowHasRuns(Pic(), 47, Tile(), GetParam().row47));
  EXPECT_TRUE(RowHasRuns(Pic(), 48, Tile(), GetParam().row48));
  // A mark leaves the pen black; without one it stays white from the clear.
  const bool marked = std::any_of(GetParam().row47.begin(), GetParam().row47.end(),
                                  [](const testing::Run& r) { return r.colour == 0xFFFF00; });
  EXPECT_EQ(surface.PenColour(), marked ? kBlack : kWhite);
  // The cells' own rows 0..32 are never touched by a mark.
  for (int p = 0; p < static_cast<int>(GetParam().unseen.size()); ++p) {
    EXPECT_EQ(At(p, 14, 33), GetParam().unseen[p]) << p;
  }
}

std::vector<int> WithFourThrees() {
  std::vector<int> cards = ThreeOfElevenRanks();
  cards.insert(cards.end(), {50, 51, 52, 53});
  return cards;
}

std::vector<int> AllCards() {
  std::vector<int> cards;
  for (int i = 0; i < kCardCount; ++i) cards.push_back(i);
  return cards;
}

// Singles of every rank below 2, kind 1.
std::vector<int> Singles() {
  std::vector<int> cards;
  for (int r = 1; r < 13; ++r) cards.push_back(CardIndex(r, 1));
  return cards;
}

std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

constexpr Colour kYellow = 0xFFFF00;
const Colour kGreen = kBackgroundGreen;

INSTANTIATE_TEST_SUITE_P(
    Renderer, UnseenMarks,
    ::testing::Values(
        // Jokers seen, four 2s at positions 0..3: yellow stays over 50..149 only; the black line
        // (178..273) is painted over by positions 4..8.
        MarkCase{"FourTwos",
                 Joined({2, 3, 4, 5}, Singles()),
                 {{49, 49, kTileColour},
                  {50, 149, kYellow},
                  {150, 974, kGreen},
                  {975, 1599, kTileColour}},
                 {{49, 49, kTileColour}, {50, 974, kGreen}, {975, 1599, kTileColour}}},
        MarkCase{"Rocket",
                 Joined({0, 1}, Singles()),
                 {{50, 99, kYellow}, {100, 974, kGreen}, {975, 1599, kTileColour}},
                 {{50, 974, kGreen}, {975, 1599, kTileColour}}},
        MarkCase{"OneJoker",
                 Joined({1}, Singles()),
                 {{50, 974, kGreen}, {975, 1599, kTileColour}},
                 {{50, 974, kGreen}, {975, 1599, kTileColour}}},
        // Kind 4 at positions 0..2 ("05" the club 2, "09" the club A, "13" the club K); a club
        // at 3 whose three left neighbours are of another rank.
        MarkCase{"NoBombBeforePositionThree",
                 {5, 9, 13, 17, 21},
                 {{50, 974, kGreen}},
                 {{50, 974, kGreen}}},
        MarkCase{"NoBombAcrossRanks", {2, 3, 4, 9, 13}, {{50, 974, kGreen}}, {{50, 974, kGreen}}},
        // The club A ("09"), then three Ks ("11", "12" and the club "13"): the club's two nearest
        // neighbours are of its rank, the third is not.
        MarkCase{"NoBombOfThreeAfterAnotherRank",
                 {9, 11, 12, 13},
                 {{50, 974, kGreen}},
                 {{50, 974, kGreen}}},
        // The four 3s at positions 33..36 of a 37-code row: the lines run on right of the row.
        MarkCase{"FourThreesAtTheEnd",
                 WithFourThrees(),
                 {{50, 874, kGreen}, {875, 1097, kYellow}, {1098, 1599, kTileColour}},
                 {{50, 974, kGreen},
                  {975, 1002, kTileColour},
                  {1003, 1098, kBlack},
                  {1099, 1599, kTileColour}}},
        // All 54 unseen: the rocket and 13 bombs underline the whole row. Right of the last cell
        // (which ends at 1399) show the lines of the 3s and the black line of the 4s, which end
        // among the last five positions.
        MarkCase{"EverythingUnseen",
                 AllCards(),
                 {{50, 1522, kYellow}, {1523, 1599, kTileColour}},
                 {{50, 1399, kGreen},
                  {1400, 1423, kBlack},
                  {1424, 1427, kTileColour},
                  {1428, 1523, kBlack},
                  {1524, 1599, kTileColour}}}),
    [](const ::testing::TestParamInfo<MarkCase>& info) { return std::string(info.param.name); });

TEST_F(RendererTest, MarksStopWhereTheSurfaceEnds) {
  Surface narrow(1050, Tile());
  narrow.ClearSurface(1000);
  Renderer r(narrow, Strip(), memory, deal, lasting);
  deal.UnseenList = List(WithFourThrees());
  r.DrawUnseenRow();
  EXPECT_TRUE(RowHasRuns(narrow.Picture(), 47, Tile(), {{875, 1049, kYellow}}));
  EXPECT_TRUE(
      RowHasRuns(narrow.Picture(), 48, Tile(), {{975, 1002, kTileColour}, {1003, 1049, kBlack}}));
}

TEST_F(RendererTest, LandlordLeftWithABottomCardPlayed) {
  lasting.LandlordSeat = kLandlordLeft;
  lasting.LeftHandSize = 20;
  lasting.RightHandSize = 17;
  lasting.BottomCard1 = "07";
  lasting.BottomCard2 = "30";
  lasting.BottomCard3 = "44";
  deal.LeftPlayedList = List({12, 13, 30, 2, 50});
  // The right opponent's play of BottomCard3 does not touch the left landlord's cells.
  deal.RightPlayedList = List({44});
  renderer.DrawOpponentRows();
  const std::vector<int> faces = {12, 13, 30, 2, 50};
  for (int p = 0; p < 5; ++p) EXPECT_EQ(At(p, 55), faces[p]);
  for (int p = 5; p < 20; ++p) EXPECT_EQ(At(p, 55), kBackCell) << p;
  EXPECT_TRUE(ShowsTile(Pic(), {CellX(20), 55, CellX(21), 90}, Tile()));
  EXPECT_EQ(CellShown(Pic(), 575, 55, Strip()), 7);
  EXPECT_EQ(CellShown(Pic(), 600, 55, Strip()), kEmptyCell);
  EXPECT_EQ(CellShown(Pic(), 625, 55, Strip()), 44);
  EXPECT_TRUE(ShowsTile(Pic(), {650, 55, 1280, 90}, Tile()));
  // The right row: its face, backs to 16, and no bottom cells.
  EXPECT_EQ(At(0, 90), 44);
  for (int p = 1; p < 17; ++p) EXPECT_EQ(At(p, 90), kBackCell) << p;
  EXPECT_TRUE(ShowsTile(Pic(), {CellX(17), 90, 1280, 125}, Tile()));
  EXPECT_EQ(memory.LastLeftText, "12,13,30,02,50");
  EXPECT_EQ(memory.LastRightText, "44");
}

TEST_F(RendererTest, BacksFollowThePlayedCards) {
  struct Case {
    std::vector<int> played;  // -1 for an unrecognised card
    int hand_size;
    int first_tile;  // the first position left as it was
  };
  const Case cases[] = {{{3, 4, 5, 6, 7, 8, 9, 10}, 6, 8},
                        {{3, -1, 5}, 6, 6},  // "-1" takes a position and shows the empty cell
                        {{}, 17, 17},
                        {{3}, 0, 1},
                        {{3}, -47, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand_size);
    surface.ClearSurface(1000);
    memory.LastRightText = "x";
    lasting.RightHandSize = c.hand_size;
    deal.RightPlayedList = List(c.played);
    renderer.DrawOpponentRows();
    for (int p = 0; p < static_cast<int>(c.played.size()); ++p) {
      EXPECT_EQ(At(p, 90), c.played[p] < 0 ? kEmptyCell : c.played[p]) << p;
    }
    for (int p = static_cast<int>(c.played.size()); p < c.hand_size; ++p) {
      EXPECT_EQ(At(p, 90), kBackCell) << p;
    }
    EXPECT_TRUE(ShowsTile(Pic(), {CellX(c.first_tile), 90, 1280, 125}, Tile()));
  }
}

TEST_F(RendererTest, BottomFlagsCarryFromTheLeftRowToTheRightRow) {
  lasting.LandlordSeat = kLandlordRight;
  lasting.RightHandSize = 20;
  lasting.BottomCard1 = "07";
  lasting.BottomCard2 = "-1";
  lasting.BottomCard3 = "44";
  // Both rows redrawn in one call: the left row's "07" marks BottomCard1 played for the right
  // landlord too, and its "-1" marks BottomCard2.
  deal.LeftPlayedList = List({7, -1});
  deal.RightPlayedList = List({20});
  renderer.DrawOpponentRows();
  EXPECT_EQ(CellShown(Pic(), 575, 90, Strip()), kEmptyCell);
  EXPECT_EQ(CellShown(Pic(), 600, 90, Strip()), kEmptyCell);
  EXPECT_EQ(CellShown(Pic(), 625, 90, Strip()), 44);
  // The left opponent is no landlord: no bottom cells on its row.
  EXPECT_TRUE(ShowsTile(Pic(), {CellX(2), 55, 1280, 90}, Tile()));
  // Only the right row changes now: the flags start shown again, so "07" is back.
  deal.RightPlayedList = List({20, 21});
  renderer.DrawOpponentRows();
  EXPECT_EQ(CellShown(Pic(), 575, 90, Strip()), 7);
  EXPECT_EQ(At(1, 90), 21);
  // The landlord's own play of BottomCard3 empties its cell.
  deal.RightPlayedList = List({20, 21, 44});
  renderer.DrawOpponentRows();
  EXPECT_EQ(CellShown(Pic(), 625, 90, Strip()), kEmptyCell);
}

TEST_F(RendererTest, NoLandlordOpponentNoBottomCells) {
  lasting.LandlordSeat = kLandlordNeither;
  lasting.LeftHandSize = 17;
  lasting.RightHandSize = 17;
  lasting.BottomCard1 = "07";
  lasting.BottomCard2 = "08";
  lasting.BottomCard3 = "09";
  deal.LeftPlayedList = List({10});
  deal.RightPlayedList = List({11});
  renderer.DrawOpponentRows();
  EXPECT_TRUE(ShowsTile(Pic(), {CellX(17), 55, 1280, 125}, Tile()));
}

}  // namespace
}  // namespace vantrel
