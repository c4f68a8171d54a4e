// Proposals from collected corners: the evidence turned into the facts card_constraints.h reasons
// on, and each corner's possible cards turned into a card, a rank or nothing. Shared glyphs and
// pips are only as good as the art: if with them the facts contradict each other, they are
// dropped. A contradiction without them (a name the table refutes, say) leaves every corner
// unnamed: what follows from false facts is no proposal.
#include "learning/card_proposals.h"

#include <algorithm>
#include <bit>
#include <map>

#include "learning/card_constraints.h"
#include "recognition/corner_traits.h"
#include "recognition/poke_table.h"

namespace vantrel {
namespace {

// Groups the corners whose shapes are equal, skipping empty shapes.
std::vector<std::vector<int>> GroupsOfEqual(const std::vector<const CornerShape*>& shapes) {
  std::vector<std::vector<int>> groups;
  std::vector<const CornerShape*> group_shape;
  for (int c = 0; c < static_cast<int>(shapes.size()); ++c) {
    if (!shapes[c] || shapes[c]->Empty()) continue;
    std::size_t g = 0;
    while (g < groups.size() && !(*group_shape[g] == *shapes[c])) ++g;
    if (g == groups.size()) groups.emplace_back(), group_shape.push_back(shapes[c]);
    groups[g].push_back(c);
  }
  std::erase_if(groups, [](const std::vector<int>& g) { return g.size() < 2; });
  return groups;
}

}  // namespace

std::vector<Proposal> ProposeCards(const ProposalEvidence& evidence, bool* contradicted) {
  const int count = static_cast<int>(evidence.corners.size());
  std::vector<Proposal> proposals(count);
  if (contradicted) *contradicted = false;

  // A corner twice in one row is no one card. The others that stand anywhere, or are named, are
  // the facts' variables.
  const std::vector<std::optional<std::size_t>> many =
      RowsWithTwice(evidence.corners.size(), evidence.rows);
  std::vector<bool> seen(count, false);
  for (const CornerRow& row : evidence.rows)
    for (int c : row.corners)
      if (c >= 0 && c < count) seen[c] = true;
  for (const ProposalEvidence::Named& n : evidence.named)
    if (n.corner >= 0 && n.corner < count) seen[n.corner] = true;
  std::vector<int> variable(count, -1), corner_of;
  for (int c = 0; c < count; ++c) {
    if (!seen[c] || many[c]) continue;
    variable[c] = static_cast<int>(corner_of.size());
    corner_of.push_back(c);
  }
  const auto as_variables = [&](const std::vector<int>& corners) {
    std::vector<int> out;
    for (int c : corners) out.push_back(c >= 0 && c < count ? variable[c] : kNoCorner);
    return out;
  };

  std::vector<CornerTraits> traits;
  for (int c : corner_of) traits.push_back(ReadCornerTraits(evidence.corners[c].cell));

  for (const bool shapes : {true, false}) {
    CornerFacts facts;
    facts.corners = static_cast<int>(corner_of.size());
    for (const ProposalEvidence::Named& n : evidence.named) {
      if (n.corner < 0 || n.corner >= count || variable[n.corner] < 0) continue;
      if (n.card < 0 || n.card >= kCardCount) continue;
      facts.named.push_back({variable[n.corner], n.card});
    }
    for (const CornerRow& row : evidence.rows) {
      std::vector<int> cards = as_variables(row.corners);
      if (row.kind == RowKind::kOwnHand) facts.hands.push_back(std::move(cards));
      // A pile with a corner that is no one card says nothing of the others' ranks.
      if (row.kind == RowKind::kPile &&
          std::find(cards.begin(), cards.end(), kNoCorner) == cards.end())
        facts.piles.push_back(std::move(cards));
    }
    for (const CornerTraits& t : traits) facts.colour.push_back(t.colour);
    if (shapes) {
      std::vector<const CornerShape*> ranks, pips;
      for (const CornerTraits& t : traits) ranks.push_back(&t.rank), pips.push_back(&t.pip);
      facts.rank_groups = GroupsOfEqual(ranks);
      facts.suit_groups = GroupsOfEqual(pips);
    }
    const auto possible = PossibleCards(facts);
    if (!possible) continue;
    for (int v = 0; v < facts.corners; ++v) {
      const CardSet cards = (*possible)[v];
      Proposal& p = proposals[corner_of[v]];
      if (std::popcount(cards) == 1) {
        p.card = std::countr_zero(cards);
        continue;
      }
      int rank = -1;
      for (CardSet left = cards; left; left &= left - 1) {
        const int r = RankNameOf(std::countr_zero(left));
        rank = rank == -1 || rank == r ? r : -2;
      }
      if (rank >= 0) p.rank = rank;
    }
    return proposals;
  }
  if (contradicted) *contradicted = true;
  return proposals;
}

}  // namespace vantrel
