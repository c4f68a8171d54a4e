// What the teaching window holds: the corners of the player's card art collected while playing,
// each with the name the evidence proposes (learning/card_proposals.h), the player's own
// choices over them, the corners the window asks the player to name because the suits need them,
// the line that tells the player what to do next, and the learned strip a save writes. Texts are
// UTF-8 Chinese, for the window to show.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "learning/card_proposals.h"
#include "learning/corner_resolution.h"
#include "recognition/corner_traits.h"
#include "recognition/template_strip.h"

namespace vantrel {

class TeachingSheet {
 public:
  // The player's choice for a corner besides a card 0..53.
  static constexpr int kNoChoice = -1;  // the proposal stands
  static constexpr int kNotACard = -2;  // "不是牌": nothing is learned from it

  // The collected corners and the rows they stood in; names in the evidence are not looked at.
  // A corner that stands twice in one row (the back of face-down cards, or cards drawn alike)
  // starts as not a card.
  explicit TeachingSheet(ProposalEvidence evidence);

  std::size_t Size() const { return evidence_.corners.size(); }
  // The corner in its colours, 20 x 30.
  const Bitmap& Cell(std::size_t corner) const { return evidence_.corners[corner].cell; }
  const CardCorner& Corner(std::size_t corner) const { return evidence_.corners[corner]; }

  // Sets the player's choice (a card, kNotACard or kNoChoice) and proposes anew from it.
  void Choose(std::size_t corner, int choice);
  // Sets every corner's choice at once (the names of a learned strip), proposing once.
  void ChooseAll(const std::vector<int>& choices);
  int Choice(std::size_t corner) const { return choices_[corner]; }
  // The choice a corner starts with, and goes back to when its choice is cleared: not a card for
  // a corner twice in one row, else kNoChoice.
  int Preset(std::size_t corner) const { return twice_in_a_row_[corner] ? kNotACard : kNoChoice; }
  const Proposal& ProposalFor(std::size_t corner) const { return proposals_[corner]; }
  // The card a save learns the corner as: the player's, else the proposed one; -1 for none.
  int CardOf(std::size_t corner) const;

  // The corners the player is asked to name: while no card of a colour has been named and some
  // corner of that colour has only its rank proposed, the first such corner; at most one red and
  // one black.
  const std::vector<std::size_t>& Asked() const { return asked_; }
  bool IsAsked(std::size_t corner) const;

  // The name under the corner: the player's card ("黑桃A"), "不是牌", a proposed card with "？"
  // ("黑桃A？"), a proposed rank alone ("A？", "王？"), or "？".
  std::string Label(std::size_t corner) const;
  // Why a save would be wrong now (the names' check, CheckNames, over the cards a save would
  // learn; kRefutedByTable, pointing at the corner, when a card chosen contradicts where the
  // corners stood; kNoCardNamed when it learns none); none when it may be saved.
  std::optional<LabelProblem> Fault() const;
  // The fault the advice speaks of: nothing named yet is none while corners are asked for.
  std::optional<LabelProblem> FaultToSay() const;
  // The one line that tells the player what to do next: the fault to say (FaultText), else the
  // corners asked for, else what is left to name, else that saving is what is left.
  std::string Advice() const;

  // How many corners a save learns.
  int CardCount() const;
  // The strip a save writes (MakeLearnedStrip): `base` (the learned strip in use; an empty or
  // wrongly sized bitmap for none) with every corner's card set to that corner.
  Bitmap Strip(const Bitmap& base) const;

 private:
  void Propose();
  // The corner whose choice first makes the choices contradict the table, in the order chosen;
  // none when the table contradicts itself.
  std::optional<std::size_t> Refuted() const;

  ProposalEvidence evidence_;
  std::vector<InkColour> colours_;
  std::vector<std::optional<std::size_t>> twice_in_a_row_;
  std::vector<int> choices_;
  std::vector<Proposal> proposals_;
  std::vector<std::size_t> asked_;
  // The corners chosen as cards, in the order chosen.
  std::vector<std::size_t> chosen_order_;
  std::optional<std::size_t> refuted_;
};

// A fault of the sheet, in the player's words ("黑桃A给了两个牌角：请改正其中一个。").
std::string FaultText(const LabelProblem& problem);

// Why the teaching window's save failed: the strip made does not serve, or its file could not be
// written.
struct SaveFault {
  std::optional<StripProblem> refused;
  std::string not_written;  // when not refused: why the file was not written, as the system said
};

// "无法保存：REASON" for a strip refused, "无法保存 vantrel-cards.bmp（WHY）" for a file not
// written.
std::string SaveFaultText(const SaveFault& fault);

}  // namespace vantrel
