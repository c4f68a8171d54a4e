// The program's pictures for the tracking and overlay tests. Until the drawn pictures are part of
// the build, stand-ins of the same sizes with the properties the tests rely on: every template
// cell and every face-strip cell distinct, the face strip's margins and empty cell RGB(69, 77, 69),
// a logo whose centre is its only black pixel.
#pragma once

#include "resources/program_pictures.h"

namespace vantrel::testing {

inline constexpr Colour kBackgroundGreen = 0x454D45;  // RGB(69, 77, 69)

const ProgramPictures& TestPictures();

}  // namespace vantrel::testing
