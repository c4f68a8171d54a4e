// The corners of a player's card art gathered while Vantrel follows the game, to be named and
// learned: every distinct corner the tracker reads that the template bank does not know, in its
// colours, with the rows it stood in (the own hand at each deal's start in its order, each play
// area's pile, the bottom cards read together), as the evidence card proposals take. Bounded: at
// most kMaxCorners distinct corners (later new ones are left out of their rows) and the rows of
// the last kMaxDeals deals. The tracker hands it only rows that held an unknown corner, so it
// costs nothing while every corner is known.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "recognition/card_proposals.h"
#include "recognition/card_row_reader.h"

namespace vantrel {

class UnknownCornerCollector {
 public:
  static constexpr std::size_t kMaxCorners = 256;
  static constexpr std::size_t kMaxDeals = 64;

  // A deal has started: the rows that follow are its evidence.
  void BeginDeal();
  // One row of `length` corners the tracker read, and those of them that the bank did not know;
  // the known ones stand in the row as corners not collected. A row without an unknown corner
  // adds nothing, and a row the deal has already given (a pile shown over several repaints)
  // counts once.
  void AddRow(ProposalEvidence::RowKind kind, std::size_t length, const UnknownCorners& unknown);

  bool Empty() const { return corners_.empty(); }
  std::size_t CornerCount() const { return corners_.size(); }
  std::size_t DealCount() const { return deals_.size(); }
  // Every corner kept, and the rows of the deals kept, oldest first.
  ProposalEvidence Evidence() const;

 private:
  using Row = std::pair<ProposalEvidence::RowKind, std::vector<int>>;

  int Index(const CardCorner& corner);

  std::vector<ProposalEvidence::Corner> corners_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> by_fingerprints_;
  std::deque<std::vector<Row>> deals_;
};

}  // namespace vantrel
