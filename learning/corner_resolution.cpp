// Resolution works on corner indices: every label is first turned into the corners it names, and
// every rule is then one of corners and cards.
#include "learning/corner_resolution.h"

#include <map>

namespace vantrel {

// The names are taken in order, and the first name that fits a corner keeps it. Each later name
// that clashes with it becomes a problem that carries the index of that name. Every corner index
// is used directly as an index into `twice`, so each one must be below twice.size().
CheckedNames CheckNames(const std::vector<std::optional<std::size_t>>& twice,
                        const std::vector<GivenName>& names) {
  const std::size_t n = twice.size();
  CheckedNames r;
  r.card.assign(n, -1);
  r.name.assign(n, std::nullopt);
  std::map<int, std::size_t> corner_of_card;  // per named card, its corner
  for (std::size_t i = 0; i < names.size(); ++i) {
    const GivenName& given = names[i];
    // A name whose key matched no corner of the pictures is recorded as unused rather than as a
    // problem.
    if (given.corners.empty()) {
      r.unused.push_back(i);
      continue;
    }
    const int card = given.card;
    // A key without colour that matches several corners cannot give one card, so none of those
    // corners gets it.
    if (given.corners.size() > 1) {
      r.problems.push_back(
          {LabelProblem::Kind::kShapeOfSeveral, i, std::nullopt, given.corners, 0, card});
      continue;
    }
    const std::size_t c = given.corners[0];
    if (twice[c]) {
      r.problems.push_back(
          {LabelProblem::Kind::kDrawnAlike, i, std::nullopt, {c}, *twice[c], card});
      continue;
    }
    // For example, names (corner 3, card 5), (corner 3, card 5) and (corner 3, card 7): the second
    // is dropped without a problem, and the third is kCornerTwoCards with `other` 0.
    if (r.card[c] >= 0) {
      if (r.card[c] != card) {
        r.problems.push_back({LabelProblem::Kind::kCornerTwoCards, i, r.name[c], {c}, 0, card});
      }
      continue;
    }
    // The card already sits on another corner; `corners` lists the earlier corner first, then this
    // one.
    if (const auto it = corner_of_card.find(card); it != corner_of_card.end()) {
      r.problems.push_back(
          {LabelProblem::Kind::kCardTwoCorners, i, r.name[it->second], {it->second, c}, 0, card});
      continue;
    }
    r.card[c] = card;
    r.name[c] = i;
    corner_of_card[card] = c;
  }
  return r;
}

// Gathers the corners with a card in corner order, whether the card came from a label or from the
// bank.
std::vector<ProposalEvidence::Named> ResolvedNames(const Resolution& resolution) {
  std::vector<ProposalEvidence::Named> named;
  for (std::size_t k = 0; k < resolution.card.size(); ++k) {
    if (resolution.card[k] >= 0) named.push_back({static_cast<int>(k), resolution.card[k]});
  }
  return named;
}

int KnownCard(const TemplateBank& bank, const CardCorner& corner) {
  return bank.Find(corner.fingerprint, [&] { return corner.colour_fingerprint; });
}

Resolution ResolveCorners(const CornerCollection& corners, const std::vector<GivenLabel>& labels,
                          const TemplateBank& bank) {
  const std::size_t n = corners.Corners().size();
  // This is computed once and shared by CheckNames and the bank step, so both refuse the same
  // corners.
  const std::vector<std::optional<std::size_t>> twice = corners.RowsWithTwice();
  std::vector<GivenName> names;
  for (const GivenLabel& label : labels) {
    // A label with a corner set names only that corner. Otherwise the key may name several corners
    // or none; CheckNames turns those cases into kShapeOfSeveral or unused.
    names.push_back(
        {label.corner ? std::vector<std::size_t>{*label.corner} : corners.Named(label.key),
         label.card});
  }
  CheckedNames checked = CheckNames(twice, names);
  Resolution r;
  r.card = std::move(checked.card);
  r.label = std::move(checked.name);
  r.problems = std::move(checked.problems);
  r.unused = std::move(checked.unused);
  r.from.assign(n, Resolution::From::kNone);
  // The cards given by labels are listed here so that the bank cannot hand any of them to a second
  // corner.
  std::map<int, std::size_t> corner_of_card;
  for (std::size_t c = 0; c < n; ++c) {
    if (r.card[c] < 0) continue;
    r.from[c] = Resolution::From::kLabel;
    corner_of_card[r.card[c]] = c;
  }

  // What the bank knows, for cards no label gave; a card it knows for two corners names neither.
  std::map<int, std::vector<std::size_t>> known;
  for (std::size_t c = 0; c < n; ++c) {
    // Corners that already have a card, or that stand twice in a row, are never looked up in the
    // bank.
    if (r.card[c] >= 0 || twice[c]) continue;
    const int card = KnownCard(bank, corners.Corners()[c]);
    if (card >= 0 && !corner_of_card.count(card)) known[card].push_back(c);
  }
  for (const auto& [card, named] : known) {
    // For example, if the bank knows card 12 for corners 4 and 9, the pair {12, {4, 9}} goes to
    // bank_doubts and both corners stay -1 and kNone.
    if (named.size() > 1) {
      r.bank_doubts.push_back({card, named});
      continue;
    }
    r.card[named[0]] = card;
    r.from[named[0]] = Resolution::From::kBank;
  }
  return r;
}

}  // namespace vantrel
