// The pictures Vantrel.exe carries, decoded from the files under resources/program/ that the
// build compiles in. Each call decodes afresh; the caller owns what it gets.
#pragma once

#include <cstdint>
#include <span>

#include "graphics/bitmap.h"

namespace vantrel {

struct ProgramPictures {
  Bitmap imgTemplet;  // template strip, 1080 x 30: cell k is the top-left 20 x 30 of card k
  Bitmap imgPokeBmp;  // face strip, 1400 x 35: 54 small faces, the back, the empty cell
  Bitmap imgBG;       // background tile, 126 x 135
  Bitmap imgLogo;     // 17 x 17; its centre (8, 8) is its only black pixel
  Bitmap img1;        // label "未出", 45 x 24
  Bitmap img2;        // label "上家", 45 x 24
  Bitmap img3;        // label "下家", 45 x 24
  Bitmap imgBtnQuit;  // exit button "Exit Monitor", 158 x 27
};

ProgramPictures LoadProgramPictures();

// The tray icon as an .ico file (32 x 32, 16 colours).
std::span<const std::uint8_t> TrayIconFile();

// The template strip's file as stored (8 bits per pixel, 256-entry palette), for checking its form.
std::span<const std::uint8_t> TemplateStripFile();

}  // namespace vantrel
