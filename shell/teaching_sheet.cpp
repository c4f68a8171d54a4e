// The teaching window's content: proposals redone at every choice, the corners asked for, the
// player's words, and the strip a save writes.
#include "shell/teaching_sheet.h"

#include <algorithm>
#include <array>

#include "learning/learned_strip.h"
#include "recognition/card_names.h"
#include "recognition/display_order.h"
#include "shell/template_choice.h"

namespace vantrel {

// Member order matters here: evidence_ is declared before twice_in_a_row_, so it is already moved
// in when RowsWithTwice reads its corners and rows.
TeachingSheet::TeachingSheet(ProposalEvidence evidence)
    : evidence_(std::move(evidence)),
      twice_in_a_row_(RowsWithTwice(evidence_.corners.size(), evidence_.rows)) {
  // One colour per corner, indexed like the corners and read once, for each Propose to pick the
  // corners asked for.
  colours_.reserve(Size());
  for (const CardCorner& corner : evidence_.corners) {
    colours_.push_back(ReadCornerTraits(corner.cell).colour);
  }
  choices_.reserve(Size());
  // A corner twice in one row starts as kNotACard; chosen_order_ stays empty, as no preset is a
  // card.
  for (std::size_t c = 0; c < Size(); ++c) choices_.push_back(Preset(c));
  Propose();
}

namespace {

// Keeps kNotACard and the cards 0 to kCardCount-1; anything else, kNoChoice included, becomes
// kNoChoice, so -7 leaves the proposal standing.
int Valid(int choice) {
  return choice == TeachingSheet::kNotACard || (choice >= 0 && choice < kCardCount)
             ? choice
             : TeachingSheet::kNoChoice;
}

}  // namespace

// An out-of-range corner or an unchanged choice does nothing, skipping a reproposal. A rechosen
// corner moves to the end of chosen_order_, and kNotACard or kNoChoice takes it out; Refuted
// searches that order.
void TeachingSheet::Choose(std::size_t corner, int choice) {
  if (corner >= Size()) return;
  choice = Valid(choice);
  if (choices_[corner] == choice) return;
  choices_[corner] = choice;
  std::erase(chosen_order_, corner);
  if (choice >= 0) chosen_order_.push_back(corner);
  Propose();
}

// Missing entries take the preset, extra ones are ignored, and chosen_order_ is rebuilt in corner
// order, so Refuted blames by index here rather than by when a card was chosen.
void TeachingSheet::ChooseAll(const std::vector<int>& choices) {
  chosen_order_.clear();
  for (std::size_t c = 0; c < Size(); ++c) {
    choices_[c] = c < choices.size() ? Valid(choices[c]) : Preset(c);
    if (choices_[c] >= 0) chosen_order_.push_back(c);
  }
  Propose();
}

// Only card choices become named facts; Refuted's search runs only when ProposeCards reports a
// contradiction.
void TeachingSheet::Propose() {
  evidence_.named.clear();
  for (std::size_t c = 0; c < Size(); ++c) {
    if (choices_[c] >= 0) evidence_.named.push_back({static_cast<int>(c), choices_[c]});
  }
  bool contradicted = false;
  proposals_ = ProposeCards(evidence_, &contradicted);
  refuted_ = contradicted ? Refuted() : std::nullopt;

  asked_.clear();
  // For red, then black: while no card of that colour is named, the first corner of it with no
  // choice, no proposed card and a rank above the jokers' is asked.
  for (const InkColour colour : {InkColour::kRed, InkColour::kBlack}) {
    bool named = false;
    for (std::size_t c = 0; c < Size(); ++c) {
      // Jokers (choices 0 and 1) and negative choices do not count as a card of the colour named.
      named = named || (colours_[c] == colour && choices_[c] > 1);  // not a joker
    }
    if (named) continue;
    for (std::size_t c = 0; c < Size(); ++c) {
      if (colours_[c] == colour && choices_[c] == kNoChoice && proposals_[c].card < 0 &&
          proposals_[c].rank > kJokerRank) {
        asked_.push_back(c);
        break;
      }
    }
  }
}

// Halving over prefixes of chosen_order_, relying on more names never removing a contradiction:
// `agrees` always agrees and `contradicts` always contradicts, the full list being known to
// contradict since Propose calls this only then. With five choices where the third first
// contradicts: 0/5, middle 2 agrees → 2/5, middle 3 contradicts → 2/3, stop, return
// chosen_order_[2].
std::optional<std::size_t> TeachingSheet::Refuted() const {
  // Whether the first `count` choices, in the order chosen, contradict the table.
  const auto contradicted_by = [&](std::size_t count) {
    ProposalEvidence with = evidence_;
    with.named.clear();
    for (std::size_t k = 0; k < count; ++k) {
      with.named.push_back({static_cast<int>(chosen_order_[k]), choices_[chosen_order_[k]]});
    }
    bool contradicted = false;
    ProposeCards(with, &contradicted);
    return contradicted;
  };
  if (chosen_order_.empty() || contradicted_by(0)) return std::nullopt;  // the table itself
  // The choice that first makes the table contradict them: more names are more facts, so the
  // shortest run of choices that contradicts is found by halving.
  std::size_t agrees = 0;
  std::size_t contradicts = chosen_order_.size();
  while (contradicts - agrees > 1) {
    const std::size_t middle = (agrees + contradicts) / 2;
    (contradicted_by(middle) ? contradicts : agrees) = middle;
  }
  return chosen_order_[contradicts - 1];
}

// -1 for kNotACard; with no choice, the proposal's card, which is negative when only a rank or
// nothing is proposed.
int TeachingSheet::CardOf(std::size_t corner) const {
  const int choice = choices_[corner];
  if (choice >= 0) return choice;
  if (choice == kNotACard) return -1;
  return proposals_[corner].card;
}

bool TeachingSheet::IsAsked(std::size_t corner) const {
  return std::find(asked_.begin(), asked_.end(), corner) != asked_.end();
}

std::string TeachingSheet::Label(std::size_t corner) const {
  const int choice = choices_[corner];
  if (choice >= 0) return CardChineseName(choice);
  if (choice == kNotACard) return "不是牌";
  const Proposal& proposal = proposals_[corner];
  if (proposal.card >= 0) return CardChineseName(proposal.card) + "？";
  if (proposal.rank >= 0) return RankNameText(proposal.rank) + "？";
  return "？";
}

// Precedence: the first problem of the names check, over proposed cards as well as chosen ones;
// then the corner Refuted blamed, with its chosen card; then nothing to learn.
std::optional<LabelProblem> TeachingSheet::Fault() const {
  std::vector<GivenName> names;
  for (std::size_t c = 0; c < Size(); ++c) {
    if (const int card = CardOf(c); card >= 0) names.push_back({{c}, card});
  }
  const CheckedNames checked = CheckNames(twice_in_a_row_, names);
  if (!checked.problems.empty()) return checked.problems.front();
  if (refuted_) {
    return LabelProblem{
        LabelProblem::Kind::kRefutedByTable, 0, std::nullopt, {*refuted_}, 0, choices_[*refuted_]};
  }
  if (names.empty()) return LabelProblem{LabelProblem::Kind::kNoCardNamed};
  return std::nullopt;
}

std::optional<LabelProblem> TeachingSheet::FaultToSay() const {
  auto fault = Fault();
  // At the start nothing is named, and the corners asked for are what to name first.
  if (fault && fault->kind == LabelProblem::Kind::kNoCardNamed && !asked_.empty()) return {};
  return fault;
}

std::string TeachingSheet::Advice() const {
  if (const auto fault = FaultToSay()) return FaultText(*fault);
  if (!asked_.empty()) return "请先认出红框里的牌是哪张，其余的大多会自动认出。";
  std::size_t unnamed = 0;
  // Counts corners with neither a card, chosen or proposed, nor kNotACard; the bool adds as 0 or
  // 1.
  for (std::size_t c = 0; c < Size(); ++c) unnamed += CardOf(c) < 0 && Choice(c) == kNoChoice;
  if (unnamed > 0) {
    return "还有 " + std::to_string(unnamed) +
           " 张牌没有名字（带“？”）：选出它们是哪张牌，或“不是牌（牌背等）”；也可以先保存已认出的"
           "。";
  }
  return "带“？”的是 Vantrel 推测的，请逐个核对；都对就点“保存”。";
}

int TeachingSheet::CardCount() const {
  int count = 0;
  for (std::size_t c = 0; c < Size(); ++c) count += CardOf(c) >= 0 ? 1 : 0;
  return count;
}

Bitmap TeachingSheet::Strip(const Bitmap& base) const {
  std::vector<int> cards;
  // One entry per corner in corner order, -1 for a corner learned as nothing.
  for (std::size_t c = 0; c < Size(); ++c) cards.push_back(CardOf(c));
  return MakeLearnedStrip(evidence_.corners, cards, base);
}

std::string FaultText(const LabelProblem& problem) {
  // Empty when the problem carries no card; only the kinds that name a card use it.
  const std::string card = problem.card >= 0 ? CardChineseName(problem.card) : std::string();
  switch (problem.kind) {
    case LabelProblem::Kind::kDrawnAlike:
      return "选为" + card + "的牌在一排里出现了两次，它不是一张牌：请选“不是牌（牌背等）”。";
    case LabelProblem::Kind::kCardTwoCorners:
      return card + "给了橙框里的两张牌：请改正其中一张。";
    case LabelProblem::Kind::kCornerTwoCards:
      return "一张牌给了两个名字：请改正。";
    case LabelProblem::Kind::kShapeOfSeveral:
      return "几张牌形状相同，颜色不同：请分别选出它们是哪张牌。";
    case LabelProblem::Kind::kRefutedByTable:
      return "橙框里的牌不会是" + card + "：它与牌桌上见过的不符，请改正。";
    case LabelProblem::Kind::kNoCardNamed:
      break;
  }
  return "还没有一张牌有名字：点一张牌，再在牌表里点它是哪张。";
}

std::string SaveFaultText(const SaveFault& fault) {
  // A refused strip is reported instead of the write failure.
  if (fault.refused) return "无法保存：" + StripProblemText(*fault.refused);
  return "无法保存 " + std::string(kLearnedStripFile) + "（" + fault.not_written + "）";
}

}  // namespace vantrel
