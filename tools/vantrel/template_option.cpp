// The learned strip is checked by the recognition core's own rule, so the tool refuses exactly
// the files Vantrel.exe would refuse.
#include "tools/vantrel/template_option.h"
#include "graphics/path_text.h"

#include <CLI/CLI.hpp>

#include "graphics/image_files.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "tools/vantrel/command_line.h"

namespace vantrel::cli {

void AddTemplatesOption(CLI::App& app, std::string& file) {
  app.add_option("--templates", file,
                 "a learned template strip (vantrel-cards.bmp from '" + CommandName("learn") +
                     "') in place of the built-in one");
}

TemplateBank LoadTemplateBank(const std::string& file) {
  if (file.empty()) return BuildTemplateBank(LoadProgramPictures().imgTemplet);
  const Bitmap strip = LoadImageFile(PathFromUtf8(file));
  const std::string fault = TemplateStripFault(strip);
  if (!fault.empty()) throw InputError(file + ": not a usable template strip: " + fault);
  return BuildLearnedBank(strip);
}

}  // namespace vantrel::cli
