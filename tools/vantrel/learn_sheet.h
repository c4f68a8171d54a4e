// The contact sheet of `vantrel learn`: every distinct corner enlarged four times, in rows, with
// its number beneath and its label: the card's small face from the program's face strip when it
// has one, else a red "??" and a red frame, so that a person sees at once what is left to name.
#pragma once

#include <vector>

#include "graphics/bitmap.h"

namespace vantrel::cli {

struct SheetEntry {
  const Bitmap* cell = nullptr;  // 20 x 30
  int number = 0;
  int card = -1;  // -1: not labelled
};

// `faces`: the program's face strip (imgPokeBmp), 25 x 35 per card in index order.
Bitmap DrawContactSheet(const std::vector<SheetEntry>& entries, const Bitmap& faces);

}  // namespace vantrel::cli
