// What every `vantrel` subcommand shares: its exit codes, the parsing of its arguments with CLI11
// (--help prints and exits 0, a usage error prints one line and exits 2), the card art option,
// and the error that stands for bad input (one line on stderr naming the file and the fault, exit
// 1).
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "resources/table_pictures.h"
#include "simulator/table_painter.h"

// CLI11 is a large header-only library: only the files that build a command line include it.
namespace CLI {
class App;
}  // namespace CLI

namespace vantrel::cli {

enum ExitCode : int { kSuccess = 0, kBadInput = 1, kUsage = 2 };

// The tool's name, as its help, usage and error lines give it: `vantrel` natively; in the Windows
// build `vantrel-cli`, its program being vantrel-cli.exe (Windows' file names ignore case, so
// "vantrel" typed in Vantrel's folder starts Vantrel.exe).
#ifdef _WIN32
inline constexpr std::string_view kToolName = "vantrel-cli";
#else
inline constexpr std::string_view kToolName = "vantrel";
#endif

// "TOOL SUBCOMMAND": a subcommand's name as its usage and error lines give it.
std::string CommandName(std::string_view subcommand);

// "N ONE" when `n` is 1, else "N MANY" (MANY by default ONE and "s"): a count and what it counts.
std::string Counted(long n, std::string_view one, std::string_view many = {});

// Bad input or output: a file that cannot be read or written, a picture that cannot serve.
// The message is the whole line: "FILE: fault".
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// --art classic|second|third: the simulated game's card art, classic unless given. Any other value
// is a usage error.
void AddArtOption(CLI::App& app, CardArt& art);

// --frame TOP,LEFT: the window as a Windows whose frame is TOP rows above and LEFT columns beside
// the client area shows it; none unless given. A frame the table search does not cover is a
// usage error that names the range.
void AddFrameOption(CLI::App& app, std::optional<sim::OtherFrame>& frame);

// Parses `args` (what follows the subcommand's name) into `app`, then runs `body`. Turns help,
// usage errors, InputError and the picture layer's errors into their exit codes and messages.
int Run(CLI::App& app, const std::vector<std::string>& args, const std::function<int()>& body);

}  // namespace vantrel::cli
