// `--templates FILE`, the option of the subcommands that recognise cards: a learned template
// strip (vantrel-cards.bmp, or any BMP or PNG of its form) in place of the built-in strip.
#pragma once

#include <string>

#include "recognition/fingerprint.h"
#include "recognition/template_strip.h"

namespace CLI {
class App;
}  // namespace CLI

namespace vantrel::cli {

void AddTemplatesOption(CLI::App& app, std::string& file);

// Why a strip does not serve, in a few English words for the tools' messages: "its size is
// 1000x30, not 1080x30", "AS (黑桃A) and AH (红桃A) have one corner", "no card is learned in it",
// "not a readable BMP picture".
std::string DescribeStripProblem(const StripProblem& problem);

// The template bank to recognise with: the file's, checked and read as a learned strip, when
// `file` is given, else the built-in strip's. Throws InputError("FILE: fault") for a file that
// cannot be read or cannot serve.
TemplateBank LoadTemplateBank(const std::string& file);

}  // namespace vantrel::cli
