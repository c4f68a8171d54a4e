// Reading a set of cards as a combination: by its size and the pattern of its rank counts.
#include "simulator/moves.h"

#include <algorithm>

namespace vantrel::sim {
namespace {

// The ranks holding exactly `count` cards, ascending.
std::vector<int> RanksWithCount(const RankCounts& counts, int count) {
  // Ascending because the loop runs over ranks from the 3 upward, which IsRun relies on.
  std::vector<int> ranks;
  for (int r = 0; r < kRankCount; ++r)
    if (counts[r] == count) ranks.push_back(r);
  return ranks;
}

// Every rank that holds cards holds exactly `count`.
bool AllCounts(const RankCounts& counts, int count) {
  // Ranks with no cards are ignored.
  return std::all_of(counts.begin(), counts.end(), [&](int c) { return c == 0 || c == count; });
}

bool IsRun(const std::vector<int>& ranks) {
  // The ranks must rise by one each step and end no higher than the A, so a run with a 2 or a
  // joker fails; an empty list is no run.
  if (ranks.empty() || ranks.back() > kRankAce) return false;
  for (std::size_t i = 1; i < ranks.size(); ++i)
    if (ranks[i] != ranks[i - 1] + 1) return false;
  return true;
}

int Distinct(const RankCounts& counts) {
  // The number of ranks that hold at least one card.
  return static_cast<int>(std::count_if(counts.begin(), counts.end(), [](int c) { return c > 0; }));
}

bool BothJokers(const RankCounts& counts) {
  return counts[kRankSmallJoker] > 0 && counts[kRankBigJoker] > 0;
}

std::optional<Move> Make(MoveType type, int rank, int length, const Cards& cards) {
  Move m{type, rank, length, cards};
  SortForShow(m.cards);
  return m;
}

}  // namespace

std::string MoveTypeName(MoveType type) {
  switch (type) {
    case MoveType::kSingle:
      return "single";
    case MoveType::kPair:
      return "pair";
    case MoveType::kTriple:
      return "triple";
    case MoveType::kTripleWithSingle:
      return "triple with single";
    case MoveType::kTripleWithPair:
      return "triple with pair";
    case MoveType::kStraight:
      return "straight";
    case MoveType::kPairChain:
      return "pair chain";
    case MoveType::kAirplane:
      return "airplane";
    case MoveType::kAirplaneWithSingles:
      return "airplane with singles";
    case MoveType::kAirplaneWithPairs:
      return "airplane with pairs";
    case MoveType::kFourWithTwoSingles:
      return "four with two singles";
    case MoveType::kFourWithTwoPairs:
      return "four with two pairs";
    case MoveType::kBomb:
      return "bomb";
    case MoveType::kRocket:
      return "rocket";
  }
  // Reached only for a value matching no enumerator.
  return "?";
}

std::optional<Move> Classify(const Cards& cards) {
  const int n = static_cast<int>(cards.size());
  if (n == 0) return std::nullopt;
  {
    Cards sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    // Repeated or out-of-range indices are rejected on a sorted copy before any counting, so the
    // caller's order is untouched.
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return std::nullopt;
    if (sorted.front() < 0 || sorted.back() >= kCardCount) return std::nullopt;
  }
  const RankCounts counts = CountRanks(cards);
  const int distinct = Distinct(counts);
  const std::vector<int> ones = RanksWithCount(counts, 1);
  const std::vector<int> pairs = RanksWithCount(counts, 2);
  const std::vector<int> triples = RanksWithCount(counts, 3);
  const std::vector<int> fours = RanksWithCount(counts, 4);

  // With one card, `ones` holds exactly its rank.
  if (n == 1) return Make(MoveType::kSingle, ones[0], 1, cards);
  // Checked before the distinct==1 cases because the two jokers are two different ranks.
  if (n == 2 && BothJokers(counts)) return Make(MoveType::kRocket, kRankBigJoker, 1, cards);
  // With one rank and no repeated index, n is at most four.
  if (distinct == 1) {
    if (n == 2) return Make(MoveType::kPair, pairs[0], 1, cards);
    if (n == 3) return Make(MoveType::kTriple, triples[0], 1, cards);
    if (n == 4) return Make(MoveType::kBomb, fours[0], 1, cards);
  }
  // E.g. three 7s and a 2: triples holds the 7's rank, ones the 2's, and the main rank is the 7.
  if (n == 4 && triples.size() == 1 && ones.size() == 1)
    return Make(MoveType::kTripleWithSingle, triples[0], 1, cards);
  if (n == 5 && triples.size() == 1 && pairs.size() == 1)
    return Make(MoveType::kTripleWithPair, triples[0], 1, cards);
  // E.g. 3, 4, 5, 6, 7 is ranks 0 to 4, giving rank 0 and length 5.
  if (n >= 5 && AllCounts(counts, 1) && IsRun(ones))
    return Make(MoveType::kStraight, ones[0], n, cards);
  if (n >= 6 && AllCounts(counts, 2) && IsRun(pairs))
    return Make(MoveType::kPairChain, pairs[0], n / 2, cards);
  if (n >= 6 && AllCounts(counts, 3) && IsRun(triples))
    return Make(MoveType::kAirplane, triples[0], n / 3, cards);
  const int k = static_cast<int>(triples.size());
  // The triples must run and every other rank hold one card, as many ranks as triples, so n is 4k;
  // e.g. three 3s, three 4s, a 5 and a 9 give k 2, rank 0.
  if (k >= 2 && IsRun(triples) && pairs.empty() && fours.empty() &&
      static_cast<int>(ones.size()) == k && !BothJokers(counts))
    return Make(MoveType::kAirplaneWithSingles, triples[0], k, cards);
  // Pair kickers are of ranks different from each other and from the triples, so n is 5k.
  if (k >= 2 && IsRun(triples) && ones.empty() && fours.empty() &&
      static_cast<int>(pairs.size()) == k)
    return Make(MoveType::kAirplaneWithPairs, triples[0], k, cards);
  // Six cards of which four share a rank and two are singles, but not both jokers, which Classify
  // reads as no move at all.
  if (fours.size() == 1 && n == 6 && ones.size() == 2 && !BothJokers(counts))
    return Make(MoveType::kFourWithTwoSingles, fours[0], 1, cards);
  if (fours.size() == 1 && n == 8 && pairs.size() == 2)
    return Make(MoveType::kFourWithTwoPairs, fours[0], 1, cards);
  return std::nullopt;
}

bool Beats(const Move& move, const Move& previous) {
  if (previous.type == MoveType::kRocket) return false;
  if (move.type == MoveType::kRocket) return true;
  if (move.type == MoveType::kBomb)
    return previous.type != MoveType::kBomb || move.rank > previous.rank;
  if (previous.type == MoveType::kBomb) return false;
  // Only the main rank is compared, so kickers never decide; e.g. three 4s with a 3 beat three 3s
  // with an A.
  return move.type == previous.type && move.length == previous.length && move.rank > previous.rank;
}

}  // namespace vantrel::sim
