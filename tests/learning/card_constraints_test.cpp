// The cards corners may be under the facts of the game, on hand-made facts: corners that are
// known cards, dealt into sorted hands by a display order of the test's choosing (not the
// simulated game's), their colours and shared glyphs as a clear card art would show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "learning/card_constraints.h"
#include "recognition/card_names.h"
#include "recognition/display_order.h"

namespace vantrel {
namespace {

constexpr CardSet Card(int k) {
  return CardSet{1} << k;
}

bool IsRed(int card) {
  return card >= 2 && IsRedKind(PokeTable[card].kind);
}

// What the art lets corners share: a rank's glyph within one ink (the jokers' one glyph), and a
// suit's pip beside every rank.
enum class Shared { kGlyphs, kGlyphsAndPips };

// Corners 0..n-1 that are cards[0..n-1], with their colours and the groups the art gives, but for
// the corners `apart` picks, drawn a little apart from all others; no hands yet.
CornerFacts FactsOf(
    const std::vector<int>& cards, Shared shared,
    const std::function<bool()>& apart = [] { return false; }) {
  CornerFacts facts;
  facts.corners = static_cast<int>(cards.size());
  for (int card : cards)
    facts.colour.push_back(card <= 1     ? InkColour::kUnclear
                           : IsRed(card) ? InkColour::kRed
                                         : InkColour::kBlack);
  // Keyed by rank and ink (jokers: rank alone), and by suit.
  std::map<std::pair<int, bool>, std::vector<int>> glyphs;
  std::map<int, std::vector<int>> pips;
  for (int c = 0; c < facts.corners; ++c) {
    if (apart()) continue;
    glyphs[{RankNameOf(cards[c]), IsRed(cards[c])}].push_back(c);
    if (cards[c] >= 2) pips[PokeTable[cards[c]].kind].push_back(c);
  }
  for (const auto& [key, group] : glyphs)
    if (group.size() > 1) facts.rank_groups.push_back(group);
  if (shared == Shared::kGlyphsAndPips)
    for (const auto& [kind, group] : pips)
      if (group.size() > 1) facts.suit_groups.push_back(group);
  return facts;
}

void Shuffle(std::vector<int>& cards, std::mt19937& rng) {
  for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i)
    std::swap(cards[i], cards[rng() % (i + 1)]);
}

// The corners of `hand` as the client shows them: sorted by their cards' positions in `order`.
std::vector<int> Sorted(const std::vector<int>& cards, std::vector<int> hand,
                        const DisplayOrder& order) {
  std::sort(hand.begin(), hand.end(),
            [&](int a, int b) { return order.PositionOf(cards[a]) < order.PositionOf(cards[b]); });
  return hand;
}

// Corner c is card c; `deals` deals of a shuffled deck, each giving one hand of 17 corners.
CornerFacts DealtFacts(int deals, const DisplayOrder& order, std::vector<int>& cards,
                       Shared shared = Shared::kGlyphs) {
  cards.resize(kCardCount);
  for (int k = 0; k < kCardCount; ++k) cards[k] = k;
  CornerFacts facts = FactsOf(cards, shared);
  std::mt19937 rng(20240611);
  std::vector<int> deck = cards;
  for (int d = 0; d < deals; ++d) {
    Shuffle(deck, rng);
    facts.hands.push_back(Sorted(cards, {deck.begin(), deck.begin() + 17}, order));
  }
  return facts;
}

// The one card of a set, or -1.
int Only(CardSet set) {
  return std::popcount(set) == 1 ? std::countr_zero(set) : -1;
}

// The one rank of a set, or -1.
int OnlyRank(CardSet set) {
  int rank = -1;
  for (; set; set &= set - 1) {
    const int r = RankNameOf(std::countr_zero(set));
    if (rank >= 0 && r != rank) return -1;
    rank = r;
  }
  return rank;
}

// A client's order that is none of the simulated game's: low to high, hearts first.
const DisplayOrder kLowFirst{false, {kHeart, kClub, kDiamond, kSpade}};
const DisplayOrder kHighFirst{true, {kDiamond, kSpade, kHeart, kClub}};

TEST(DisplayOrder, EachOrderIsARowOfAllCardsWithTheSuitsOfARankLeftToRightInItsOrder) {
  const std::vector<DisplayOrder> orders = AllDisplayOrders();
  ASSERT_EQ(orders.size(), 48u);
  for (const DisplayOrder& order : orders) {
    for (int p = 0; p < kCardCount; ++p) EXPECT_EQ(order.PositionOf(order.CardAt(p)), p);
    // 大王, 小王, the 2s ... or the 3s ..., the 2s, 小王, 大王: each rank's suits in the order's
    // own order, left to right, whichever way the ranks run.
    const int first = order.high_first ? 0 : 12;
    const int twos = order.high_first ? 2 : 48;
    for (int slot = 0; slot < 4; ++slot) {
      EXPECT_EQ(order.CardAt((order.high_first ? 2 : 0) + slot),
                CardIndex(first, order.suits[slot]));
      EXPECT_EQ(order.CardAt(twos + slot), CardIndex(0, order.suits[slot]));
    }
    EXPECT_EQ(order.CardAt(order.high_first ? 0 : 53), 0);
    EXPECT_EQ(order.CardAt(order.high_first ? 1 : 52), 1);
  }
}

TEST(CardConstraints, EveryCardStaysPossibleForItsCorner) {
  for (const DisplayOrder& order : {kLowFirst, kHighFirst})
    for (const int deals : {1, 3, 8}) {
      std::vector<int> cards;
      const CornerFacts facts = DealtFacts(deals, order, cards);
      const auto possible = PossibleCards(facts);
      ASSERT_TRUE(possible) << deals;
      for (int c = 0; c < facts.corners; ++c)
        EXPECT_TRUE((*possible)[c] & Card(cards[c])) << CardShortName(cards[c]) << ", " << deals;
    }
}

TEST(CardConstraints, OneHandLeavesEveryRankOpen) {
  std::vector<int> cards;
  const CornerFacts facts = DealtFacts(1, kHighFirst, cards);
  const auto possible = PossibleCards(facts);
  ASSERT_TRUE(possible);
  for (int c : facts.hands[0]) EXPECT_EQ(OnlyRank((*possible)[c]), -1) << CardShortName(cards[c]);
}

TEST(CardConstraints, ManyHandsFixEveryRankButNoSuitWhileNoCardIsNamed) {
  for (const DisplayOrder& order : {kLowFirst, kHighFirst}) {
    std::vector<int> cards;
    const CornerFacts facts = DealtFacts(8, order, cards);
    const auto possible = PossibleCards(facts);
    ASSERT_TRUE(possible);
    for (int c = 2; c < facts.corners; ++c) {
      EXPECT_EQ(OnlyRank((*possible)[c]), RankNameOf(cards[c])) << CardShortName(cards[c]);
      // Its colour's other suit of the rank is as possible: which is hearts, no table tells.
      EXPECT_EQ(Only((*possible)[c]), -1) << CardShortName(cards[c]);
    }
  }
}

TEST(CardConstraints, TheHandsDirectionIsReadFromThemNotAssumed) {
  std::vector<int> cards;
  CornerFacts facts = DealtFacts(8, kHighFirst, cards);
  const auto forward = PossibleCards(facts);
  for (auto& hand : facts.hands) std::reverse(hand.begin(), hand.end());
  const auto reversed = PossibleCards(facts);
  ASSERT_TRUE(forward && reversed);
  EXPECT_EQ(*forward, *reversed);
  EXPECT_EQ(OnlyRank((*forward)[10]), RankNameOf(10));  // the facts say something
}

TEST(CardConstraints, ANamedCardOfEachColourCompletesThatColour) {
  std::vector<int> cards;
  CornerFacts facts = DealtFacts(8, kLowFirst, cards, Shared::kGlyphsAndPips);
  facts.named.push_back({23, 23});  // 10H
  auto possible = PossibleCards(facts);
  ASSERT_TRUE(possible);
  for (int c = 2; c < facts.corners; ++c)
    EXPECT_EQ(Only((*possible)[c]), IsRed(cards[c]) ? cards[c] : -1) << CardShortName(cards[c]);
  facts.named.push_back({50, 50});  // 3S
  possible = PossibleCards(facts);
  ASSERT_TRUE(possible);
  for (int c = 2; c < facts.corners; ++c)
    EXPECT_EQ(Only((*possible)[c]), cards[c]) << CardShortName(cards[c]);
}

// Corner `c` taken out of every hand and rank group: seen only where the test puts it next.
void Unseen(CornerFacts& facts, int c) {
  for (auto& hand : facts.hands) std::erase(hand, c);
  for (auto& group : facts.rank_groups) std::erase(group, c);
}

TEST(CardConstraints, PilesGiveTheirRankToACornerSeenNowhereElse) {
  struct Case {
    const char* name;
    std::vector<int> pile;  // cards; the first is seen only in the pile
    bool fixes;             // whether the pile alone fixes its rank
  };
  const Case cases[] = {
      {"a pair", {CardIndex(8, kHeart), CardIndex(8, kSpade)}, true},
      {"a triple", {CardIndex(3, kDiamond), CardIndex(3, kClub), CardIndex(3, kSpade)}, true},
      {"a triple with one card",
       {CardIndex(6, kDiamond), CardIndex(6, kSpade), CardIndex(11, kClub), CardIndex(6, kHeart)},
       true},
      // Three of a rank and one more: a bomb, or a triple with any one card.
      {"a bomb",
       {CardIndex(9, kClub), CardIndex(9, kSpade), CardIndex(9, kHeart), CardIndex(9, kDiamond)},
       false},
  };
  for (const Case& c : cases) {
    std::vector<int> cards;
    CornerFacts facts = DealtFacts(8, kHighFirst, cards);
    // Corner k is card k. Beside the one seen only in the pile, the same suit of the next rank
    // down is seen nowhere, so that the pile's is not merely the one card left.
    const int alone = c.pile[0], decoy = alone + 4;
    Unseen(facts, alone);
    Unseen(facts, decoy);
    const auto without = PossibleCards(facts);
    facts.piles.push_back(c.pile);
    const auto with = PossibleCards(facts);
    ASSERT_TRUE(without && with) << c.name;
    EXPECT_EQ(OnlyRank((*without)[alone]), -1) << c.name;
    EXPECT_EQ(OnlyRank((*with)[alone]), c.fixes ? RankNameOf(alone) : -1) << c.name;
    EXPECT_TRUE((*with)[alone] & Card(alone)) << c.name;
  }
}

TEST(CardConstraints, FactsThatContradictEachOtherLeaveNothing) {
  std::vector<int> cards;
  const CornerFacts facts = DealtFacts(8, kLowFirst, cards);
  ASSERT_TRUE(PossibleCards(facts));
  const auto with = [&](auto change) {
    CornerFacts changed = facts;
    change(changed);
    return PossibleCards(changed).has_value();
  };
  EXPECT_FALSE(with([](CornerFacts& f) { f.named = {{10, 10}, {11, 10}}; }));  // one card twice
  EXPECT_FALSE(with([](CornerFacts& f) { f.piles.push_back({10, 26}); }));     // a K and a 9
  EXPECT_FALSE(with([](CornerFacts& f) {
    f.rank_groups.push_back({2, 3, 4, 5, 6});
  }));                                                                      // 5 of a rank
  EXPECT_FALSE(with([](CornerFacts& f) { f.hands.push_back({10, 30}); }));  // a K before an 8
  EXPECT_TRUE(with([](CornerFacts& f) { f.hands.push_back({30, 10}); }));   // low to high
}

// Random deals read as a client of random habits shows them, with art that shares glyphs and
// pips but for corners drawn apart here and there, some cards drawn alike (no corner of their own),
// some colours unclear, some cards named: every corner's card stays possible.
TEST(CardConstraints, NoMixOfFactsRulesOutTheTruth) {
  std::mt19937 rng(7);
  const auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
  const std::vector<DisplayOrder> orders = AllDisplayOrders();
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    const DisplayOrder order = orders[rng() % orders.size()];
    // Cards drawn like another have no corner; the others are corners in a shuffled order.
    std::vector<int> corner_of(kCardCount, kNoCorner), cards;
    for (int k = 0; k < kCardCount; ++k)
      if (!chance(5)) corner_of[k] = 0;
    std::vector<int> shown;
    for (int k = 0; k < kCardCount; ++k)
      if (corner_of[k] == 0) shown.push_back(k);
    Shuffle(shown, rng);
    for (int c = 0; c < static_cast<int>(shown.size()); ++c) corner_of[shown[c]] = c;
    cards = shown;
    CornerFacts facts = FactsOf(cards, Shared::kGlyphsAndPips, [&] { return chance(30); });
    for (InkColour& colour : facts.colour)
      if (chance(10)) colour = InkColour::kUnclear;
    // Deals: the own hand of 17 or 20, the others' cards played as singles, pairs, triples (some
    // with one more card), bombs and the rocket.
    const int deals = 1 + static_cast<int>(rng() % 6);
    std::vector<int> deck(kCardCount);
    for (int k = 0; k < kCardCount; ++k) deck[k] = k;
    for (int d = 0; d < deals; ++d) {
      Shuffle(deck, rng);
      std::vector<int> own(deck.begin(), deck.begin() + (chance(30) ? 20 : 17));
      std::sort(own.begin(), own.end(),
                [&](int a, int b) { return order.PositionOf(a) < order.PositionOf(b); });
      std::vector<int> hand;
      for (int card : own) hand.push_back(corner_of[card]);
      facts.hands.push_back(hand);
      std::vector<std::vector<int>> by_rank(kRankNames);
      for (auto at = deck.begin() + static_cast<long>(own.size()); at != deck.end(); ++at)
        by_rank[RankNameOf(*at)].push_back(*at);
      std::vector<int> singles;
      for (const auto& same : by_rank) {
        if (same.size() == 1) singles.push_back(same[0]);
        if (same.size() > 1) {
          std::vector<int> pile = same;
          if (pile.size() == 3 && !singles.empty() && chance(50)) pile.push_back(singles.back());
          Shuffle(pile, rng);
          std::vector<int> corners;
          for (int card : pile) corners.push_back(corner_of[card]);
          if (std::find(corners.begin(), corners.end(), kNoCorner) == corners.end())
            facts.piles.push_back(corners);
        }
      }
    }
    for (int i = 0; i < 2; ++i)
      if (chance(50)) {
        const int c = static_cast<int>(rng() % facts.corners);
        facts.named.push_back({c, cards[c]});
      }
    const auto possible = PossibleCards(facts);
    ASSERT_TRUE(possible);
    for (int c = 0; c < facts.corners; ++c)
      EXPECT_TRUE((*possible)[c] & Card(cards[c])) << CardShortName(cards[c]);
  }
}

}  // namespace
}  // namespace vantrel
