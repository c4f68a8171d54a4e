// The seven regions the tracker reads face-up cards from, named as a player reads them, for
// collecting corners to learn: the own hand first, so that a dealt hand's corners are numbered 1
// to 17 in the first picture, and the three bottom cards as one row.
#pragma once

#include "learning/corner_collection.h"
#include "tracking/table_geometry.h"

namespace vantrel {

inline constexpr int kBottomRowGroup = 0;

inline constexpr NamedRegion kFaceUpRegions[] = {
    {"OwnHandRect", OwnHandRect, RowKind::kOwnHand},
    {"LeftPlayRect", LeftPlayRect},
    {"RightPlayRect", RightPlayRect},
    {"OwnPlayRect", OwnPlayRect},
    {"BottomRect1", BottomRect1, RowKind::kBottom, kBottomRowGroup},
    {"BottomRect2", BottomRect2, RowKind::kBottom, kBottomRowGroup},
    {"BottomRect3", BottomRect3, RowKind::kBottom, kBottomRowGroup},
};

}  // namespace vantrel
