// The evidence proposals are made from, taken from corners collected from pictures or frames of
// the table: each distinct corner in its colours, each row it stood in as what it was (the own
// hand in the client's order, a play's pile, the bottom cards read together), and the corners
// whose cards are known already.
#pragma once

#include <vector>

#include "recognition/card_proposals.h"
#include "recognition/corner_collection.h"
#include "recognition/corner_resolution.h"

namespace vantrel {

// The collection's corners and rows as evidence, corner k of the collection corner k of the
// evidence, with `named` as the player's names.
ProposalEvidence CollectedEvidence(const CornerCollection& corners,
                                   std::vector<ProposalEvidence::Named> named = {});

// The corners a resolution gives a card, by the player's labels or by the template bank's exact
// look-up, as named evidence.
std::vector<ProposalEvidence::Named> ResolvedNames(const Resolution& resolution);

}  // namespace vantrel
