// `--templates FILE`, the option of the subcommands that recognise cards: a learned template
// strip (vantrel-cards.bmp, or any BMP or PNG of its form) in place of the built-in strip.
#pragma once

#include <string>

#include "graphics/bitmap.h"

namespace CLI {
class App;
}  // namespace CLI

namespace vantrel::cli {

void AddTemplatesOption(CLI::App& app, std::string& file);

// The strip to build the template bank from: the file's, checked as a learned strip, when
// `file` is given, else the built-in strip. Throws InputError("FILE: fault") for a file that
// cannot be read or cannot serve.
Bitmap LoadTemplates(const std::string& file);

}  // namespace vantrel::cli
