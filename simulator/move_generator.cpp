// Moves are built on the hand's rank counts, type by type; kicker sets are every choice of
// distinct ranks outside the main ranks. When beating, only the type and length on the table are
// built (plus bombs and the rocket), which keeps following cheap.
#include "simulator/move_generator.h"

#include <algorithm>
#include <functional>

namespace vantrel::sim {
namespace {

class Builder {
 public:
  // by_rank_ holds each rank's cards in show order, which is where Add takes the first take[r]
  // cards from.
  explicit Builder(const Cards& hand) : counts_(CountRanks(hand)) {
    Cards sorted = hand;
    SortForShow(sorted);
    for (int c : sorted) by_rank_[RankOf(c)].push_back(c);
  }

  const RankCounts& Counts() const { return counts_; }

  // Adds the move made of `take[r]` cards of each rank r.
  void Add(MoveType type, int rank, int length, const RankCounts& take) {
    Move m{type, rank, length, {}};
    // take[r] must not exceed counts_[r]; every builder below checks counts_ before asking for
    // cards.
    for (int r = kRankCount - 1; r >= 0; --r)
      for (int i = 0; i < take[r]; ++i) m.cards.push_back(by_rank_[r][i]);
    SortForShow(m.cards);
    moves_.push_back(std::move(m));
  }

  void Singles() {
    for (int r = 0; r < kRankCount; ++r)
      if (counts_[r] >= 1) Add(MoveType::kSingle, r, 1, One(r, 1));
  }
  void Sets(MoveType type, int size) {
    for (int r = 0; r < kRankCount; ++r)
      if (counts_[r] >= size) Add(type, r, 1, One(r, size));
  }
  void Rocket() {
    if (counts_[kRankSmallJoker] && counts_[kRankBigJoker]) {
      RankCounts take{};
      take[kRankSmallJoker] = take[kRankBigJoker] = 1;
      Add(MoveType::kRocket, kRankBigJoker, 1, take);
    }
  }
  // Chains of `per` cards per rank, `min_length` ranks or more (exactly `length` if given).
  void Chains(MoveType type, int per, int min_length, int length = 0) {
    for (int start = 0; start <= kRankAce; ++start)
      for (int end = start; end <= kRankAce && counts_[end] >= per; ++end) {
        const int len = end - start + 1;
        // `length` 0 accepts any length of at least min_length; when beating it is the table's
        // length.
        if (len < min_length || (length && len != length)) continue;
        RankCounts take{};
        for (int r = start; r <= end; ++r) take[r] = per;
        Add(type, start, len, take);
      }
  }
  // A main part (`main` counts over the main ranks) with `kickers` kickers of `per` cards each.
  void WithKickers(MoveType type, int rank, int length, const RankCounts& main, int kickers,
                   int per) {
    std::vector<int> candidates;
    for (int r = 0; r < kRankCount; ++r)
      if (main[r] == 0 && counts_[r] >= per && (per == 1 || r <= kRankTwo)) candidates.push_back(r);
    std::vector<int> chosen;
    // Chooses `kickers` of the candidates in ascending order, each set once; with five candidates
    // and two kickers that is ten moves.
    std::function<void(std::size_t)> choose = [&](std::size_t from) {
      if (static_cast<int>(chosen.size()) == kickers) {
        RankCounts take = main;
        for (int r : chosen) take[r] = per;
        // Both jokers as singles are skipped, matching the reading Classify gives, where such
        // cards read as no airplane or four.
        if (per == 1 && take[kRankSmallJoker] && take[kRankBigJoker]) return;
        Add(type, rank, length, take);
        return;
      }
      for (std::size_t i = from; i < candidates.size(); ++i) {
        chosen.push_back(candidates[i]);
        choose(i + 1);
        chosen.pop_back();
      }
    };
    choose(0);
  }
  void TriplesWith(MoveType type, int per) {
    for (int r = 0; r < kRankCount; ++r)
      if (counts_[r] >= 3) WithKickers(type, r, 1, One(r, 3), 1, per);
  }
  void AirplanesWith(MoveType type, int per, int length = 0) {
    for (int start = 0; start <= kRankAce; ++start)
      for (int end = start; end <= kRankAce && counts_[end] >= 3; ++end) {
        const int len = end - start + 1;
        // An airplane needs at least two triples in a row.
        if (len < 2 || (length && len != length)) continue;
        RankCounts main{};
        for (int r = start; r <= end; ++r) main[r] = 3;
        // One kicker per triple of the chain.
        WithKickers(type, start, len, main, len, per);
      }
  }
  void FoursWith(MoveType type, int per) {
    for (int r = 0; r < kRankCount; ++r)
      if (counts_[r] == 4) WithKickers(type, r, 1, One(r, 4), 2, per);
  }

  // `length` only matters for the chain types and is ignored by the rest.
  void Type(MoveType type, int length = 0) {
    switch (type) {
      case MoveType::kSingle:
        return Singles();
      case MoveType::kPair:
        return Sets(type, 2);
      case MoveType::kTriple:
        return Sets(type, 3);
      case MoveType::kTripleWithSingle:
        return TriplesWith(type, 1);
      case MoveType::kTripleWithPair:
        return TriplesWith(type, 2);
      case MoveType::kStraight:
        return Chains(type, 1, 5, length);
      case MoveType::kPairChain:
        return Chains(type, 2, 3, length);
      case MoveType::kAirplane:
        return Chains(type, 3, 2, length);
      case MoveType::kAirplaneWithSingles:
        return AirplanesWith(type, 1, length);
      case MoveType::kAirplaneWithPairs:
        return AirplanesWith(type, 2, length);
      case MoveType::kFourWithTwoSingles:
        return FoursWith(type, 1);
      case MoveType::kFourWithTwoPairs:
        return FoursWith(type, 2);
      case MoveType::kBomb:
        return Sets(type, 4);
      case MoveType::kRocket:
        return Rocket();
    }
  }

  std::vector<Move> Take() { return std::move(moves_); }

 private:
  static RankCounts One(int rank, int count) {
    RankCounts take{};
    take[rank] = count;
    return take;
  }

  RankCounts counts_;
  std::array<Cards, kRankCount> by_rank_;
  std::vector<Move> moves_;
};

// The order in which LeadMoves lists the moves follows this order of types.
constexpr MoveType kAllTypes[] = {
    MoveType::kSingle,
    MoveType::kPair,
    MoveType::kTriple,
    MoveType::kTripleWithSingle,
    MoveType::kTripleWithPair,
    MoveType::kStraight,
    MoveType::kPairChain,
    MoveType::kAirplane,
    MoveType::kAirplaneWithSingles,
    MoveType::kAirplaneWithPairs,
    MoveType::kFourWithTwoSingles,
    MoveType::kFourWithTwoPairs,
    MoveType::kBomb,
    MoveType::kRocket,
};

}  // namespace

std::vector<Move> LeadMoves(const Cards& hand) {
  Builder b(hand);
  for (MoveType t : kAllTypes) b.Type(t);
  return b.Take();
}

std::vector<Move> BeatingMoves(const Cards& hand, const Move& previous) {
  Builder b(hand);
  // On a bomb only bombs and the rocket are built, so bombs are not built twice; on a rocket every
  // move is built and Beats rejects them all, giving an empty list.
  if (previous.type != MoveType::kBomb && previous.type != MoveType::kRocket)
    b.Type(previous.type, previous.length);
  b.Type(MoveType::kBomb);
  b.Type(MoveType::kRocket);
  std::vector<Move> all = b.Take();
  std::vector<Move> beating;
  for (Move& m : all)
    if (Beats(m, previous)) beating.push_back(std::move(m));
  return beating;
}

}  // namespace vantrel::sim
