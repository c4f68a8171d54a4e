// `--templates FILE`, the option of the subcommands that recognise cards: a learned template
// strip (vantrel-cards.bmp, or any BMP or PNG of its form) in place of the built-in strip.
#pragma once

#include <string>

#include "recognition/fingerprint.h"

namespace CLI {
class App;
}  // namespace CLI

namespace vantrel::cli {

void AddTemplatesOption(CLI::App& app, std::string& file);

// The template bank to recognise with: the file's, checked and read as a learned strip, when
// `file` is given, else the built-in strip's. Throws InputError("FILE: fault") for a file that
// cannot be read or cannot serve.
TemplateBank LoadTemplateBank(const std::string& file);

}  // namespace vantrel::cli
