// The contact sheet of `vantrel learn`: every distinct corner enlarged four times in its own
// colours, beside its two-colour form (what shape recognition sees), in rows, with its number
// beneath and its label: the card's small face from the program's face strip when it has one,
// else its proposal in blue with a blue frame (the proposed card's face and "AS?", or a rank alone,
// "10x?"), else a red "??" and a red frame, so that a person sees at once what is left to name and
// what to check. A corner
// that stands for more than one card (it showed twice in one row) has an orange frame and "2+".
#pragma once

#include <string>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel::cli {

struct SheetEntry {
  const Bitmap* cell = nullptr;  // 20 x 30, in its colours
  int number = 0;
  int card = -1;         // -1: not labelled
  bool alike = false;    // stands for more than one card, or none
  std::string proposal;  // when not labelled: the proposal as labels.txt writes it, or empty
};

// `faces`: the program's face strip (imgPokeBmp), 25 x 35 per card in index order.
Bitmap DrawContactSheet(const std::vector<SheetEntry>& entries, const Bitmap& faces);

}  // namespace vantrel::cli
