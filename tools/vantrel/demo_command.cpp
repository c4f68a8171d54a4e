// `vantrel demo`: the main job on an embedded default. One seeded deal of the simulated game is
// played, every repaint goes through the tracker and the overlay as the program would see it, and
// the pictures of each step are written for a person to open, with index.html to flip through them.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>

#include "graphics/path_text.h"
#include "resources/table_pictures.h"
#include "tools/sim_replay/sim_replay.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/commands.h"
#include "tools/vantrel/demo_page.h"
#include "tools/vantrel/output_folder.h"
#include "tools/vantrel/replay_output.h"

namespace vantrel {
namespace {

// Default for --seed; capture_default_str shows it in the help.
constexpr std::uint64_t kDemoSeed = 2026;

// Any seat that is neither the own seat nor the left one is named "right".
const char* SeatName(int seat) {
  return seat == sim::kOwnSeat ? "you" : seat == sim::kLeftSeat ? "left" : "right";
}

// Cards 0 and 1 are the two jokers. Every other card is its PokeTable name followed by a suit sign
// picked by its kind, and kind 0 adds nothing.
std::string CardName(int card) {
  if (card == 0) return "big joker";
  if (card == 1) return "small joker";
  static constexpr const char* kSuits[] = {"", "\u2660", "\u2665", "\u2666", "\u2663"};
  return std::string(PokeTable[card].name) + kSuits[PokeTable[card].kind];
}

// Joined with single spaces and no leading space; no cards gives "".
std::string CardsText(const sim::Cards& cards) {
  std::string text;
  for (int c : cards) text += (text.empty() ? "" : " ") + CardName(c);
  return text;
}

std::string DescribeEvent(const sim::Frame& f) {
  const sim::Event& e = f.event;
  const std::string who = SeatName(e.seat);
  // The verb agrees with the seat: "you bid", "left bids", "you pass", "right passes". A kind
  // outside these cases falls through to "".
  switch (e.kind) {
    case sim::EventKind::kOpening:
      return "the table before the first deal";
    case sim::EventKind::kDeal:
      return "the cards are dealt, the bottom cards lie face down";
    case sim::EventKind::kBid:
      return who + (e.seat == sim::kOwnSeat ? " bid" : " bids") + " for the landlord";
    case sim::EventKind::kNoBid:
      return who + (e.seat == sim::kOwnSeat ? " do" : " does") + " not bid";
    case sim::EventKind::kReveal:
      return "the bottom cards turn face up: " +
             CardsText({f.table.bottom.begin(), f.table.bottom.end()}) +
             "; landlord: " + SeatName(f.table.landlord);
    case sim::EventKind::kSelect:
      return "you pick " + CardsText(f.table.selected);
    case sim::EventKind::kPlay:
      return who + (e.seat == sim::kOwnSeat ? " play " : " plays ") +
             sim::MoveTypeName(e.move.type) + ": " + CardsText(e.move.cards);
    case sim::EventKind::kPass:
      return who + (e.seat == sim::kOwnSeat ? " pass" : " passes");
    case sim::EventKind::kResult:
      return std::string("the deal is over: ") + (f.table.user_won ? "you win" : "you lose");
    case sim::EventKind::kClear:
      return "the table is cleared";
  }
  return "";
}

}  // namespace

int RunDemo(const std::vector<std::string>& args) {
  CLI::App app(
      "Plays one deal of the simulated game, runs every repaint through the tracker and "
      "the overlay, prints a line per step and writes the pictures of every step.",
      cli::CommandName("demo"));
  std::uint64_t seed = kDemoSeed;
  std::string out = "vantrel-demo";
  app.add_option("--seed", seed, "the deal's seed")->capture_default_str();
  app.add_option("--out", out,
                 "folder for the pictures and index.html; the step pictures an earlier run left "
                 "there and this one does not write are removed")
      ->capture_default_str();
  CardArt art = CardArt::kClassic;
  cli::AddArtOption(app, art);
  // The body runs only once the arguments have parsed; Run turns its InputError into exit code 1.
  return cli::Run(app, args, [&] {
    const cli::Recogniser recogniser;
    const sim::TablePainter painter(LoadTablePictures(art));
    // The replay recognises with the recogniser's pictures and template bank, while the painter
    // draws the table in the art chosen with --art.
    SimulatedReplay replay(recogniser.pictures, recogniser.bank, painter);
    // kReplaceFiles lets the demo write into a folder an earlier run has already filled.
    cli::OutputFolder folder(PathFromUtf8(out), cli::OutputFolder::Existing::kReplaceFiles);
    // Exactly one deal is played from the seed.
    const std::vector<sim::Frame> frames = sim::PlayDeals(seed, 1);
    int mismatches = 0;
    std::vector<cli::DemoPageStep> page;
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // Steps are numbered from 1, so step N matches the picture names StepPictureName gives and
      // the page's "step-N" anchors.
      const int step = static_cast<int>(i) + 1;
      // Step reports whether the tracker agrees with the game's own account of that frame; each
      // disagreement adds one to the count.
      const bool agrees = replay.Step(frames[i]);
      mismatches += agrees ? 0 : 1;
      const TrackerSnapshot state = replay.Tracker();
      // The same two lines go into the page and onto stdout, the overlay line indented under its
      // step.
      page.push_back({"step " + std::to_string(step) + ": " + DescribeEvent(frames[i]),
                      "overlay: " + cli::DescribeState(state) +
                          (agrees ? "" : "  [differs from the game's own account]"),
                      cli::StepPictureName("window", step), cli::StepPictureName("overlay", step)});
      std::cout << page.back().line << "\n        " << page.back().overlay << '\n';
      cli::WriteStepPictures(folder, step, replay.Shell(), replay.Client());
    }
    // For example, 40 frames with 2 disagreements give "at 38 of 40 steps".
    const std::string summary = "The tracker agreed with the game's own account at " +
                                std::to_string(frames.size() - mismatches) + " of " +
                                std::to_string(frames.size()) + " steps.";
    // The page is written before Commit, so it belongs to the files this run keeps.
    cli::WriteDemoPage(folder, "Vantrel demo: the deal of seed " + std::to_string(seed), summary,
                       page);
    // A rerun into an old folder takes away the pictures of the old steps this page does not show.
    folder.Commit(cli::IsStepPictureName);
    // Paths are printed absolute, through Final, so they point at where the files stand once
    // committed.
    std::cout << '\n'
              << summary << '\n'
              << "Page: " << Utf8Text(std::filesystem::absolute(folder.Final("index.html")))
              << " shows every step in order.\n"
              << "Pictures: " << Utf8Text(std::filesystem::absolute(folder.Path()))
              << "/: " << cli::StepPictureName("window", 1) << " .. "
              << cli::StepPictureName("window", static_cast<int>(frames.size()))
              << " show the game window with the overlay, overlay-*.png the strip alone.\n";
    // Pictures and page are written either way, but any step that disagreed makes the exit code 1
    // rather than 0.
    return mismatches == 0 ? cli::kSuccess : cli::kBadInput;
  });
}

}  // namespace vantrel
