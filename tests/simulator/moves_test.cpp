// The combinations and what beats what, as tables of cases; the move generator against a brute
// force over every subset of small hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "simulator/move_generator.h"
#include "simulator/random.h"
#include "tests/simulator/card_notation.h"

namespace vantrel::sim {
namespace {

using test::ParseCards;

struct ClassifyCase {
  const char* cards;
  std::optional<MoveType> type;
  int rank = 0;
  int length = 1;
};

TEST(Classify, ReadsEachCombination) {
  using T = MoveType;
  const ClassifyCase kCases[] = {
      {"5", T::kSingle, 2},
      {"B", T::kSingle, kRankBigJoker},
      {"QQ", T::kPair, 9},
      {"222", T::kTriple, kRankTwo},
      {"7777", T::kBomb, 4},
      {"sB", T::kRocket, kRankBigJoker},
      {"3334", T::kTripleWithSingle, 0},
      {"KKKB", T::kTripleWithSingle, 10},
      {"33344", T::kTripleWithPair, 0},
      {"34567", T::kStraight, 0, 5},
      {"TJQKA", T::kStraight, 7, 5},
      {"3456789TJQKA", T::kStraight, 0, 12},
      {"334455", T::kPairChain, 0, 3},
      {"QQKKAA", T::kPairChain, 9, 3},
      {"333444", T::kAirplane, 0, 2},
      {"333444555666", T::kAirplane, 0, 4},
      {"33344456", T::kAirplaneWithSingles, 0, 2},
      {"333444555 78B", T::kAirplaneWithSingles, 0, 3},
      {"3334445566", T::kAirplaneWithPairs, 0, 2},
      {"555666777888 99TTJJQQ", T::kAirplaneWithPairs, 2, 4},
      {"333345", T::kFourWithTwoSingles, 0},
      {"2222sK", T::kFourWithTwoSingles, kRankTwo},
      {"33334455", T::kFourWithTwoPairs, 0},
      // Not combinations.
      {"34", std::nullopt},
      {"3456", std::nullopt},
      {"JQKA2", std::nullopt},  // no 2 in a straight
      {"3344", std::nullopt},   // a pair chain needs three pairs
      {"KKAA22", std::nullopt},
      {"AAA222", std::nullopt},  // no 2 in an airplane
      {"333555", std::nullopt},  // triples not in a row
      {"33345", std::nullopt},
      {"33335", std::nullopt},
      {"333444sB", std::nullopt},  // the rocket is no pair of kickers
      {"3333sB", std::nullopt},
      {"33334444", std::nullopt},
      {"33344455", std::nullopt},  // two kickers of one rank
      {"333444555666 7", std::nullopt},
      {"3333444", std::nullopt},
  };
  for (const ClassifyCase& c : kCases) {
    SCOPED_TRACE(c.cards);
    const auto m = Classify(ParseCards(c.cards));
    ASSERT_EQ(m.has_value(), c.type.has_value());
    if (!m) continue;
    EXPECT_EQ(m->type, *c.type) << MoveTypeName(m->type);
    EXPECT_EQ(m->rank, c.rank);
    EXPECT_EQ(m->length, c.length);
  }
}

TEST(Classify, RejectsDuplicateAndUnknownCards) {
  EXPECT_FALSE(Classify({5, 5}));
  EXPECT_FALSE(Classify({54}));
  EXPECT_FALSE(Classify({}));
}

TEST(Beats, FollowsTheRules) {
  struct Case {
    const char* move;
    const char* previous;
    bool beats;
  };
  const Case kCases[] = {
      {"4", "3", true},
      {"3", "4", false},
      {"3", "3", false},
      {"2", "A", true},
      {"s", "2", true},
      {"B", "s", true},
      {"44", "33", true},
      {"44", "3", false},
      {"45678", "34567", true},
      {"456789", "34567", false},  // a longer straight is another length
      {"4445", "3336", true},
      {"44455", "3336", false},
      {"3333", "22", true},
      {"3333", "sB", false},
      {"sB", "2222", true},
      {"4444", "3333", true},
      {"3333", "4444", false},
      {"33334455", "22", false},
      {"2222", "33334455", true},
      {"444555", "333444", true},
      {"44455567", "333444", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.move) + " on " + c.previous);
    const auto m = Classify(ParseCards(c.move));
    const auto p = Classify(ParseCards(c.previous));
    ASSERT_TRUE(m && p);
    EXPECT_EQ(Beats(*m, *p), c.beats);
  }
}

// A move's identity apart from the suits: the generator picks one set of suits per choice.
using Shape = std::tuple<MoveType, int, int, RankCounts>;
Shape ShapeOf(const Move& m) {
  return {m.type, m.rank, m.length, CountRanks(m.cards)};
}

std::set<Shape> BruteForce(const Cards& hand, const Move* previous) {
  std::set<Shape> shapes;
  const int n = static_cast<int>(hand.size());
  for (unsigned mask = 1; mask < (1u << n); ++mask) {
    Cards pick;
    for (int i = 0; i < n; ++i)
      if (mask & (1u << i)) pick.push_back(hand[i]);
    const auto m = Classify(pick);
    if (m && (!previous || Beats(*m, *previous))) shapes.insert(ShapeOf(*m));
  }
  return shapes;
}

// Hands rich in combinations: few ranks, so pairs, triples, fours and chains are common.
Cards RichHand(Rng& rng, int size) {
  Cards deck;
  const int low = rng.Below(6);
  for (int c = 0; c < kCardCount; ++c) {
    const int r = RankOf(c);
    if ((r >= low && r < low + 6) || r >= kRankSmallJoker) deck.push_back(c);
  }
  rng.Shuffle(deck);
  deck.resize(size);
  return deck;
}

TEST(MoveGenerator, FindsExactlyTheLegalMoves) {
  Rng rng(2024);
  for (int round = 0; round < 12; ++round) {
    const Cards hand = RichHand(rng, 13);
    SCOPED_TRACE(round);
    const std::vector<Move> leads = LeadMoves(hand);
    std::set<Shape> generated;
    for (const Move& m : leads) {
      // Every move is what it says, out of the hand, and comes once.
      const auto again = Classify(m.cards);
      ASSERT_TRUE(again);
      EXPECT_EQ(ShapeOf(*again), ShapeOf(m));
      for (int c : m.cards) EXPECT_EQ(std::count(hand.begin(), hand.end(), c), 1);
      EXPECT_TRUE(generated.insert(ShapeOf(m)).second);
    }
    EXPECT_EQ(generated, BruteForce(hand, nullptr));

    // Beating each of a few of those moves, as another hand would have to.
    const Cards other = RichHand(rng, 13);
    for (std::size_t i = 0; i < leads.size(); i += 7) {
      std::set<Shape> beating;
      for (const Move& m : BeatingMoves(other, leads[i])) {
        EXPECT_TRUE(Beats(m, leads[i]));
        beating.insert(ShapeOf(m));
      }
      EXPECT_EQ(beating, BruteForce(other, &leads[i])) << MoveTypeName(leads[i].type);
    }
  }
}

}  // namespace
}  // namespace vantrel::sim
