// From a corner collection to the evidence of proposals: the rows keep their order, which is the
// evidence of the hand's sorting and of a pile's fellows.
#include "recognition/proposal_evidence.h"

namespace vantrel {
namespace {

ProposalEvidence::RowKind KindOf(RegionKind kind) {
  switch (kind) {
    case RegionKind::kOwnHand:
      return ProposalEvidence::RowKind::kOwnHand;
    case RegionKind::kBottom:
      return ProposalEvidence::RowKind::kBottom;
    case RegionKind::kPile:
      break;
  }
  return ProposalEvidence::RowKind::kPile;
}

}  // namespace

ProposalEvidence CollectedEvidence(const CornerCollection& corners,
                                   std::vector<ProposalEvidence::Named> named) {
  ProposalEvidence evidence;
  for (const SeenCorner& corner : corners.Corners()) {
    evidence.corners.push_back(
        {corner.two_colour_fingerprint, corner.colour_fingerprint, corner.colour});
  }
  for (const SeenRow& row : corners.Rows()) {
    ProposalEvidence::Row& out = evidence.rows.emplace_back();
    out.kind = KindOf(row.kind);
    for (std::size_t k : row.corners) out.corners.push_back(static_cast<int>(k));
  }
  evidence.named = std::move(named);
  return evidence;
}

std::vector<ProposalEvidence::Named> ResolvedNames(const Resolution& resolution) {
  std::vector<ProposalEvidence::Named> named;
  for (std::size_t k = 0; k < resolution.card.size(); ++k) {
    if (resolution.card[k] >= 0) named.push_back({static_cast<int>(k), resolution.card[k]});
  }
  return named;
}

}  // namespace vantrel
