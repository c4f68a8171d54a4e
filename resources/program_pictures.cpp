// The program's pictures, decoded from the files compiled in by cmake/EmbedFiles.cmake. The
// files are ours and checked by tests, so a decoding error here is a build fault and propagates.
#include "resources/program_pictures.h"

#include "graphics/bmp_file.h"
#include "program_files.h"

namespace vantrel {

ProgramPictures LoadProgramPictures() {
  ProgramPictures p;
  p.imgTemplet = DecodeBmp(program_files::templet_bmp());
  p.imgPokeBmp = DecodeBmp(program_files::pokebmp_bmp());
  p.imgBG = DecodeBmp(program_files::background_bmp());
  p.imgLogo = DecodeBmp(program_files::logo_bmp());
  p.img1 = DecodeBmp(program_files::label_unseen_bmp());
  p.img2 = DecodeBmp(program_files::label_left_bmp());
  p.img3 = DecodeBmp(program_files::label_right_bmp());
  p.imgBtnQuit = DecodeBmp(program_files::exit_button_bmp());
  return p;
}

std::span<const std::uint8_t> TrayIconFile() {
  return program_files::tray_ico();
}

std::span<const std::uint8_t> TemplateStripFile() {
  return program_files::templet_bmp();
}

}  // namespace vantrel
