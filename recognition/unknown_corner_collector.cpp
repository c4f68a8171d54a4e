// Gathering unknown corners: distinct by the pair of fingerprints, rows kept per deal.
#include "recognition/unknown_corner_collector.h"

#include <algorithm>

namespace vantrel {

void UnknownCornerCollector::BeginDeal() {
  deals_.emplace_back();
  if (deals_.size() > kMaxDeals) deals_.pop_front();
}

int UnknownCornerCollector::Index(const CardCorner& corner) {
  const std::pair<std::uint32_t, std::uint32_t> key{corner.fingerprint, corner.colour_fingerprint};
  if (const auto at = by_fingerprints_.find(key); at != by_fingerprints_.end()) return at->second;
  if (corners_.size() >= kMaxCorners) return -1;
  const int index = static_cast<int>(corners_.size());
  corners_.push_back({corner.fingerprint, corner.colour_fingerprint, corner.cell});
  by_fingerprints_.emplace(key, index);
  return index;
}

void UnknownCornerCollector::AddRow(ProposalEvidence::RowKind kind, std::size_t length,
                                    const UnknownCorners& unknown) {
  if (unknown.corners.empty()) return;
  // Rows read before any deal start (an attachment in the middle of a deal) still count.
  if (deals_.empty()) deals_.emplace_back();
  // A corner not collected, known or past the bound, stands as -1: the proposals take it as a
  // card they cannot name, so the row's order and size stay true.
  Row row{kind, std::vector<int>(length, -1)};
  bool any = false;
  for (std::size_t i = 0; i < unknown.corners.size(); ++i) {
    const int index = Index(unknown.corners[i]);
    if (index < 0 || unknown.positions[i] >= length) continue;
    row.second[unknown.positions[i]] = index;
    any = true;
  }
  if (!any) return;
  std::vector<Row>& deal = deals_.back();
  if (std::find(deal.begin(), deal.end(), row) == deal.end()) deal.push_back(std::move(row));
}

ProposalEvidence UnknownCornerCollector::Evidence() const {
  ProposalEvidence evidence;
  evidence.corners = corners_;
  for (const std::vector<Row>& deal : deals_)
    for (const auto& [kind, corners] : deal) evidence.rows.push_back({kind, corners});
  return evidence;
}

}  // namespace vantrel
