// Evidence for card proposals from the simulated game's own frames, collected as the learn
// command collects corners (the row reader's walk in the regions the tracker reads face-up
// cards from): at each deal's start (the bottom cards turned face up) the own hand and the
// bottom cards, and during the deal every pile a play area shows; or, as pictures taken at any
// moment show them, every frame's rows. Beside the evidence, the card each corner truly is, from
// where the game put its cards.
#pragma once

#include <vector>

#include "learning/card_proposals.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"

namespace vantrel::testing {

struct TableEvidence {
  ProposalEvidence evidence;
  std::vector<int> truth;  // by corner: its card, or -1 for a corner of no one card
};

enum class Collecting {
  kAsTheTrackerReads,  // the hand and the bottom cards at each deal's start, then the piles
  kEveryFrame,         // every frame's hand, bottom cards (face down too) and piles
};

// The evidence of the frames' tables, painted by `painter`. A row already read (a pile stays on
// the table for a round) is not read again.
TableEvidence EvidenceFromFrames(const std::vector<sim::Frame>& frames,
                                 const sim::TablePainter& painter,
                                 Collecting collecting = Collecting::kAsTheTrackerReads);

// The index of the first corner that is `card`, or -1.
int CornerOfCard(const TableEvidence& table, int card);

}  // namespace vantrel::testing
