// The simulated game's own pictures besides the cards: the table felt and its texts, the latter
// as coverage masks so the simulator can paint them in any colour without a font.
#pragma once

#include <string>
#include <vector>

#include "graphics/bmp_file.h"
#include "tools/picgen/fonts.h"

namespace vantrel::picgen {

Bitmap DrawFelt();  // 128 x 128, seamless, no exact black

struct TableText {
  std::string file;     // file name under simulator/
  std::u32string text;  // what it says
  double size;          // pixels per em
};
const std::vector<TableText>& TableTexts();

// The text's coverage cropped to its ink, as an 8-bit picture with a grey ramp palette (entry i
// is (i, i, i)), so every channel of a decoded pixel, blue included, is the coverage.
PalettedImage DrawTextMask(const Fonts& fonts, const TableText& text);

}  // namespace vantrel::picgen
