// The check of the own hand's order: which hands lie in a client's order, and the tracker's own
// hand reads under a bank whose strip has two cards swapped, against the true one.
#include "tracking/hand_order_check.h"

#include <gtest/gtest.h>

#include "graphics/bitmap.h"
#include "recognition/poke_table.h"
#include "recognition/template_strip.h"
#include "tests/tracking/table_fixture.h"
#include "tests/tracking/test_pictures.h"
#include "tracking/deal_tracker.h"

namespace vantrel {
namespace {

CodeList Codes(const std::vector<int>& cards) {
  CodeList list;
  for (const int c : cards) list.Append(CardCode(c));
  return list;
}

TEST(HandOrder, AHandLiesInAClientsOrderOrNot) {
  struct Case {
    const char* what;
    std::vector<int> hand;
    bool in_order;
  };
  const Case cases[] = {
      {"empty", {}, true},
      {"one card", {9}, true},
      {"high first, the catalogue's suits", {0, 2, 7, 15, 16, 53}, true},
      {"low first", {53, 16, 15, 7, 2, 0}, true},
      {"another order of the suits",
       {CardIndex(3, kClub), CardIndex(3, kSpade), CardIndex(5, kClub), CardIndex(5, kHeart)},
       true},
      {"cards not known are passed over", {0, -1, 7, -1, 53}, true},
      {"two cards swapped", {0, 2, 53, 16, 15, 7}, false},
      {"suits of two ranks in different orders",
       {CardIndex(3, kClub), CardIndex(3, kSpade), CardIndex(5, kSpade), CardIndex(5, kClub)},
       false},
      {"a rank broken up",
       {CardIndex(3, kSpade), CardIndex(4, kSpade), CardIndex(3, kHeart)},
       false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InDisplayOrder(Codes(c.hand)), c.in_order) << c.what;
  }
}

// The built-in strip with the cells of cards a and b swapped: each reads as the other.
Bitmap Swapped(const Bitmap& strip, int a, int b) {
  Bitmap out = strip;
  CopyRect(out, {a * kCellWidth, 0}, strip, {b * kCellWidth, 0, (b + 1) * kCellWidth, kCellHeight});
  CopyRect(out, {b * kCellWidth, 0}, strip, {a * kCellWidth, 0, (a + 1) * kCellWidth, kCellHeight});
  return out;
}

// Deals started on the tables built, one after another, and the hands' check after them.
HandOrderCheck AfterDeals(const TemplateBank& bank, const std::vector<std::vector<int>>& hands) {
  testing::RecordingContext context{Bitmap(1000, 700, testing::kFelt)};
  OverlayTrackerState deal;
  ProgramTrackerState lasting;
  testing::RecordingDrawing drawing{deal};
  const TableGeometry table = TableAt({});
  DealTracker tracker{context, bank, deal, lasting, drawing, table};
  for (const std::vector<int>& hand : hands) {
    context.Show(testing::TableBuilder()
                     .OwnHand(hand)
                     .BottomFaceUp({1, 5, 6})
                     .LeftStack(17)
                     .RightStack(17)
                     .Build());
    tracker.Step();
    EXPECT_EQ(deal.DealState, kDealUnderWay);
    context.Show(testing::TableBuilder().Build());
    tracker.Step();
    EXPECT_EQ(deal.DealState, kNoDeal);
  }
  return lasting.HandOrder;
}

TEST(HandOrder, TheTrackersHandsUnderTwoSwappedNamesReadOutOfOrderInEveryDealTheyShow) {
  // The 2 of spades and the 3 of clubs swapped; the first two hands hold one each, the third
  // neither.
  const int two = CardIndex(0, kSpade);
  const int three = CardIndex(12, kClub);
  const std::vector<std::vector<int>> hands{
      {two, 9, 14, 20, 27, 33, 40, 44, 48},
      {0, 4, 11, 18, 25, 31, 38, 46, three},
      {3, 8, 13, 19, 26, 32, 39, 45, 50},
  };
  const Bitmap& strip = testing::TestPictures().imgTemplet;
  const HandOrderCheck truly = AfterDeals(BuildTemplateBank(strip), hands);
  EXPECT_EQ(truly.DealsOutOfOrder(), 0);
  EXPECT_FALSE(truly.DoubtfulSince(0));

  const TemplateBank swapped = BuildTemplateBank(Swapped(strip, two, three));
  const HandOrderCheck one = AfterDeals(swapped, {hands[0]});
  EXPECT_EQ(one.DealsOutOfOrder(), 1);
  EXPECT_FALSE(one.DoubtfulSince(0)) << "one deal may be misread";
  const HandOrderCheck all = AfterDeals(swapped, hands);
  EXPECT_EQ(all.DealsOutOfOrder(), 2);
  EXPECT_TRUE(all.DoubtfulSince(0));
  EXPECT_FALSE(all.DoubtfulSince(1)) << "one deal since the names changed";
}

}  // namespace
}  // namespace vantrel
