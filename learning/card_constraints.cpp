// The cards corners may be, by constraint propagation. For each display order the client may use,
// every corner (and every other card of a sorted hand) gets a domain: the positions in the
// client's row it may hold. The facts narrow the domains until none narrows further; then each
// remaining position of each corner is tried on its own (the corner put there, the facts
// propagated again) and dropped when that leads to a contradiction. An order under which a domain
// empties is not the client's. What a corner may be is the union, over the orders left, of the
// cards at its positions. Narrowing only ever removes what no assignment satisfying the facts
// holds, so the truth always stays; what is left may be more than the truth when the facts are
// subtle. The work depends on an order only through its direction, which of a rank's four places
// are red, and where the named cards stand, so orders alike in these share it.
#include "learning/card_constraints.h"

#include <algorithm>
#include <array>
#include <bit>
#include <map>
#include <numeric>
#include <tuple>

#include "learning/all_different.h"
#include "recognition/display_order.h"

namespace vantrel {
namespace {

using Domain = std::uint64_t;  // bit p: position p

constexpr Domain kAllPositions = (Domain{1} << kCardCount) - 1;

// The most positions tried one by one under one display order, and the largest domain whose
// every position is tried.
constexpr int kMostTries = 400;
constexpr int kSmallDomain = 8;

constexpr Domain Bit(int p) {
  return Domain{1} << p;
}

// Where each rank and each of a rank's four places lie in a row of one direction.
struct RowShape {
  std::array<Domain, kRankNames> of_rank{};
  std::array<Domain, 4> of_place{};  // the place within a rank, left to right
  Domain jokers = 0;

  explicit RowShape(bool high_first) {
    const DisplayOrder order{high_first, {kSpade, kHeart, kDiamond, kClub}};
    for (int p = 0; p < kCardCount; ++p) {
      const int card = order.CardAt(p);
      of_rank[RankNameOf(card)] |= Bit(p);
      if (card <= 1) {
        jokers |= Bit(p);
      } else {
        const int kind = PokeTable[card].kind;
        of_place[std::find(order.suits.begin(), order.suits.end(), kind) - order.suits.begin()] |=
            Bit(p);
      }
    }
  }
};

// The facts with every card of a hand a variable: the corners first, then one variable per
// kNoCorner.
struct Problem {
  int corners = 0;
  int variables = 0;
  std::vector<InkColour> colour;
  std::vector<std::vector<int>> rank_groups;
  std::vector<std::vector<int>> suit_groups;
  std::vector<std::vector<int>> hands;
  std::vector<std::array<int, 4>> fours;
  std::vector<std::pair<int, int>> named;  // corner, card
  std::vector<bool> tied;                  // by corner: under a fact beyond being a card of its own
};

// Corners outside 0 .. corners - 1 are left out of groups and piles, and stand for kNoCorner in
// hands.
std::vector<int> Valid(const std::vector<int>& corners, int count) {
  std::vector<int> valid;
  for (int c : corners)
    if (c >= 0 && c < count) valid.push_back(c);
  return valid;
}

Problem MakeProblem(const CornerFacts& facts) {
  Problem problem;
  problem.corners = problem.variables = std::max(facts.corners, 0);
  problem.colour = facts.colour;
  problem.colour.resize(problem.corners, InkColour::kUnclear);
  for (const auto& group : facts.suit_groups)
    problem.suit_groups.push_back(Valid(group, problem.corners));
  // Piles of two and three join rank groups: union-find over the corners.
  std::vector<int> root(problem.corners);
  std::iota(root.begin(), root.end(), 0);
  const auto find = [&](int c) {
    while (root[c] != c) c = root[c] = root[root[c]];
    return c;
  };
  const auto join = [&](const std::vector<int>& members) {
    for (std::size_t i = 1; i < members.size(); ++i) root[find(members[i])] = find(members[0]);
  };
  for (const auto& group : facts.rank_groups) join(Valid(group, problem.corners));
  for (const auto& given : facts.piles) {
    const std::vector<int> pile = Valid(given, problem.corners);
    if (pile.size() != given.size()) continue;
    if (pile.size() == 2 || pile.size() == 3) join(pile);
    if (pile.size() == 4) problem.fours.push_back({pile[0], pile[1], pile[2], pile[3]});
  }
  std::map<int, std::vector<int>> groups;
  for (int c = 0; c < problem.corners; ++c) groups[find(c)].push_back(c);
  for (auto& [root_corner, members] : groups)
    if (members.size() > 1) problem.rank_groups.push_back(std::move(members));
  for (const auto& hand : facts.hands) {
    std::vector<int> slots;
    for (int c : hand) slots.push_back(c >= 0 && c < problem.corners ? c : problem.variables++);
    problem.hands.push_back(std::move(slots));
  }
  for (const auto& [corner, card] : facts.named)
    if (corner >= 0 && corner < problem.corners && card >= 0 && card < kCardCount)
      problem.named.push_back({corner, card});
  problem.tied.assign(problem.corners, false);
  const auto tie = [&](const auto& corners) {
    for (int c : corners)
      if (c < problem.corners) problem.tied[c] = true;
  };
  for (const auto& hand : problem.hands) tie(hand);
  for (const auto& group : problem.rank_groups) tie(group);
  for (const auto& group : problem.suit_groups) tie(group);
  for (const auto& four : problem.fours) tie(four);
  for (const auto& [corner, card] : problem.named) tie(std::array<int, 1>{corner});
  return problem;
}

// Matches group members to different positions of one class; a few members, a small class.
class GroupMatcher {
 public:
  GroupMatcher(const std::vector<Domain>& d, const std::vector<int>& members, Domain within)
      : d_(d), members_(members), within_(within) {
    holder_.fill(-1);
  }

  bool All() {
    for (int i = 0; i < static_cast<int>(members_.size()); ++i) {
      Domain seen = 0;
      if (!Place(i, seen)) return false;
    }
    return true;
  }

 private:
  bool Place(int i, Domain& seen) {
    for (Domain open = d_[members_[i]] & within_ & ~seen; open; open &= open - 1) {
      const int p = std::countr_zero(open);
      seen |= Bit(p);
      if (holder_[p] < 0 || Place(holder_[p], seen)) {
        holder_[p] = i;
        return true;
      }
    }
    return false;
  }

  const std::vector<Domain>& d_;
  const std::vector<int>& members_;
  Domain within_;
  std::array<int, kCardCount> holder_;
};

// Whether the members can take different positions, all within `within`.
bool FitApart(const std::vector<Domain>& d, const std::vector<int>& members, Domain within) {
  const int k = static_cast<int>(members.size());
  bool roomy = true;  // every member has k places or more: then they fit, one by one
  for (int c : members) {
    const int places = std::popcount(d[c] & within);
    if (places == 0) return false;
    roomy = roomy && places >= k;
  }
  return roomy || GroupMatcher(d, members, within).All();
}

class Propagator {
 public:
  Propagator(const Problem& problem, const RowShape& row) : problem_(problem), row_(row) {
    // A suit is one of the four places of a rank, or the jokers.
    suit_classes_ = {row.jokers, row.of_place[0], row.of_place[1], row.of_place[2],
                     row.of_place[3]};
  }

  struct State {
    std::vector<Domain> domains;
    AllDifferent apart;
  };

  // Narrows until nothing narrows further; false on a contradiction.
  bool Run(State& s) const {
    for (bool changed = true, first = true; changed; first = false) {
      changed = false;
      const auto narrow = [&](int v, Domain to) {
        const Domain before = s.domains[v];
        s.domains[v] &= to;
        changed = changed || s.domains[v] != before;
        return s.domains[v] != 0;
      };
      for (const auto& hand : problem_.hands) {
        // Strictly left to right: each card after the lowest place the one before may take, and
        // before the highest the one after may take.
        for (std::size_t i = 1; i < hand.size(); ++i) {
          const Domain before = s.domains[hand[i - 1]];
          if (!before || !narrow(hand[i], ~((Bit(std::countr_zero(before)) << 1) - 1)))
            return false;
        }
        for (std::size_t i = hand.size() - 1; i > 0; --i) {
          const Domain after = s.domains[hand[i]];
          if (!after || !narrow(hand[i - 1], Bit(63 - std::countl_zero(after)) - 1)) return false;
        }
      }
      for (const auto& group : problem_.rank_groups)
        if (!NarrowGroup(s, group, row_.of_rank, narrow)) return false;
      for (const auto& group : problem_.suit_groups)
        if (!NarrowGroup(s, group, suit_classes_, narrow)) return false;
      for (const auto& four : problem_.fours)
        if (!NarrowFour(s, four, narrow)) return false;
      // The different-values filter is complete for its own rule: it need not run again on
      // domains it left as they are.
      if (first || changed) {
        bool narrowed = false;
        if (!s.apart.Narrow(s.domains, narrowed)) return false;
        changed = changed || narrowed;
      }
    }
    return true;
  }

 private:
  // Members of a group share a class (a rank, a suit): each keeps the classes the whole group
  // fits into, on different positions.
  template <std::size_t N, typename Narrow>
  bool NarrowGroup(State& s, const std::vector<int>& group, const std::array<Domain, N>& classes,
                   Narrow& narrow) const {
    Domain allowed = 0;
    for (const Domain positions : classes)
      if (FitApart(s.domains, group, positions)) allowed |= positions;
    for (int c : group)
      if (!narrow(c, allowed)) return false;
    return true;
  }

  // A pile of four is a bomb or a triple with one card: three of its corners share a rank other
  // than the jokers' and the fourth is of any rank.
  template <typename Narrow>
  bool NarrowFour(State& s, const std::array<int, 4>& four, Narrow& narrow) const {
    std::array<std::uint32_t, 4> ranks{};  // bit r: rank r possible
    for (int i = 0; i < 4; ++i)
      for (int r = 0; r < kRankNames; ++r)
        if (s.domains[four[i]] & row_.of_rank[r]) ranks[i] |= 1u << r;
    std::array<std::uint32_t, 4> kept{};
    for (int r = 1; r < kRankNames; ++r)
      for (int odd = 0; odd < 4; ++odd) {
        bool fits = true;
        for (int i = 0; i < 4; ++i) fits = fits && (i == odd || (ranks[i] >> r & 1));
        if (!fits) continue;
        for (int i = 0; i < 4; ++i) kept[i] |= i == odd ? ranks[i] : 1u << r;
      }
    for (int i = 0; i < 4; ++i) {
      Domain allowed = 0;
      for (int r = 0; r < kRankNames; ++r)
        if (kept[i] >> r & 1) allowed |= row_.of_rank[r];
      if (!narrow(four[i], allowed)) return false;
    }
    return true;
  }

  const Problem& problem_;
  const RowShape& row_;
  std::array<Domain, 5> suit_classes_{};
};

// The positions each corner may hold under one direction, red places and named positions; none
// when that leads to a contradiction.
std::optional<std::vector<Domain>> Positions(const Problem& problem, const RowShape& row,
                                             std::uint8_t red_places,
                                             const std::vector<std::pair<int, int>>& named) {
  Domain red = row.jokers, black = row.jokers;
  for (int place = 0; place < 4; ++place)
    (red_places >> place & 1 ? red : black) |= row.of_place[place];
  Propagator::State state{std::vector<Domain>(problem.variables, kAllPositions),
                          AllDifferent(problem.corners)};
  for (int c = 0; c < problem.corners; ++c) {
    if (problem.colour[c] == InkColour::kRed) state.domains[c] &= red;
    if (problem.colour[c] == InkColour::kBlack) state.domains[c] &= black;
  }
  for (const auto& [corner, position] : named) state.domains[corner] &= Bit(position);
  const Propagator propagator(problem, row);
  if (!propagator.Run(state)) return std::nullopt;

  // Positions tried one by one: a corner put at a position, and the facts propagated again; a
  // contradiction drops the position. First from both ends of each corner's domain inwards (its
  // ends bound its rank), then, in a domain left small, every position between. A corner under
  // no fact but the different-values rule, which its filter already holds exactly, is not
  // tried; and the tries stop at a fixed number, so that thin evidence costs no more than rich.
  Propagator::State trial = state;
  int tries = kMostTries;
  const auto refuted = [&](int c, Domain p) {
    --tries;
    trial = state;
    trial.domains[c] = p;
    return !propagator.Run(trial);
  };
  for (bool dropped = true; dropped && tries > 0;) {
    dropped = false;
    for (int c = 0; c < problem.corners && tries > 0; ++c) {
      if (!problem.tied[c]) continue;
      const auto drop = [&](Domain p) {
        state.domains[c] &= ~p;
        dropped = true;
        return propagator.Run(state);
      };
      for (const bool low_end : {true, false})
        while (std::popcount(state.domains[c]) > 1 && tries > 0) {
          const Domain d = state.domains[c];
          const Domain p = low_end ? d & -d : Bit(63 - std::countl_zero(d));
          if (!refuted(c, p)) break;
          if (!drop(p)) return std::nullopt;
        }
      const Domain d = state.domains[c];
      if (std::popcount(d) > kSmallDomain) continue;
      const Domain ends = (d & -d) | Bit(63 - std::countl_zero(d));
      for (Domain open = d & ~ends; open && tries > 0; open &= open - 1) {
        const Domain p = open & -open;
        if ((state.domains[c] & p) && refuted(c, p) && !drop(p)) return std::nullopt;
      }
    }
  }
  state.domains.resize(problem.corners);
  return state.domains;
}

}  // namespace

std::optional<std::vector<CardSet>> PossibleCards(const CornerFacts& facts) {
  const Problem problem = MakeProblem(facts);
  const std::array<RowShape, 2> rows{RowShape(true), RowShape(false)};
  std::vector<CardSet> cards(problem.corners, 0);
  bool any = false;
  using Key = std::tuple<bool, std::uint8_t, std::vector<std::pair<int, int>>>;
  std::map<Key, std::optional<std::vector<Domain>>> done;
  for (const DisplayOrder& order : AllDisplayOrders()) {
    std::uint8_t red_places = 0;
    for (int place = 0; place < 4; ++place)
      if (IsRedKind(order.suits[place])) red_places |= 1 << place;
    std::vector<std::pair<int, int>> named;
    for (const auto& [corner, card] : problem.named)
      named.push_back({corner, order.PositionOf(card)});
    Key key{order.high_first, red_places, named};
    auto at = done.find(key);
    if (at == done.end())
      at = done.emplace(key, Positions(problem, rows[order.high_first ? 0 : 1], red_places, named))
               .first;
    if (!at->second) continue;
    any = true;
    for (int c = 0; c < problem.corners; ++c)
      for (Domain d = (*at->second)[c]; d; d &= d - 1)
        cards[c] |= CardSet{1} << order.CardAt(std::countr_zero(d));
  }
  if (!any) return std::nullopt;
  return cards;
}

}  // namespace vantrel
