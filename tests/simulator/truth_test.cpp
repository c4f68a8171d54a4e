// The ground truth against the tracker's rules, on hand-made tables where the expected state can
// be worked out by eye, and its invariants over seeded deals.
#include <gtest/gtest.h>

#include <algorithm>

#include "simulator/game.h"
#include "simulator/ground_truth.h"
#include "tests/simulator/card_notation.h"

namespace vantrel::sim {
namespace {

using test::ParseCards;

// Maps each card to its code, keeping the given order, so a card list can be compared with a
// CodeList's Items().
std::vector<std::string> Codes(const Cards& cards) {
  std::vector<std::string> codes;
  for (int c : cards) codes.push_back(CardCode(c));
  return codes;
}

// Returns the codes of every card index from 0 up to kCardCount-1 that is not in `seen`, in index
// order; the tests expect the unseen list to equal exactly this list.
CodeList AllCodesBut(const Cards& seen) {
  CodeList list;
  for (int i = 0; i < kCardCount; ++i)
    if (std::find(seen.begin(), seen.end(), i) == seen.end()) list.Append(CardCode(i));
  return list;
}

class TruthFixture : public ::testing::Test {
 protected:
  TruthFixture() {
    // Left is the landlord: 17 + 3 cards; the user and the right seat hold 17 each.
    RankCounts used{};
    table_.hands[kOwnSeat] = ParseCards("33344455566677788", used);
    table_.hands[kRightSeat] = ParseCards("999TTTJJJQQQKKKAA", used);
    table_.hands[kLeftSeat] = ParseCards("34567 88 9TJQK AA 2222 sB", used);
    table_.bottom = {table_.hands[kLeftSeat][0], table_.hands[kLeftSeat][1],
                     table_.hands[kLeftSeat][2]};
    for (Cards& h : table_.hands) SortForShow(h);
    table_.landlord = kLeftSeat;
  }
  const TrackerTruth& Step(Phase phase) {
    table_.phase = phase;
    return follower_.Step(table_);
  }

  TableState table_;
  TruthFollower follower_;
};

TEST_F(TruthFixture, BeforeTheFirstDealNothingIsKnown) {
  const TrackerTruth s = Step(Phase::kNoDeal);
  EXPECT_EQ(s, TrackerTruth{});
  EXPECT_EQ(s.BottomCard1, "");
  // Dealing and bidding show the bottom cards face down: no start.
  EXPECT_EQ(Step(Phase::kDealing), TrackerTruth{});
  EXPECT_EQ(Step(Phase::kBidding), TrackerTruth{});
}

TEST_F(TruthFixture, DealStartMeasuresTheTableAtTheReveal) {
  const TrackerTruth& s = Step(Phase::kPlaying);
  // At the reveal, DealState becomes 2 and the left hand counts 17 + 3 = 20.
  EXPECT_EQ(s.DealState, 2);
  EXPECT_EQ(s.LeftHandSize, 20);
  EXPECT_EQ(s.RightHandSize, 17);
  EXPECT_EQ(s.LandlordSeat, -1);
  EXPECT_EQ(s.UnseenList, AllCodesBut(table_.hands[kOwnSeat]));
  EXPECT_EQ(s.BottomCard1, CardCode(table_.bottom[0]));
  EXPECT_EQ(s.BottomCard3, CardCode(table_.bottom[2]));
  EXPECT_TRUE(s.LeftPlayedList.Items().empty());
}

TEST_F(TruthFixture, LandlordSeatFollowsTheHandSizes) {
  struct Case {
    int left, right, seat;
  };
  // The seat holding 20 cards is the landlord: left gives -1, right gives 1, and neither gives 0.
  // Only the sizes matter, so the filler cards 0 and 1 are arbitrary, and each case gets a fresh
  // follower.
  for (const Case c : {Case{20, 17, -1}, Case{17, 20, 1}, Case{17, 17, 0}}) {
    TruthFollower f;
    TableState t = table_;
    t.phase = Phase::kPlaying;
    t.hands[kLeftSeat].resize(c.left, 0);
    t.hands[kRightSeat].resize(c.right, 1);
    EXPECT_EQ(f.Step(t).LandlordSeat, c.seat) << c.left << " " << c.right;
  }
}

TEST_F(TruthFixture, PlaysAreMergedInOrderFirstSeenWithoutRepeats) {
  Step(Phase::kPlaying);
  const Cards left1 = ParseCards("2222");
  const Cards right1 = ParseCards("AA");
  const Cards own1 = ParseCards("33344");
  table_.areas[kLeftSeat] = {Shown::kCards, left1};
  Step(Phase::kPlaying);
  table_.areas[kRightSeat] = {Shown::kPass, {}};
  // The left area still shows 2222, so this step must not add those cards a second time.
  Step(Phase::kPlaying);  // the left pile again: no repeats
  table_.areas[kOwnSeat] = {Shown::kCards, own1};
  table_.areas[kRightSeat] = {Shown::kCards, right1};
  const Cards left2 = ParseCards("sB");
  // The right's AA and the own play are merged here, while the left still shows 2222; the own play
  // feeds no played list and is already in the own hand.
  Step(Phase::kPlaying);
  table_.areas[kLeftSeat] = {Shown::kCards, left2};
  const TrackerTruth& s = Step(Phase::kPlaying);

  Cards left_all = left1;
  left_all.insert(left_all.end(), left2.begin(), left2.end());
  // Expected order: 2222 from the first merge, then sB once it replaces them.
  EXPECT_EQ(s.LeftPlayedList.Items(), Codes(left_all));
  EXPECT_EQ(s.RightPlayedList.Items(), Codes(right1));
  Cards seen = table_.hands[kOwnSeat];
  seen.insert(seen.end(), left_all.begin(), left_all.end());
  seen.insert(seen.end(), right1.begin(), right1.end());
  EXPECT_EQ(s.UnseenList, AllCodesBut(seen));
}

TEST_F(TruthFixture, DealEndKeepsEverythingButTheState) {
  Step(Phase::kPlaying);
  table_.areas[kRightSeat] = {Shown::kCards, ParseCards("AA")};
  const TrackerTruth during = Step(Phase::kPlaying);
  TrackerTruth after = Step(Phase::kResult);
  EXPECT_EQ(after.DealState, 0);
  // Only DealState may differ after the result, so it is put back to 2 before the whole structs
  // are compared.
  after.DealState = 2;
  EXPECT_EQ(after, during);
  // The next deal's dealing and bidding change nothing; its reveal starts afresh.
  table_.areas = {};
  EXPECT_EQ(Step(Phase::kNoDeal).RightPlayedList, during.RightPlayedList);
  EXPECT_EQ(Step(Phase::kBidding).RightPlayedList, during.RightPlayedList);
  EXPECT_TRUE(Step(Phase::kPlaying).RightPlayedList.Items().empty());
}

TEST(Truth, HoldsItsInvariantsOverSeededDeals) {
  TruthFollower follower;
  for (const Frame& f : PlayDeals(11, 40)) {
    const TrackerTruth& s = follower.Step(f.table);
    const auto& unseen = s.UnseenList.Items();
    ASSERT_TRUE(std::is_sorted(unseen.begin(), unseen.end()));
    ASSERT_EQ(std::adjacent_find(unseen.begin(), unseen.end()), unseen.end());
    for (const CodeList* played : {&s.LeftPlayedList, &s.RightPlayedList}) {
      std::vector<std::string> items = played->Items();
      // A sorted copy lets adjacent_find detect a repeated code; the list itself is kept in the
      // order the cards were seen.
      std::sort(items.begin(), items.end());
      ASSERT_EQ(std::adjacent_find(items.begin(), items.end()), items.end());
      for (const std::string& code : items) ASSERT_FALSE(s.UnseenList.Contains(code));
    }
    if (f.event.kind == EventKind::kReveal) {
      EXPECT_EQ(s.DealState, 2);
      // Same mapping as in LandlordSeatFollowsTheHandSizes: left gives -1, right gives 1, and own
      // gives 0.
      const int expected = f.event.seat == kLeftSeat ? -1 : f.event.seat == kRightSeat ? 1 : 0;
      EXPECT_EQ(s.LandlordSeat, expected);
    }
    // Own plays are skipped because no played list holds them.
    if (f.event.kind == EventKind::kPlay && f.event.seat != kOwnSeat) {
      const CodeList& played = f.event.seat == kLeftSeat ? s.LeftPlayedList : s.RightPlayedList;
      for (int c : f.event.move.cards) EXPECT_TRUE(played.Contains(CardCode(c)));
    }
    // DealState is 2 in the playing phase and 0 in every other phase.
    EXPECT_EQ(s.DealState, f.table.phase == Phase::kPlaying ? 2 : 0);
  }
}

}  // namespace
}  // namespace vantrel::sim
