// Resolution works on corner indices: every label is first turned into the corners it names, and
// every rule is then one of corners and cards.
#include "recognition/corner_resolution.h"

#include <map>

#include "recognition/template_strip.h"

namespace vantrel {

int KnownCard(const TemplateBank& bank, const SeenCorner& corner) {
  return bank.Find(corner.two_colour_fingerprint, [&] { return corner.colour_fingerprint; });
}

Resolution ResolveCorners(const CornerCollection& corners, const std::vector<GivenLabel>& labels,
                          const TemplateBank& bank) {
  const std::size_t n = corners.Corners().size();
  Resolution r;
  r.card.assign(n, -1);
  r.from.assign(n, Resolution::From::kNone);
  r.label.assign(n, std::nullopt);
  std::map<int, std::size_t> corner_of_card;  // per named card, its corner

  for (std::size_t i = 0; i < labels.size(); ++i) {
    const GivenLabel& label = labels[i];
    std::vector<std::size_t> named =
        label.corner ? std::vector<std::size_t>{*label.corner} : corners.Named(label.key);
    if (named.empty()) {
      r.unused.push_back(i);
      continue;
    }
    if (named.size() > 1) {
      r.problems.push_back({LabelProblem::Kind::kShapeOfSeveral, i, std::nullopt, named});
      continue;
    }
    const std::size_t c = named[0];
    if (const auto twice = corners.RowWithTwice(c)) {
      r.problems.push_back({LabelProblem::Kind::kDrawnAlike, i, std::nullopt, {c}, *twice});
      continue;
    }
    if (r.card[c] >= 0) {
      if (r.card[c] != label.card) {
        r.problems.push_back({LabelProblem::Kind::kCornerTwoCards, i, r.label[c], {c}});
      }
      continue;
    }
    if (const auto it = corner_of_card.find(label.card); it != corner_of_card.end()) {
      r.problems.push_back(
          {LabelProblem::Kind::kCardTwoCorners, i, r.label[it->second], {it->second, c}});
      continue;
    }
    r.card[c] = label.card;
    r.from[c] = Resolution::From::kLabel;
    r.label[c] = i;
    corner_of_card[label.card] = c;
  }

  // What the bank knows, for cards no label gave; a card it knows for two corners names neither.
  std::map<int, std::vector<std::size_t>> known;
  for (std::size_t c = 0; c < n; ++c) {
    if (r.card[c] >= 0 || corners.RowWithTwice(c)) continue;
    const int card = KnownCard(bank, corners.Corners()[c]);
    if (card >= 0 && !corner_of_card.count(card)) known[card].push_back(c);
  }
  for (const auto& [card, named] : known) {
    if (named.size() > 1) {
      r.bank_doubts.push_back({card, named});
      continue;
    }
    r.card[named[0]] = card;
    r.from[named[0]] = Resolution::From::kBank;
  }
  return r;
}

Bitmap BuildLearnedStrip(const CornerCollection& corners, const std::vector<int>& card) {
  // A card not learned keeps a white cell, whose white top-left pixel never matches.
  Bitmap strip = EmptyLearnedStrip();
  for (std::size_t c = 0; c < card.size(); ++c) {
    if (card[c] >= 0) SetLearnedCell(strip, card[c], corners.Corners()[c].colour);
  }
  return strip;
}

}  // namespace vantrel
