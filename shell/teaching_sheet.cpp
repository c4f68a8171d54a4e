// The teaching window's content: proposals redone at every choice, the corners asked for, the
// player's words, and the strip a save writes.
#include "shell/teaching_sheet.h"

#include <algorithm>
#include <array>

#include "recognition/card_names.h"
#include "recognition/display_order.h"
#include "recognition/template_strip.h"

namespace vantrel {

TeachingSheet::TeachingSheet(ProposalEvidence evidence)
    : evidence_(std::move(evidence)), twice_in_a_row_(CornersTwiceInARow(evidence_)) {
  colours_.reserve(Size());
  for (const ProposalEvidence::Corner& corner : evidence_.corners) {
    colours_.push_back(ReadCornerTraits(corner.cell).colour);
  }
  choices_.assign(Size(), kNoChoice);
  Propose();
}

void TeachingSheet::Choose(std::size_t corner, int choice) {
  if (corner >= Size()) return;
  if (choice != kNotACard && (choice < 0 || choice >= kCardCount)) choice = kNoChoice;
  if (choices_[corner] == choice) return;
  choices_[corner] = choice;
  Propose();
}

void TeachingSheet::Propose() {
  evidence_.named.clear();
  for (std::size_t c = 0; c < Size(); ++c) {
    if (choices_[c] >= 0) evidence_.named.push_back({static_cast<int>(c), choices_[c]});
  }
  proposals_ = ProposeCards(evidence_);

  asked_.clear();
  for (const InkColour colour : {InkColour::kRed, InkColour::kBlack}) {
    bool named = false;
    for (std::size_t c = 0; c < Size(); ++c) {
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

std::string TeachingSheet::Fault() const {
  std::array<int, kCardCount> corners_of{};
  for (std::size_t c = 0; c < Size(); ++c) {
    const int card = CardOf(c);
    if (card < 0) continue;
    if (twice_in_a_row_[c]) {
      return "选为" + CardChineseName(card) +
             "的牌角在一排里出现了两次，它不是一张牌：请选“不是牌”。";
    }
    if (++corners_of[card] == 2) {
      return CardChineseName(card) + "给了两个牌角：请改正其中一个。";
    }
  }
  if (CardCount() == 0) return "还没有一张牌有名字：点一个牌角，在列表里选出它是哪张牌。";
  return "";
}

std::string TeachingSheet::Advice() const {
  const std::string fault = Fault();
  if (!fault.empty()) return fault;
  if (!asked_.empty()) return "请先为红框里的牌角选出它是哪张牌，其余的多半随之认出。";
  std::size_t unnamed = 0;
  for (std::size_t c = 0; c < Size(); ++c) unnamed += CardOf(c) < 0 && Choice(c) == kNoChoice;
  if (unnamed > 0) {
    return "还有 " + std::to_string(unnamed) +
           " 个牌角没有名字：为它们选出是哪张牌，或“不是牌”；也可以先保存认出的。";
  }
  return "带“？”的是认出的名字，请核对；都对了就点“保存”。";
}

int TeachingSheet::CardCount() const {
  int count = 0;
  for (std::size_t c = 0; c < Size(); ++c) count += CardOf(c) >= 0 ? 1 : 0;
  return count;
}

Bitmap TeachingSheet::Strip(const Bitmap& base) const {
  const auto with_corners = [this](Bitmap strip) {
    for (std::size_t c = 0; c < Size(); ++c) {
      const int card = CardOf(c);
      if (card >= 0) SetLearnedCell(strip, card, Cell(c));
    }
    return strip;
  };
  const bool has_base = base.Width() == kStripWidth && base.Height() == kStripHeight;
  Bitmap strip = with_corners(has_base ? base : EmptyLearnedStrip());
  // A strip of black and white alone (written by vantrel 0.1.0) is read by the two-colour rule;
  // with cells in colour added, its old cells would be read by their colours, which they do not
  // hold, and match nothing: they are left out then, and come back to be taught again.
  if (has_base && BuildLearnedBank(strip).ColourRule && !BuildLearnedBank(base).ColourRule) {
    strip = with_corners(EmptyLearnedStrip());
  }
  return strip;
}

}  // namespace vantrel
