// `vantrel sim --seed N [--deals K] --out DIR`: frame-0001.png, frame-0002.png, ... and
// truth.jsonl, one JSON object per frame in frame order. Everything is written into a fresh
// folder beside DIR and renamed to DIR at the end, so a failure leaves nothing behind; DIR itself
// must not exist yet or be an empty folder. Relies on the simulator for the frames and the truth,
// on SaveImageFile for PNG, nlohmann/json for the lines and POSIX for the temporary folder.
#include "tools/vantrel/sim_command.h"

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>

#include "graphics/image_files.h"
#include "simulator/game.h"
#include "simulator/ground_truth.h"
#include "simulator/table_painter.h"
#include "tools/vantrel/command_line.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using sim::TrackerTruth;

constexpr int kMaxDeals = 100000;

std::string FrameName(std::size_t number) {
  std::string digits = std::to_string(number);
  if (digits.size() < 4) digits.insert(0, 4 - digits.size(), '0');
  return "frame-" + digits + ".png";
}

nlohmann::ordered_json TruthLine(const std::string& frame, const TrackerTruth& t) {
  nlohmann::ordered_json j;
  j["frame"] = frame;
  j["DealState"] = t.DealState;
  j["UnseenList"] = t.UnseenList.Items();
  j["LeftPlayedList"] = t.LeftPlayedList.Items();
  j["RightPlayedList"] = t.RightPlayedList.Items();
  j["LeftHandSize"] = t.LeftHandSize;
  j["RightHandSize"] = t.RightHandSize;
  j["LandlordSeat"] = t.LandlordSeat;
  j["BottomCard1"] = t.BottomCard1;
  j["BottomCard2"] = t.BottomCard2;
  j["BottomCard3"] = t.BottomCard3;
  return j;
}

// A folder made for this run beside the output, removed again unless it was kept.
class WorkFolder {
 public:
  explicit WorkFolder(const fs::path& out) : out_(out) {
    const fs::path parent = out.has_parent_path() ? out.parent_path() : fs::path(".");
    std::error_code ec;
    if (!fs::is_directory(parent, ec))
      throw cli::InputError(out.string() + ": the folder it goes in does not exist");
    if (fs::exists(fs::symlink_status(out, ec)) &&
        (!fs::is_directory(fs::symlink_status(out, ec)) || !fs::is_empty(out, ec)))
      throw cli::InputError(out.string() + ": already exists and is not an empty folder");
    std::string pattern = (parent / ("." + out.filename().string() + ".partial-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
      throw cli::InputError(out.string() + ": cannot make a folder beside it: " +
                            std::error_code(errno, std::generic_category()).message());
    path_ = pattern;
  }
  ~WorkFolder() {
    std::error_code ec;
    if (!kept_) fs::remove_all(path_, ec);
  }

  const fs::path& Path() const { return path_; }
  // Moves the finished folder into place as the output.
  void Keep() {
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(out_, ec))) fs::remove(out_, ec);  // it was empty
    fs::rename(path_, out_, ec);
    if (ec)
      throw cli::InputError(out_.string() + ": cannot put the output in place: " + ec.message());
    kept_ = true;
  }

 private:
  fs::path out_;
  fs::path path_;
  bool kept_ = false;
};

// One line on stderr, rewritten as the work goes on, when stderr is a terminal; it is ended
// before anything else is said there.
class ProgressLine {
 public:
  ProgressLine() : shown_(isatty(STDERR_FILENO) == 1) {}
  ~ProgressLine() {
    if (written_) std::cerr << '\n';
  }
  void Show(int deal, int deals, std::size_t frames) {
    if (!shown_) return;
    std::cerr << "\rvantrel sim: deal " << deal << " of " << deals << ", " << frames << " frames"
              << std::flush;
    written_ = true;
  }

 private:
  bool shown_;
  bool written_ = false;
};

}  // namespace

int RunSim(const std::vector<std::string>& args) {
  CLI::App app(
      "Plays seeded deals of the simulated game and writes each frame (one repaint of the game "
      "window) as frame-0001.png, frame-0002.png, ... together with truth.jsonl: one JSON object "
      "per frame, in frame order, holding the frame's file name and the tracker state that one "
      "tracker step on that frame must leave. The same seed gives the same frames.",
      "vantrel sim");
  std::uint64_t seed = 0;
  int deals = 1;
  std::string out;
  app.add_option("--seed", seed, "seed of the deals, 0 .. 2^64 - 1")
      ->required()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--deals", deals, "number of deals in a row")
      ->check(CLI::Range(1, kMaxDeals))
      ->capture_default_str();
  app.add_option("--out", out, "folder to write; must not exist yet, or be empty")->required();
  app.footer(
      "The frames start with the empty table before the first deal; each deal ends with "
      "its result and the table cleared for the next one.\n");

  return cli::Run(app, args, [&] {
    const fs::path out_path(out);
    WorkFolder work(out_path);
    const sim::TablePainter painter(LoadTablePictures());

    std::ofstream truth_file(work.Path() / "truth.jsonl", std::ios::binary);
    const std::string truth_name = (out_path / "truth.jsonl").string();
    if (!truth_file) throw cli::InputError(truth_name + ": cannot write");

    sim::Game game(seed);
    sim::TruthFollower truth;
    Bitmap image;
    std::size_t number = 0;
    std::vector<sim::Frame> frames{sim::Game::Opening()};
    ProgressLine progress;
    for (int d = 0; d <= deals; ++d) {
      if (d > 0) frames = game.NextDeal();
      for (const sim::Frame& f : frames) {
        const std::string name = FrameName(++number);
        painter.PaintWindow(f.table, image);
        try {
          SaveImageFile(work.Path() / name, image);
        } catch (const ImageFileError& e) {
          // Name the file as it will be called, not by the temporary folder.
          const std::string prefix = (work.Path() / name).string() + ": ";
          std::string fault = e.what();
          if (fault.rfind(prefix, 0) == 0) fault.erase(0, prefix.size());
          throw cli::InputError((out_path / name).string() + ": " + fault);
        }
        truth_file << TruthLine(name, truth.Step(f.table)).dump() << '\n';
        if (!truth_file) throw cli::InputError(truth_name + ": cannot write");
      }
      progress.Show(d, deals, number);
    }
    truth_file.close();
    if (!truth_file) throw cli::InputError(truth_name + ": cannot write");
    work.Keep();
    return cli::kSuccess;
  });
}

}  // namespace vantrel
