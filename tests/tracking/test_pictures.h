// The pictures the tracking and overlay tests draw with: the program's own (template strip, face
// strip, tile, logo, labels, exit button) and the simulated game's full-size cards, each decoded
// once per test program.
#pragma once

#include "resources/program_pictures.h"
#include "resources/table_pictures.h"

namespace vantrel::testing {

inline constexpr Colour kBackgroundGreen = 0x454D45;  // RGB(69, 77, 69)

const ProgramPictures& TestPictures();
const TablePictures& TestTablePictures();

}  // namespace vantrel::testing
