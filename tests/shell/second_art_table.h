// The table the teaching window's tests teach from: the corners of five seeded deals of the
// second art, as the tracker collects them, with the card each truly is.
#pragma once

#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"
#include "tests/learning/table_evidence.h"

namespace vantrel::testing {

inline const TableEvidence& SecondArt() {
  static const TableEvidence table = EvidenceFromFrames(
      sim::PlayDeals(3, 5), sim::TablePainter(LoadTablePictures(CardArt::kSecond)));
  return table;
}

}  // namespace vantrel::testing
