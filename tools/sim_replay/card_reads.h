// How the tracker's templates read the face-up cards of a painted table, card by card against
// what was painted: each card read as itself, as unknown (its corner matches no template, as a
// card a learned strip lacks does), or as another card, which is the confusion that must never
// be.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "recognition/fingerprint.h"
#include "recognition/poke_table.h"
#include "simulator/table_state.h"
#include "tracking/table_geometry.h"

namespace vantrel::sim {

struct CardReads {
  long right = 0;
  long unknown = 0;  // read as no card
  long wrong = 0;    // read as another card, or a row of another length
  std::array<long, kCardCount> unknown_by_card{};
  // "LeftPlayRect card 2 reads 13 for 14", for each wrong read added (a caller may keep only the
  // first few).
  std::vector<std::string> wrong_reads;
};

// Adds the reads of the face-up rows of `image`, painted from `table`, with `bank`, the table lying
// at `where` in the picture.
void AddCardReads(const Bitmap& image, const TableState& table, const TemplateBank& bank,
                  CardReads& reads, const TableGeometry& where = {});

}  // namespace vantrel::sim
