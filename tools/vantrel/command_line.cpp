// Argument parsing and error reporting for the subcommands.
#include "tools/vantrel/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

#include "graphics/bmp_file.h"

namespace vantrel::cli {

std::string CommandName(std::string_view subcommand) {
  return std::string(kToolName) + " " + std::string(subcommand);
}

std::string Counted(long n, std::string_view one, std::string_view many) {
  const std::string plural = many.empty() ? std::string(one) + "s" : std::string(many);
  return std::to_string(n) + " " + (n == 1 ? std::string(one) : plural);
}

void AddArtOption(CLI::App& app, CardArt& art) {
  std::vector<std::string> names;
  for (CardArt a : kCardArts) names.push_back(CardArtName(a));
  app.add_option_function<std::string>(
         "--art", [&art](const std::string& name) { art = *ParseCardArt(name); },
         "the simulated game's card art: classic; second (faces none of whose corners the "
         "built-in templates know); or third (cream faces, the two jokers alike but for their "
         "colour: only colour tells its cards apart)")
      ->check(CLI::IsMember(names))
      ->default_str(CardArtName(art));
}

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
