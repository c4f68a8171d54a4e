// What the tracker may read on a painted table, checked against what was painted: the deal probe
// and the pixel below it, the three play probes, the logo's place, every row of face-up cards
// through the row reader and both stacks of backs through the hand-size gauge. The painter's
// tests use it, and the deal check's read-back over many deals.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "recognition/fingerprint.h"
#include "recognition/template_strip.h"
#include "simulator/table_state.h"
#include "tracking/table_geometry.h"

namespace vantrel::sim {

// The template bank of the program's own template strip, built once.
const TemplateBank& ProgramBank();

// An art's own corners as a template strip: cell k is the top-left corner of face k of `cards`
// (the TablePictures form: 55 cards of kCardWidth x kCardHeight side by side).
Bitmap CornerStrip(const Bitmap& cards);
// The template bank of that strip, read as a learned strip is: by the colour rule where the art
// is in colour, so that corners of one shape are told apart by colour as the tracker does with
// a strip learned from that art.
TemplateBank CornerBank(const Bitmap& cards);
// None when the art's own corners can serve the read-back as templates, by the rule a learned
// strip is checked with; else the reason they cannot (two cards with one corner).
std::optional<StripProblem> CornerBankProblem(const Bitmap& cards);

// Every way in which `image` fails to show `table` as the tracker reads it, its cards read with
// `bank` (the templates of the art it was painted with), the table lying at `where` in the
// picture; empty when it shows it exactly.
std::vector<std::string> ReadBackFaults(const Bitmap& image, const TableState& table,
                                        const TemplateBank& bank = ProgramBank(),
                                        const TableGeometry& where = {});

}  // namespace vantrel::sim
