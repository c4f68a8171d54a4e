// `vantrel`: the program's core without its window. It runs recognition and tracking over still
// images of the game window, simulates the game, and shows what the overlay would show. The
// Windows build makes it as vantrel-cli.exe, which takes its arguments as UTF-16 (wmain) and
// hands them on as UTF-8 like the native one's; what it writes to a console goes there as UTF-16.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "release/version.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/commands.h"
#include "tools/vantrel/sim_command.h"
#ifdef _WIN32
#include "win32/win32_console.h"
#endif

namespace {

struct Subcommand {
  std::string_view name;
  std::string_view summary;
  int (*run)(const std::vector<std::string>&);
};

constexpr Subcommand kSubcommands[] = {
    {"fingerprints", "print the 54 template fingerprints", vantrel::RunFingerprints},
    {"read-row", "read a fanned row of cards from a picture of the game window",
     vantrel::RunReadRow},
    {"count-hand", "count the backs of a stack in a picture of the game window",
     vantrel::RunCountHand},
    {"sim", "play seeded deals of the simulated game and write their frames and ground truth",
     vantrel::RunSim},
    {"replay", "run pictures of the game window through the tracker and the overlay",
     vantrel::RunReplay},
    {"demo", "play a simulated deal through the tracker and write its pictures", vantrel::RunDemo},
    {"check", "compare the tracker with the simulated game's truth over many deals",
     vantrel::RunCheck},
    {"learn", "learn the card faces of the player's own game from pictures of it",
     vantrel::RunLearn},
};

using vantrel::cli::kToolName;

void PrintUsage(std::ostream& out) {
  out << "usage: " << kToolName << " SUBCOMMAND [ARGS...]\n\nsubcommands:\n";
  for (const Subcommand& s : kSubcommands) {
    out << "  " << s.name << std::string(14 - s.name.size(), ' ') << s.summary << '\n';
  }
  out << "\n'" << kToolName << " SUBCOMMAND --help' tells more; '" << kToolName
      << " --version' prints the version.\n";
}

int RunTool(const std::vector<std::string>& argv) {
  if (argv.size() < 2) {
    std::cerr << kToolName << ": usage: " << kToolName << " SUBCOMMAND [ARGS...] (see " << kToolName
              << " --help)\n";
    return vantrel::cli::kUsage;
  }
  const std::string_view name = argv[1];
  if (name == "--help" || name == "-h" || name == "help") {
    PrintUsage(std::cout);
    return vantrel::cli::kSuccess;
  }
  if (name == "--version") {
    std::cout << kToolName << ' ' << VANTREL_VERSION << '\n';
    return vantrel::cli::kSuccess;
  }
  for (const Subcommand& s : kSubcommands) {
    if (s.name == name) return s.run(std::vector<std::string>(argv.begin() + 2, argv.end()));
  }
  std::cerr << kToolName << ": unknown subcommand '" << name << "' (see " << kToolName
            << " --help)\n";
  return vantrel::cli::kUsage;
}
}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> args;
  for (int i = 0; i < argc; ++i) {
    const std::u8string text = std::filesystem::path(argv[i]).u8string();
    args.emplace_back(text.begin(), text.end());
  }
  const vantrel::SystemConsoleCalls console_calls;
  const vantrel::Utf16Console console(console_calls, std::cout, std::cerr);
  return RunTool(args);
}
#else
int main(int argc, char** argv) {
  return RunTool(std::vector<std::string>(argv, argv + argc));
}
#endif
