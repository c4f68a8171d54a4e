// Argument parsing and error reporting for the subcommands.
#include "tools/vantrel/command_line.h"

#include <algorithm>
#include <iostream>

#include "graphics/bmp_file.h"

namespace vantrel::cli {

int Run(CLI::App& app, const std::vector<std::string>& args, const std::function<int()>& body) {
  try {
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return kSuccess;
  } catch (const CLI::ParseError& e) {
    std::cerr << app.get_name() << ": " << e.what() << " (see --help)\n";
    return kUsage;
  }
  try {
    return body();
  } catch (const InputError& e) {
    std::cerr << e.what() << '\n';
  } catch (const ImageFileError& e) {
    std::cerr << e.what() << '\n';
  }
  return kBadInput;
}

}  // namespace vantrel::cli
