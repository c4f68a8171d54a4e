// The seven regions the tracker reads face-up cards from, named as a player reads them, for
// collecting corners to learn: the own hand first, so that a dealt hand's corners are numbered 1
// to 17 in the first picture, and the three bottom cards as one row.
#pragma once

#include "recognition/corner_collection.h"
#include "tracking/table_geometry.h"

namespace vantrel {

inline constexpr int kBottomRowGroup = 0;

inline constexpr NamedRegion kFaceUpRegions[] = {
    {"OwnHandRect", OwnHandRect, -1, RowKind::kOwnHand},
    {"LeftPlayRect", LeftPlayRect, -1, RowKind::kPile},
    {"RightPlayRect", RightPlayRect, -1, RowKind::kPile},
    {"OwnPlayRect", OwnPlayRect, -1, RowKind::kPile},
    {"BottomRect1", BottomRect1, kBottomRowGroup, RowKind::kBottom},
    {"BottomRect2", BottomRect2, kBottomRowGroup, RowKind::kBottom},
    {"BottomRect3", BottomRect3, kBottomRowGroup, RowKind::kBottom},
};

}  // namespace vantrel
