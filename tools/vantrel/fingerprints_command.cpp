// `vantrel fingerprints`: the template bank as the program builds it at start-up.
#include <CLI/CLI.hpp>

#include <cstdio>

#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/commands.h"

namespace vantrel {

int RunFingerprints(const std::vector<std::string>& args) {
  CLI::App app(
      "Prints the 54 template fingerprints, one line each: index, card code and "
      "fingerprint as 8 lower-case hex digits.",
      cli::CommandName("fingerprints"));
  // Builds the bank from the program's own template picture, as at start-up, then prints one line
  // per card index 0 to kCardCount-1. "%08x" zero-pads, so 0x1a2b prints as "00001a2b".
  return cli::Run(app, args, [] {
    const TemplateBank bank = BuildTemplateBank(LoadProgramPictures().imgTemplet);
    for (int k = 0; k < kCardCount; ++k) {
      std::printf("%d %s %08x\n", k, CardCode(k).c_str(), bank.TemplateCrcs[k]);
    }
    return cli::kSuccess;
  });
}

}  // namespace vantrel
