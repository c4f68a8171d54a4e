// Argument parsing and error reporting for the subcommands.
#include "tools/vantrel/command_line.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "graphics/bmp_file.h"
#include "tracking/table_search.h"

namespace vantrel::cli {

std::string CommandName(std::string_view subcommand) {
  return std::string(kToolName) + " " + std::string(subcommand);
}

std::string Counted(long n, std::string_view one, std::string_view many) {
  const std::string plural = many.empty() ? std::string(one) + "s" : std::string(many);
  return std::to_string(n) + " " + (n == 1 ? std::string(one) : plural);
}

// The IsMember check limits --art to the names built from kCardArts, and CLI11 runs that check
// before the callback. So the dereference of ParseCardArt only ever sees one of those names.
// default_str shows the art passed in at the moment the option is added.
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

namespace {

// "TOP,LEFT" as a frame the table search covers.
std::optional<sim::OtherFrame> ParseFrame(const std::string& text) {
  // `f` starts default-constructed. Only the three reads below fill it, and Covered decides
  // whether the table search handles the result.
  sim::OtherFrame f;
  char comma = 0;
  std::istringstream in(text);
  // Reads TOP, then one character, then LEFT. Leading spaces are skipped and trailing spaces
  // allowed. "8;3" fails the comma test, "8,3x" fails the end-of-input test, and a frame outside
  // the search's range fails Covered.
  if (!(in >> f.top >> comma >> f.left) || comma != ',' || !(in >> std::ws).eof() || !f.Covered()) {
    return std::nullopt;
  }
  return f;
}

}  // namespace

void AddFrameOption(CLI::App& app, std::optional<sim::OtherFrame>& frame) {
  // Bottom and Right count as exclusive, hence the "- 1". If kLayoutFrame.y were 30 and the
  // range's Top and Bottom -5 and 6, the help would read "TOP from 25 to 35".
  const Rect range = TableOffsetRange();
  const std::string accepted = "TOP from " + std::to_string(kLayoutFrame.y + range.Top) + " to " +
                               std::to_string(kLayoutFrame.y + range.Bottom - 1) + ", LEFT from " +
                               std::to_string(kLayoutFrame.x + range.Left) + " to " +
                               std::to_string(kLayoutFrame.x + range.Right - 1);
  // The callback parses again and stores the result. The validator below has already rejected any
  // text for which ParseFrame gives nullopt.
  app.add_option_function<std::string>(
         "--frame", [&frame](const std::string& text) { frame = ParseFrame(text); },
         "TOP,LEFT: the game window as a Windows whose frame is TOP rows above and LEFT columns "
         "beside the client area shows it, the client area painted as for the game's own frame (" +
             std::to_string(kLayoutFrame.y) + "," + std::to_string(kLayoutFrame.x) + "); " +
             accepted)
      ->check(
          [accepted](const std::string& text) -> std::string {
            // CLI11 takes an empty string from a validator as acceptance and any other string as
            // the error message.
            if (ParseFrame(text)) return "";
            return "not a frame the table search covers (" + accepted + ")";
          },
          "TOP,LEFT");
}

int Run(CLI::App& app, const std::vector<std::string>& args, const std::function<int()>& body) {
  try {
    // CLI11's vector overload of parse consumes its arguments from the back and takes a non-const
    // reference. So a reversed copy is passed, which also leaves the caller's vector untouched.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    std::cout << app.help();
    return kSuccess;
  } catch (const CLI::ParseError& e) {
    // One line on stderr naming the command, then exit code 2.
    std::cerr << app.get_name() << ": " << e.what() << " (see --help)\n";
    return kUsage;
  }
  try {
    // The body's own return value passes through unchanged. Only these two exception types become
    // exit code 1; any other exception leaves Run.
    return body();
  } catch (const InputError& e) {
    std::cerr << e.what() << '\n';
  } catch (const ImageFileError& e) {
    std::cerr << e.what() << '\n';
  }
  return kBadInput;
}

}  // namespace vantrel::cli
