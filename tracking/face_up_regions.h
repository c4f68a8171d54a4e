// The seven regions the tracker reads face-up cards from, named as a player reads them, for
// collecting corners to learn: the own hand first, so that a dealt hand's corners are numbered 1
// to 17 in the first picture, and the three bottom cards as one row.
#pragma once

#include <array>

#include "learning/corner_collection.h"
#include "tracking/table_geometry.h"

namespace vantrel {

inline constexpr int kBottomRowGroup = 0;

// The regions of the table at `table`.
constexpr std::array<NamedRegion, 7> FaceUpRegions(const TableGeometry& table) {
  return {{
      {"OwnHandRect", table.OwnHandRect, RowKind::kOwnHand},
      {"LeftPlayRect", table.LeftPlayRect},
      {"RightPlayRect", table.RightPlayRect},
      {"OwnPlayRect", table.OwnPlayRect},
      {"BottomRect1", table.BottomRect1, RowKind::kBottom, kBottomRowGroup},
      {"BottomRect2", table.BottomRect2, RowKind::kBottom, kBottomRowGroup},
      {"BottomRect3", table.BottomRect3, RowKind::kBottom, kBottomRowGroup},
  }};
}

}  // namespace vantrel
