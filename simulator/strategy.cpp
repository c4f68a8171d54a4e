// Moves are ranked by a few plain costs: how many sets of equal rank they break, whether they
// spend a bomb or the rocket, and their main rank. The lowest cost wins; ties keep generator order,
// so the choice is the same on every machine.
#include "simulator/strategy.h"

#include <tuple>

#include "simulator/move_generator.h"
#include "simulator/table_layout.h"

namespace vantrel::sim {
namespace {

bool IsBombLike(const Move& m) {
  return m.type == MoveType::kBomb || m.type == MoveType::kRocket;
}

// Ranks of which the move takes some cards but not all; a broken four counts extra.
int Breaks(const Move& m, const RankCounts& hand) {
  const RankCounts used = CountRanks(m.cards);
  int breaks = 0;
  for (int r = 0; r < kRankCount; ++r)
    if (used[r] > 0 && used[r] < hand[r]) breaks += hand[r] == 4 ? 3 : 1;
  return breaks;
}

bool Partners(int a, int b, int landlord) {
  return a != landlord && b != landlord;
}

}  // namespace

int PlayCapacity(int seat) {
  switch (seat) {
    case kLeftSeat:
      return kLeftPileCapacity;
    case kRightSeat:
      return kRightPileCapacity;
    default:
      return kOwnPileCapacity;
  }
}

bool WantsToBid(const Cards& hand, Rng& rng) {
  const RankCounts c = CountRanks(hand);
  int score = 4 * c[kRankBigJoker] + 3 * c[kRankSmallJoker] + 2 * c[kRankTwo] + c[kRankAce];
  for (int r = 0; r <= kRankTwo; ++r)
    if (c[r] == 4) score += 4;
  return score >= 6 + rng.Below(4);
}

std::optional<Move> ChoosePlay(const Cards& hand, const TurnView& view) {
  const RankCounts counts = CountRanks(hand);
  const int capacity = PlayCapacity(view.seat);
  const int hand_size = static_cast<int>(hand.size());
  std::vector<Move> moves = view.previous ? BeatingMoves(hand, *view.previous) : LeadMoves(hand);
  std::erase_if(moves, [&](const Move& m) { return static_cast<int>(m.cards.size()) > capacity; });
  if (moves.empty()) return std::nullopt;

  for (const Move& m : moves)
    if (static_cast<int>(m.cards.size()) == hand_size) return m;

  // Opponents' smallest hand: the closer someone is to going out, the more a bomb is worth.
  int threat = kMaxHand + 1;
  for (int s = 0; s < kSeatCount; ++s)
    if (s != view.seat && !Partners(s, view.seat, view.landlord))
      threat = std::min(threat, view.hand_sizes[s]);

  if (view.previous) {
    if (Partners(view.seat, view.previous_seat, view.landlord) && threat > 2) return std::nullopt;
  }
  const bool bombs_allowed = threat <= 4 || hand_size <= 6;

  const Move* best = nullptr;
  std::tuple<int, int, int, int> best_cost{};
  for (const Move& m : moves) {
    if (IsBombLike(m) && !bombs_allowed) continue;
    // Leading: shed the most cards from the lowest rank; following: the cheapest that beats.
    // Spending a 2 or a joker counts as much as breaking a set.
    const int spends_high = m.rank >= kRankTwo ? 1 : 0;
    const auto cost =
        std::make_tuple(IsBombLike(m) ? 1 : 0, Breaks(m, counts) + spends_high, m.rank,
                        view.previous ? 0 : -static_cast<int>(m.cards.size()));
    if (!best || cost < best_cost) {
      best = &m;
      best_cost = cost;
    }
  }
  if (!best) {
    if (view.previous) return std::nullopt;
    best = &moves.front();  // leading with nothing but bombs in hand
  }
  return *best;
}

}  // namespace vantrel::sim
