// The table's habits: each order as a client may have it, and whole deals under each habit, which
// are today's deals with only the order of the shown cards changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "simulator/game.h"
#include "simulator/table_habits.h"

namespace vantrel::sim {
namespace {

// The two jokers are the first two indexes of the catalogue, with the big joker first.
constexpr int kBigJoker = 0, kSmallJoker = 1;
// Rank positions of the card catalogue: 0 for "2", 1 for "A", ... 12 for "3".
constexpr int kTwo = 0, kAce = 1, kFour = 11, kThree = 12;

int Card(int position, int kind) {
  return CardIndex(position, kind);
}

// Joins card codes with commas, so a failed comparison prints readable cards instead of indexes.
std::string Codes(const Cards& cards) {
  std::string s;
  for (int c : cards) s += (s.empty() ? "" : ",") + CardCode(c);
  return s;
}

TableHabits LowToHigh() {
  TableHabits h;
  h.hand = HandOrder::kLowToHigh;
  return h;
}
TableHabits OtherSuits() {
  TableHabits h;
  h.suits = {kHeart, kSpade, kClub, kDiamond};
  return h;
}
TableHabits Piles(PileOrder order, HandOrder hand = HandOrder::kHighToLow) {
  TableHabits h;
  h.piles = order;
  h.hand = hand;
  return h;
}

// The hand starts scrambled, with two threes, two twos, an ace and both jokers, so every habit's
// order shows against one input.
TEST(TableHabits, OrderHandsAndPilesAsEachHabitSays) {
  const Cards hand = {Card(kThree, kClub),  Card(kTwo, kHeart), kBigJoker,
                      Card(kAce, kDiamond), Card(kTwo, kSpade), kSmallJoker,
                      Card(kThree, kHeart)};
  const Cards h3 = {Card(kThree, kSpade), Card(kThree, kHeart), Card(kThree, kClub)};
  // A triple of threes with a four: today's pile shows the four first.
  const Cards triple_with_four = {h3[0], h3[1], Card(kFour, kDiamond), h3[2]};
  const struct {
    const char* what;
    TableHabits habits;
    Cards hand, pile;  // as shown
  } cases[] = {
      {"today's",
       {},
       {kBigJoker, kSmallJoker, Card(kTwo, kSpade), Card(kTwo, kHeart), Card(kAce, kDiamond),
        Card(kThree, kHeart), Card(kThree, kClub)},
       {Card(kFour, kDiamond), h3[0], h3[1], h3[2]}},
      {"low to high",
       LowToHigh(),
       {Card(kThree, kHeart), Card(kThree, kClub), Card(kAce, kDiamond), Card(kTwo, kSpade),
        Card(kTwo, kHeart), kSmallJoker, kBigJoker},
       {h3[0], h3[1], h3[2], Card(kFour, kDiamond)}},
      {"hearts, spades, clubs, diamonds",
       OtherSuits(),
       {kBigJoker, kSmallJoker, Card(kTwo, kHeart), Card(kTwo, kSpade), Card(kAce, kDiamond),
        Card(kThree, kHeart), Card(kThree, kClub)},
       {Card(kFour, kDiamond), h3[1], h3[0], h3[2]}},
      {"piles reversed",
       Piles(PileOrder::kReversed),
       {kBigJoker, kSmallJoker, Card(kTwo, kSpade), Card(kTwo, kHeart), Card(kAce, kDiamond),
        Card(kThree, kHeart), Card(kThree, kClub)},
       {h3[2], h3[1], h3[0], Card(kFour, kDiamond)}},
      {"main part first",
       Piles(PileOrder::kMainPartFirst),
       {kBigJoker, kSmallJoker, Card(kTwo, kSpade), Card(kTwo, kHeart), Card(kAce, kDiamond),
        Card(kThree, kHeart), Card(kThree, kClub)},
       {h3[0], h3[1], h3[2], Card(kFour, kDiamond)}},
      {"low to high, piles reversed",
       Piles(PileOrder::kReversed, HandOrder::kLowToHigh),
       {Card(kThree, kHeart), Card(kThree, kClub), Card(kAce, kDiamond), Card(kTwo, kSpade),
        Card(kTwo, kHeart), kSmallJoker, kBigJoker},
       {Card(kFour, kDiamond), h3[2], h3[1], h3[0]}},
  };
  // Each case sorts fresh copies of the same hand and pile.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Cards shown_hand = hand, shown_pile = triple_with_four;
    SortHand(shown_hand, c.habits);
    SortPile(shown_pile, c.habits);
    EXPECT_EQ(Codes(shown_hand), Codes(c.hand));
    EXPECT_EQ(Codes(shown_pile), Codes(c.pile));
  }
  // Today's habits are the order the game keeps its cards in.
  Cards sorted = hand;
  // The order a plain SortForShow gives must equal the first case, the default habits.
  SortForShow(sorted);
  EXPECT_EQ(Codes(sorted), Codes(cases[0].hand));
}

TEST(TableHabits, SuitsNamedTwiceAreRefused) {
  TableHabits bad;
  bad.suits = {kSpade, kSpade, kDiamond, kClub};
  // A suit named twice makes the habits invalid, and Game's constructor refuses them.
  EXPECT_FALSE(bad.Valid());
  EXPECT_TRUE(TableHabits{}.Valid());
  EXPECT_TRUE(OtherSuits().Valid());
  EXPECT_THROW(Game(1, bad), std::invalid_argument);
}

// The same seeds under another habit: the same frames and events, every hand and pile holding
// the same cards, shown in the habit's order; and the habit shows in some frame.
TEST(TableHabits, DealsUnderAHabitAreTodaysDealsInTheHabitsOrder) {
  const struct {
    const char* what;
    TableHabits habits;
    bool hands_change, piles_change;
  } cases[] = {
      {"low to high", LowToHigh(), true, true},
      {"other suits", OtherSuits(), true, true},
      {"piles reversed", Piles(PileOrder::kReversed), false, true},
      {"main part first", Piles(PileOrder::kMainPartFirst), false, true},
  };
  // Seed 3 with four deals under default habits is the reference every habit is compared with.
  const std::vector<Frame> today = PlayDeals(3, 4);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<Frame> frames = PlayDeals(3, 4, c.habits);
    ASSERT_EQ(frames.size(), today.size());
    bool hands_changed = false, piles_changed = false;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const TableState &t = frames[i].table, &was = today[i].table;
      SCOPED_TRACE("frame " + std::to_string(i));
      // Each habit must give the same number of frames with the same event kinds, since only the
      // order of the shown cards may change.
      ASSERT_EQ(frames[i].event.kind, today[i].event.kind);
      EXPECT_EQ(t.phase, was.phase);
      EXPECT_EQ(t.bottom, was.bottom);
      EXPECT_EQ(t.landlord, was.landlord);
      EXPECT_EQ(t.turn, was.turn);
      EXPECT_EQ(t.selected, was.selected);
      for (int seat = 0; seat < kSeatCount; ++seat) {
        // Today's hand and pile, re-sorted under the habit, must equal what the habit's deal
        // shows.
        Cards hand = was.hands[seat], pile = was.areas[seat].cards;
        SortHand(hand, c.habits);
        SortPile(pile, c.habits);
        EXPECT_EQ(t.hands[seat], hand);
        EXPECT_EQ(t.areas[seat].shown, was.areas[seat].shown);
        EXPECT_EQ(t.areas[seat].cards, pile);
        hands_changed |= t.hands[seat] != was.hands[seat];
        piles_changed |= t.areas[seat].cards != was.areas[seat].cards;
      }
    }
    // Pile-only habits must leave every hand as today's. Every habit must change some frame, so a
    // habit that was silently ignored fails.
    EXPECT_EQ(hands_changed, c.hands_change);
    EXPECT_EQ(piles_changed, c.piles_change);
  }
}

}  // namespace
}  // namespace vantrel::sim
