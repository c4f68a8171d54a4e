// Evidence for card proposals from the simulated game's own frames, as Vantrel collects it while
// a player plays: at each deal's start (the bottom cards turned face up) the own hand and the
// bottom cards, and during the deal every pile a play area shows. Each distinct corner is kept
// once, in its colours; beside the evidence, the card each corner truly is, from where the
// game put its cards.
#pragma once

#include <cstdint>
#include <vector>

#include "recognition/card_proposals.h"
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

// The evidence of the frames' tables, painted by `painter`.
TableEvidence EvidenceFromFrames(const std::vector<sim::Frame>& frames,
                                 const sim::TablePainter& painter,
                                 Collecting collecting = Collecting::kAsTheTrackerReads);

// The index of the first corner that is `card`, or -1.
int CornerOfCard(const TableEvidence& table, int card);

}  // namespace vantrel::testing
