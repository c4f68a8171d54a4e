// Whole seeded deals: the cards are conserved in every frame, every play is a legal combination
// that beats what it must beat and fits its play area, rounds open and close as the rules say, and
// every deal ends with exactly one seat out of cards. The same seed gives the same deals.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>

#include "simulator/game.h"
#include "simulator/strategy.h"
#include "simulator/table_layout.h"

namespace vantrel::sim {
namespace {

constexpr int kDealsChecked = 300;

// Checks one deal's frames; `played` collects what has left the hands.
void CheckDeal(const std::vector<Frame>& frames) {
  ASSERT_GE(frames.size(), 5u);
  EXPECT_EQ(frames.front().event.kind, EventKind::kDeal);
  EXPECT_EQ(frames.back().event.kind, EventKind::kClear);
  EXPECT_EQ(frames[frames.size() - 2].event.kind, EventKind::kResult);

  Cards played;
  std::optional<Move> previous;
  int previous_seat = kNoSeat;
  int passes = 0;
  int expected_seat = kNoSeat;
  bool revealed = false;
  for (const Frame& f : frames) {
    const TableState& t = f.table;
    const Event& e = f.event;
    if (e.kind == EventKind::kDeal) {
      played.clear();
      revealed = false;
      for (const Cards& h : t.hands) EXPECT_EQ(h.size(), 17u);
    }
    if (e.kind == EventKind::kReveal) {
      revealed = true;
      ASSERT_NE(t.landlord, kNoSeat);
      EXPECT_EQ(t.hands[t.landlord].size(), 20u);
      for (int c : t.bottom)
        EXPECT_EQ(std::count(t.hands[t.landlord].begin(), t.hands[t.landlord].end(), c), 1);
      expected_seat = t.landlord;
    }
    if (e.kind == EventKind::kPlay || e.kind == EventKind::kPass) {
      ASSERT_TRUE(revealed);
      EXPECT_EQ(e.seat, expected_seat);
      expected_seat = NextSeat(e.seat);
      const bool leads = !previous || previous_seat == e.seat;
      if (e.kind == EventKind::kPass) {
        EXPECT_FALSE(leads) << "a seat passed on its own lead";
        ++passes;
        EXPECT_LE(passes, 2);
      } else {
        const auto m = Classify(e.move.cards);
        ASSERT_TRUE(m) << "not a combination";
        EXPECT_EQ(m->type, e.move.type);
        EXPECT_EQ(m->rank, e.move.rank);
        EXPECT_EQ(m->length, e.move.length);
        EXPECT_EQ(e.leads, leads);
        if (!leads) {
          EXPECT_TRUE(Beats(*m, *previous)) << MoveTypeName(m->type);
        }
        EXPECT_LE(static_cast<int>(m->cards.size()), PlayCapacity(e.seat));
        EXPECT_EQ(t.areas[e.seat].shown, Shown::kCards);
        EXPECT_EQ(t.areas[e.seat].cards, m->cards);
        played.insert(played.end(), m->cards.begin(), m->cards.end());
        previous = m;
        previous_seat = e.seat;
        passes = 0;
      }
    }
    if (e.kind == EventKind::kSelect) {
      EXPECT_EQ(e.seat, kOwnSeat);
      EXPECT_EQ(t.selected, e.move.cards);
      EXPECT_EQ(t.areas[kOwnSeat].shown, Shown::kNothing);
    } else {
      EXPECT_TRUE(t.selected.empty());
    }
    // Conservation: hands, the bottom cards until the reveal, and what was played.
    if (t.phase != Phase::kNoDeal) {
      Cards all = played;
      for (const Cards& h : t.hands) {
        EXPECT_TRUE(std::is_sorted(h.begin(), h.end()));
        all.insert(all.end(), h.begin(), h.end());
      }
      if (!revealed) all.insert(all.end(), t.bottom.begin(), t.bottom.end());
      std::sort(all.begin(), all.end());
      Cards deck(kCardCount);
      std::iota(deck.begin(), deck.end(), 0);
      EXPECT_EQ(all, deck);
    }
    if (e.kind == EventKind::kResult) {
      const int out = static_cast<int>(
          std::count_if(t.hands.begin(), t.hands.end(), [](const Cards& h) { return h.empty(); }));
      EXPECT_EQ(out, 1);
      EXPECT_TRUE(t.hands[previous_seat].empty());
      const bool landlord_won = previous_seat == t.landlord;
      EXPECT_EQ(t.user_won, landlord_won == (t.landlord == kOwnSeat));
      EXPECT_FALSE(t.BottomShown());
    }
  }
}

TEST(Deals, FollowTheRulesToTheEnd) {
  Game game(77);
  for (int d = 0; d < kDealsChecked; ++d) {
    SCOPED_TRACE(d);
    CheckDeal(game.NextDeal());
    if (HasFatalFailure() || HasFailure()) return;
  }
}

TEST(Deals, UseEveryKindOfTurn) {
  // Over many deals every seat bids, leads, follows, passes and wins, and the user raises cards.
  std::array<int, kSeatCount> landlords{}, wins{};
  int selects = 0, dealt = 0;
  std::set<MoveType> types;
  for (const Frame& f : PlayDeals(5, 200)) {
    const Event& e = f.event;
    if (e.kind == EventKind::kReveal) ++landlords[e.seat];
    if (e.kind == EventKind::kResult) ++wins[e.seat];
    if (e.kind == EventKind::kSelect) ++selects;
    if (e.kind == EventKind::kPlay) types.insert(e.move.type);
    if (e.kind == EventKind::kDeal) ++dealt;
  }
  for (int s = 0; s < kSeatCount; ++s) {
    EXPECT_GT(landlords[s], 20);
    EXPECT_GT(wins[s], 10);
  }
  EXPECT_GT(selects, 100);
  EXPECT_GE(types.size(), 10u);
  EXPECT_GT(dealt, 200) << "no deal was thrown in after three declines";
}

TEST(Deals, SameSeedSameFrames) {
  const auto a = PlayDeals(99, 3);
  const auto b = PlayDeals(99, 3);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].table.hands, b[i].table.hands);
    EXPECT_EQ(a[i].table.bottom, b[i].table.bottom);
    EXPECT_EQ(a[i].event.kind, b[i].event.kind);
  }
  EXPECT_NE(PlayDeals(100, 1)[1].table.hands, a[1].table.hands);
}

TEST(Random, IsTheSameOnEveryMachine) {
  // xoshiro256** seeded through splitmix64 gives fixed numbers; a change of compiler or standard
  // library must not change them (the Windows build runs this test too). The numbers are those
  // of a separate implementation of the published algorithms.
  Rng rng(1);
  std::uint64_t mix = 0;
  for (int i = 0; i < 1000; ++i) mix = mix * 31 + rng.Next();
  Rng bounded(2);
  std::vector<int> deck(kCardCount);
  std::iota(deck.begin(), deck.end(), 0);
  bounded.Shuffle(deck);
  EXPECT_EQ(mix, 9257503915041156067u);
  EXPECT_EQ(deck[0] * 10000 + deck[1] * 100 + deck[53], 473553);
}

TEST(Random, BelowCoversItsRangeEvenly) {
  Rng rng(3);
  std::array<int, 7> seen{};
  for (int i = 0; i < 70000; ++i) ++seen[rng.Below(7)];
  for (int n : seen) EXPECT_NEAR(n, 10000, 500);
  EXPECT_EQ(rng.Below(1), 0);
  EXPECT_EQ(rng.Below(0), 0);
}

}  // namespace
}  // namespace vantrel::sim
