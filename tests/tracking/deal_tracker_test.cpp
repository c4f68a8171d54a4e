// The deal tracker over hand-built tables: its state table, what it reads, deal start (hand
// sizes, landlord, own hand, bottom cards, backs), table reads, deal end, and "-1" codes.
#include <gtest/gtest.h>

#include <algorithm>

#include "recognition/card_row_reader.h"
#include "recognition/poke_table.h"
#include "tests/tracking/table_fixture.h"
#include "tests/tracking/test_pictures.h"
#include "tracking/deal_tracker.h"

namespace vantrel {
namespace {

using testing::CaptureLog;
using testing::kNoCard;
using testing::ReadLog;
using testing::TableBuilder;
using testing::TestPictures;
using testing::UnseenWithout;
using Log = std::vector<std::string>;

// Probe points for a 1000-pixel-wide window, the width of every picture these tests show;
// kBelowDealProbe is one row lower, black under a face-down back's two-row border but not under a
// face-up card's one-row outline.
constexpr ProbePoints kProbes = ComputeProbePoints(1000);
const Point kBelowDealProbe{kProbes.DealProbe.x, kProbes.DealProbe.y + 1};

// Expected comma text built from card indices the same way the tracker's lists are, e.g. {6, 7, 8}
// gives "06,07,08".
std::string Codes(const std::vector<int>& cards) {
  CodeList list;
  for (int c : cards) list.Append(CardCode(c));
  return list.CommaText();
}

// What a step read, whatever the order: the state it leaves and what it draws are what count.
Log Sorted(Log log) {
  std::sort(log.begin(), log.end());
  return log;
}

// Members are built in declaration order and tracker takes references to the six before it, so it
// must stay last; drawing reads deal, so each "unseen" entry shows UnseenList as it was at that
// draw.
class DealTrackerTest : public ::testing::Test {
 protected:
  // A fresh felt table of the default 1000 x 700 size on each call.
  TableBuilder Table() const { return TableBuilder(); }
  // One repaint of the game showing `image`, and one step; the logs hold that step only.
  void StepOn(const Bitmap& image) {
    context.Show(image);
    // Cleared after Show so entries left by earlier steps or direct calls never count toward this
    // step.
    context.log.clear();
    drawing.log.clear();
    tracker.Step();
  }

  const TemplateBank bank = BuildTemplateBank(TestPictures().imgTemplet);
  testing::RecordingContext context{Bitmap(1000, 700, testing::kFelt)};
  OverlayTrackerState deal;
  ProgramTrackerState lasting;
  testing::RecordingDrawing drawing{deal};
  TableGeometry table = TableAt({});
  DealTracker tracker{context, bank, deal, lasting, drawing, table};
};

// The fixture itself: every area reads back as built.
TEST_F(DealTrackerTest, TablesReadBackAsBuilt) {
  // Twenty cards with indices out of order at the end, to show the read keeps the row's
  // left-to-right order.
  const std::vector<int> hand = {0,  5,  9,  17, 22, 30, 31, 32, 33, 40,
                                 41, 44, 47, 49, 50, 52, 53, 2,  3,  4};
  context.Show(Table()
                   .OwnHand(hand)
                   .LeftPlay({6, 7, 8})
                   .RightPlay({10, 11, 12, 13, 14})
                   .OwnPlay({20, 21})
                   .BottomFaceUp({15, 16, 18})
                   .LeftStack(20)
                   .RightStack(1)
                   .Build());
  EXPECT_EQ(ReadCardRow(context, bank, layout::OwnHandRect).CommaText(), Codes(hand));
  EXPECT_EQ(ReadCardRow(context, bank, layout::LeftPlayRect).CommaText(), "06,07,08");
  EXPECT_EQ(ReadCardRow(context, bank, layout::RightPlayRect).CommaText(), "10,11,12,13,14");
  EXPECT_EQ(ReadCardRow(context, bank, layout::OwnPlayRect).CommaText(), "20,21");
  // Each bottom place holds one card, read on its own rectangle.
  EXPECT_EQ(ReadCardRow(context, bank, layout::BottomRect1).CommaText(), "15");
  EXPECT_EQ(ReadCardRow(context, bank, layout::BottomRect2).CommaText(), "16");
  EXPECT_EQ(ReadCardRow(context, bank, layout::BottomRect3).CommaText(), "18");
  // Backs are counted, not read: 20 and 1 are the stacks built.
  EXPECT_EQ(CountHandCards(context, layout::LeftHandRect), 20);
  EXPECT_EQ(CountHandCards(context, layout::RightHandRect), 1);
  // The middle bottom card's top outline lies on the deal probe, its face on the row below.
  EXPECT_EQ(context.ReadPixel(kProbes.DealProbe.x, kProbes.DealProbe.y), kBlack);
  EXPECT_NE(context.ReadPixel(kBelowDealProbe.x, kBelowDealProbe.y), kBlack);
  // Each play probe is black: the piles' top outlines cover the left and right ones and OwnPlay's
  // marker the own one.
  for (Point p : {kProbes.LeftPlayProbe, kProbes.RightPlayProbe, kProbes.OwnPlayProbe}) {
    EXPECT_EQ(context.ReadPixel(p.x, p.y), kBlack);
  }
}

// Each case sets DealState directly and shows one table; only "read" entries are compared, so
// captures made by a step don't fail a case.
TEST_F(DealTrackerTest, StateTable) {
  enum Shown { kNothing, kFaceDown, kFaceUp };
  struct Case {
    int state;
    Shown table;
    Log reads;  // the step's pixel reads
    const char* first_drawing;
    int next;
  };
  // With nothing on the table only the deal probe is read, in either state.
  const Log deal_probe = {ReadLog(kProbes.DealProbe)};
  // A table read during a deal: the deal probe and all three play probes, and never the pixel
  // below the deal probe.
  const Log table_read = {ReadLog(kProbes.DealProbe), ReadLog(kProbes.LeftPlayProbe),
                          ReadLog(kProbes.OwnPlayProbe), ReadLog(kProbes.RightPlayProbe)};
  // 0 is no deal and 2 a deal under way; a face-down bottom reads the pixel below and stays at 0,
  // a face-up one starts a deal, and an empty table during a deal clears and ends it.
  const Case cases[] = {
      {0, kNothing, deal_probe, nullptr, 0},
      {0, kFaceDown, {ReadLog(kProbes.DealProbe), ReadLog(kBelowDealProbe)}, nullptr, 0},
      {0, kFaceUp, {ReadLog(kProbes.DealProbe), ReadLog(kBelowDealProbe)}, "unseen", 2},
      // During a deal the pixel below the probe no longer matters.
      {2, kFaceUp, table_read, "unseen", 2},
      {2, kFaceDown, table_read, "unseen", 2},
      {2, kNothing, deal_probe, "clear", 0},
  };
  for (const Case& c : cases) {
    // c.table prints as its enum number, 0 to 2.
    SCOPED_TRACE(::testing::Message() << "state " << c.state << ", table " << c.table);
    TableBuilder table = Table();
    if (c.table == kFaceDown) table.BottomFaceDown();
    if (c.table == kFaceUp) table.BottomFaceUp({3, 4, 5});
    deal.DealState = c.state;
    StepOn(table.Build());
    Log reads;
    for (const std::string& entry : context.log) {
      if (entry.starts_with("read")) reads.push_back(entry);
    }
    EXPECT_EQ(Sorted(reads), Sorted(c.reads));
    if (c.first_drawing == nullptr) {
      EXPECT_TRUE(drawing.log.empty());
    } else {
      // ASSERT stops the whole test, not only the case, so an empty log is never indexed.
      ASSERT_FALSE(drawing.log.empty());
      EXPECT_TRUE(drawing.log[0].starts_with(c.first_drawing)) << drawing.log[0];
    }
    EXPECT_EQ(deal.DealState, c.next);
  }
}

// Two face-down frames leave no deal and no drawing; the face-up frame starts it and takes the
// hand sizes from the stacks.
TEST_F(DealTrackerTest, DealStartsOnlyOnceTheBottomCardsTurnFaceUp) {
  StepOn(Table().BottomFaceDown().LeftStack(17).RightStack(17).Build());
  StepOn(Table().BottomFaceDown().LeftStack(17).RightStack(17).Build());
  EXPECT_EQ(deal.DealState, kNoDeal);
  EXPECT_TRUE(drawing.log.empty());
  StepOn(Table().BottomFaceUp({3, 4, 5}).LeftStack(17).RightStack(20).Build());
  EXPECT_EQ(deal.DealState, kDealUnderWay);
  EXPECT_EQ(lasting.RightHandSize, 20);
  // A second face-up frame is a table read, not a new start.
  StepOn(Table().BottomFaceUp({3, 4, 5}).LeftStack(20).RightStack(17).Build());
  // Still 17 from the start frame, not this frame's 20 left backs: a table read leaves the hand
  // sizes alone.
  EXPECT_EQ(lasting.LeftHandSize, 17);
  // That read draws the unseen row, all 54 codes since no own hand is shown, then the opponents'
  // rows.
  EXPECT_EQ(drawing.log, (Log{"unseen " + UnseenWithout({}), "opponents"}));
}

TEST_F(DealTrackerTest, DealStart) {
  // Seventeen own cards; with 20 left backs and 17 right backs the start picks the left seat as
  // landlord.
  const std::vector<int> hand = {2, 7, 15, 16, 23, 29, 33, 38, 41, 42, 45, 46, 48, 49, 50, 51, 53};
  // Leftovers of an earlier deal, all replaced.
  deal.LeftPlayedList = {"09", "-1"};
  deal.RightPlayedList = {"11"};
  deal.UnseenList = {"01"};
  lasting.BottomCard1 = "40";
  StepOn(Table()
             .OwnHand(hand)
             .BottomFaceUp({15, 0, 44})
             .LeftStack(20)
             .RightStack(17)
             .LeftPlay({9})
             .Build());

  // Both probes, and every area of a deal start once each.
  EXPECT_EQ(Sorted(context.log),
            Sorted({ReadLog(kProbes.DealProbe), ReadLog(kBelowDealProbe),
                    CaptureLog(layout::LeftHandRect), CaptureLog(layout::RightHandRect),
                    CaptureLog(layout::OwnHandRect), CaptureLog(layout::BottomRect1),
                    CaptureLog(layout::BottomRect2), CaptureLog(layout::BottomRect3)}));
  // The start draws the unseen row once, then one back cell per back, index -1 in mode 1: 20 along
  // y 55 with x from 50 to 525 in steps of 25, then 17 along y 90 from 50 to 450.
  Log expected = {"unseen " + UnseenWithout(hand)};
  for (int i = 0; i < 20; ++i)
    expected.push_back("cell -1 1 " + std::to_string(50 + 25 * i) + " 55");
  for (int i = 0; i < 17; ++i)
    expected.push_back("cell -1 1 " + std::to_string(50 + 25 * i) + " 90");
  EXPECT_EQ(drawing.log, expected);

  EXPECT_EQ(deal.DealState, kDealUnderWay);
  // Played lists are emptied even though the left pile shows a 9: a start captures no play area.
  EXPECT_EQ(deal.LeftPlayedList.Count(), 0u);
  EXPECT_EQ(deal.RightPlayedList.Count(), 0u);
  EXPECT_EQ(lasting.LeftHandSize, 20);
  EXPECT_EQ(lasting.RightHandSize, 17);
  EXPECT_EQ(lasting.LandlordSeat, kLandlordLeft);
  // Each bottom card is read fresh, replacing "40"; index 0 reads as "00".
  EXPECT_EQ(lasting.BottomCard1, "15");
  EXPECT_EQ(lasting.BottomCard2, "00");
  EXPECT_EQ(lasting.BottomCard3, "44");
  // Bottom cards stay unseen unless the own hand holds them ("15" does, "00" and "44" do not).
  EXPECT_EQ(deal.UnseenList.CommaText(), UnseenWithout(hand));
  EXPECT_TRUE(deal.UnseenList.Contains("00"));
  EXPECT_TRUE(deal.UnseenList.Contains("44"));
}

TEST(LandlordRule, LeftIsTestedFirst) {
  struct Case {
    int left, right, seat;
  };
  // Left above 17 gives -1 whatever the right, so {18, 20} and {20, 20} give -1; otherwise right
  // above 17 gives 1; otherwise 0, which negative sizes such as -47 also reach.
  const Case cases[] = {{18, 0, -1},  {18, 20, -1}, {17, 18, 1},  {17, 17, 0},
                        {20, 20, -1}, {0, 0, 0},    {-47, 18, 1}, {-47, -47, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(LandlordFromHandSizes(c.left, c.right), c.seat) << c.left << " " << c.right;
  }
}

// Each case resets DealState so every frame is a deal start; backs drawn are counted by row, y 55
// for the left stack and y 90 for the right.
TEST_F(DealTrackerTest, HandSizesAndLandlordFromTheStacks) {
  struct Case {
    int left_backs, right_backs, seat;
  };
  // {0, 20}: no left stack, so the seat comes from the right's 20.
  const Case cases[] = {{18, 17, -1}, {17, 18, 1}, {17, 17, 0}, {20, 20, -1}, {0, 20, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.left_backs << " " << c.right_backs);
    deal.DealState = kNoDeal;
    StepOn(
        Table().BottomFaceUp({3, 4, 5}).LeftStack(c.left_backs).RightStack(c.right_backs).Build());
    EXPECT_EQ(lasting.LandlordSeat, c.seat);
    EXPECT_EQ(lasting.RightHandSize, c.right_backs);
    int left_backs = 0, right_backs = 0;
    for (const std::string& entry : drawing.log) {
      left_backs += entry.starts_with("cell -1 1 ") && entry.ends_with(" 55");
      right_backs += entry.starts_with("cell -1 1 ") && entry.ends_with(" 90");
    }
    EXPECT_EQ(right_backs, c.right_backs);
    if (c.left_backs == 0) {
      // No stack at all: a size of 0 or less, no backs, never the landlord.
      EXPECT_LE(lasting.LeftHandSize, 0);
    } else {
      EXPECT_EQ(lasting.LeftHandSize, c.left_backs);
    }
    EXPECT_EQ(left_backs, c.left_backs);
  }
}

// Earlier bottom cards are overwritten: a blank card (-1) and an empty place (kNoCard) both become
// "-1".
TEST_F(DealTrackerTest, UnreadableOrMissingBottomCardsGiveMinusOne) {
  lasting.BottomCard1 = "07";
  lasting.BottomCard2 = "08";
  lasting.BottomCard3 = "09";
  StepOn(Table().BottomFaceUp({-1, 30, kNoCard}).Build());
  EXPECT_EQ(lasting.BottomCard1, "-1");
  EXPECT_EQ(lasting.BottomCard2, "30");
  EXPECT_EQ(lasting.BottomCard3, "-1");
}

TEST_F(DealTrackerTest, OwnHandTakesOnlyKnownUnseenCodes) {
  // "-1" for the unreadable card takes nothing; the second scan finds its cards already gone.
  StepOn(Table().BottomFaceUp({3, 4, 5}).OwnHand({6, -1, 8}).Build());
  EXPECT_EQ(deal.UnseenList.CommaText(), UnseenWithout({6, 8}));
  // Only the direct scan's drawing is kept, so the check sees exactly one unseen row.
  drawing.log.clear();
  tracker.ScanOwnHand();
  EXPECT_EQ(deal.UnseenList.CommaText(), UnseenWithout({6, 8}));
  EXPECT_EQ(drawing.log, (Log{"unseen " + UnseenWithout({6, 8})}));
}

// One deal start with own cards 40 and 41, then frames that are all table reads; each frame's
// lists and UnseenList are checked as they stand after all frames so far.
TEST_F(DealTrackerTest, TableReadsOverADeal) {
  StepOn(Table().BottomFaceUp({3, 4, 5}).OwnHand({40, 41}).Build());
  struct Frame {
    TableBuilder table;
    const char *left, *right;
    std::vector<int> seen;  // cards off UnseenList so far, beside the own hand
  };
  std::vector<Frame> frames;
  // Bottom cards stay face up in every frame, so the deal probe stays black and no frame ends the
  // deal.
  const auto at_deal = [&] { return TableBuilder().BottomFaceUp({3, 4, 5}); };
  // Frame 0: the own play 20 leaves UnseenList but enters neither played list.
  frames.push_back({at_deal().LeftPlay({10, 11}).OwnPlay({20}), "10,11", "", {10, 11, 20}});
  // The same pile again, and a first right play: nothing repeats.
  frames.push_back({at_deal().LeftPlay({10, 11}).RightPlay({30}), "10,11", "30", {10, 11, 20, 30}});
  // Repeats within one pile and against earlier piles; the own play is recorded nowhere.
  frames.push_back({at_deal().LeftPlay({12, 10, 12}).OwnPlay({21, 22}),
                    "10,11,12",
                    "30",
                    {10, 11, 12, 20, 21, 22, 30}});
  // A black probe over an empty area gives "-1" once for the whole deal.
  frames.push_back(
      {at_deal().Pixel(196, 310, kBlack), "10,11,12,-1", "30", {10, 11, 12, 20, 21, 22, 30}});
  frames.push_back({at_deal().Pixel(196, 310, kBlack).LeftPlay({-1, 13}),
                    "10,11,12,-1,13",
                    "30",
                    {10, 11, 12, 13, 20, 21, 22, 30}});
  // A code seen in both areas stands in both lists.
  frames.push_back({at_deal().RightPlay({13, 31}),
                    "10,11,12,-1,13",
                    "30,13,31",
                    {10, 11, 12, 13, 20, 21, 22, 30, 31}});
  for (std::size_t f = 0; f < frames.size(); ++f) {
    SCOPED_TRACE(::testing::Message() << "frame " << f);
    StepOn(frames[f].table.Build());
    EXPECT_EQ(deal.LeftPlayedList.CommaText(), frames[f].left);
    EXPECT_EQ(deal.RightPlayedList.CommaText(), frames[f].right);
    std::vector<int> off = frames[f].seen;
    // The own hand's 40 and 41 left UnseenList at the start and stay off.
    off.insert(off.end(), {40, 41});
    EXPECT_EQ(deal.UnseenList.CommaText(), UnseenWithout(off));
    // Each table read draws the unseen row and then the opponents' rows, whatever changed.
    EXPECT_EQ(drawing.log, (Log{"unseen " + UnseenWithout(off), "opponents"}));
  }
}

// State and UnseenList are set by hand, so no start precedes this read; only 10, 20 and 30 can
// come off the list.
TEST_F(DealTrackerTest, TableReadTakesOnlyTheAreasUnderABlackProbe) {
  deal.DealState = kDealUnderWay;
  deal.UnseenList = {"09", "10", "20", "30", "31"};
  StepOn(Table().BottomFaceUp({3, 4, 5}).LeftPlay({10}).OwnPlay({20}).RightPlay({30}).Build());
  // Each black probe is followed by a capture of its own area: three probes and three captures
  // besides the deal probe.
  EXPECT_EQ(Sorted(context.log),
            Sorted({ReadLog(kProbes.DealProbe), ReadLog(kProbes.LeftPlayProbe),
                    CaptureLog(layout::LeftPlayRect), ReadLog(kProbes.OwnPlayProbe),
                    CaptureLog(layout::OwnPlayRect), ReadLog(kProbes.RightPlayProbe),
                    CaptureLog(layout::RightPlayRect)}));
  EXPECT_EQ(deal.LeftPlayedList.CommaText(), "10");
  EXPECT_EQ(deal.RightPlayedList.CommaText(), "30");
  // 10, 20 and 30 left UnseenList, the own play's 20 included, leaving 09 and 31.
  EXPECT_EQ(deal.UnseenList.CommaText(), "09,31");
  // All three probes not black: nothing is read, what was merged stays, both rows are asked for.
  StepOn(Table().BottomFaceUp({3, 4, 5}).Build());
  EXPECT_EQ(Sorted(context.log),
            Sorted({ReadLog(kProbes.DealProbe), ReadLog(kProbes.LeftPlayProbe),
                    ReadLog(kProbes.OwnPlayProbe), ReadLog(kProbes.RightPlayProbe)}));
  EXPECT_EQ(deal.UnseenList.CommaText(), "09,31");
  EXPECT_EQ(deal.LeftPlayedList.CommaText(), "10");
  EXPECT_EQ(deal.RightPlayedList.CommaText(), "30");
  EXPECT_EQ(drawing.log, (Log{"unseen " + deal.UnseenList.CommaText(), "opponents"}));
}

// A start and one table read give lists and a landlord to keep; then an empty table ends the deal.
TEST_F(DealTrackerTest, DealEndClearsTheSurfaceAndKeepsEveryList) {
  StepOn(Table().BottomFaceUp({3, 4, 5}).LeftStack(20).RightStack(17).OwnHand({40}).Build());
  StepOn(Table().BottomFaceUp({3, 4, 5}).LeftPlay({10}).RightPlay({30}).Build());
  const OverlayTrackerState before = deal;
  const ProgramTrackerState lasting_before = lasting;
  StepOn(Table().Build());
  // The end draws only "clear" and changes DealState alone among the values checked.
  EXPECT_EQ(drawing.log, (Log{"clear"}));
  EXPECT_EQ(deal.DealState, kNoDeal);
  EXPECT_EQ(deal.UnseenList, before.UnseenList);
  EXPECT_EQ(deal.LeftPlayedList, before.LeftPlayedList);
  EXPECT_EQ(deal.RightPlayedList, before.RightPlayedList);
  EXPECT_EQ(lasting.LandlordSeat, lasting_before.LandlordSeat);
  EXPECT_EQ(lasting.BottomCard2, lasting_before.BottomCard2);
  // Not black again, no deal: nothing.
  StepOn(Table().Build());
  EXPECT_TRUE(drawing.log.empty());
}

// ScanPlayedArea called outside Step, on a table with only a left pile whose second card is blank.
TEST_F(DealTrackerTest, ScanPlayedAreaReadsOnlyUnderABlackProbe) {
  deal.UnseenList = {"09", "10", "11"};
  context.Show(Table().LeftPlay({10, -1}).Build());
  context.log.clear();
  const CodeList none = tracker.ScanPlayedArea(kProbes.RightPlayProbe, layout::RightPlayRect);
  EXPECT_EQ(none.Count(), 0u);
  // The right probe is not black: one read, no capture, an empty list.
  EXPECT_EQ(context.log, (Log{ReadLog(kProbes.RightPlayProbe)}));
  const CodeList row = tracker.ScanPlayedArea(kProbes.LeftPlayProbe, layout::LeftPlayRect);
  // The blank card gives "-1", which takes nothing off UnseenList; 10 does come off.
  EXPECT_EQ(row.CommaText(), "10,-1");
  EXPECT_EQ(deal.UnseenList.CommaText(), "09,11");
}

// Source codes not already in the target are appended in source order; "-1" is a code like any
// other, kept once.
TEST(MergePlayedCards, AppendsNewCodesInOrderWithoutRepeats) {
  struct Case {
    CodeList target, source;
    const char* expected;
  };
  const Case cases[] = {
      {{}, {"05", "03", "05"}, "05,03"},
      {{"03"}, {"03", "-1", "07"}, "03,-1,07"},
      {{"-1"}, {"-1", "-1"}, "-1"},
      {{"03"}, {}, "03"},
      // Whole texts are compared: "1" is not "11".
      {{"11"}, {"1"}, "11,1"},
  };
  for (const Case& c : cases) {
    CodeList target = c.target;
    MergePlayedCards(target, c.source);
    EXPECT_EQ(target.CommaText(), c.expected);
  }
}

}  // namespace
}  // namespace vantrel
