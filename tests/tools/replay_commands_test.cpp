// `vantrel sim`, `replay`, `demo` and `check` together: the tracker's account of frames the
// simulated game wrote equals the game's own truth line for line, the pictures of each step are
// written, and the long check walks seeded deals with and without the painter's read-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "graphics/image_files.h"
#include "tests/tools/tool_runner.h"
#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

using testing::RunTool;
using testing::TempFolder;
namespace fs = std::filesystem;

std::vector<nlohmann::json> JsonLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

std::vector<std::string> Frames(const fs::path& folder) {
  std::vector<std::string> frames;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".png") frames.push_back(entry.path().string());
  }
  std::sort(frames.begin(), frames.end());
  return frames;
}

TEST(ReplayCommand, JsonEqualsTheSimulatedTruthAndOutWritesEveryStep) {
  TempFolder folder;
  const fs::path sim = folder.Path() / "sim", out = folder.Path() / "out";
  ASSERT_EQ(RunTool({"sim", "--seed", "5", "--out", sim.string()}).exit_code, 0);
  std::ifstream truth_file(sim / "truth.jsonl");
  std::stringstream truth_text;
  truth_text << truth_file.rdbuf();
  const std::vector<nlohmann::json> truth = JsonLines(truth_text.str());

  std::vector<std::string> args{"replay", "--json", "--out", out.string()};
  const std::vector<std::string> frames = Frames(sim);
  args.insert(args.end(), frames.begin(), frames.end());
  const auto replay = RunTool(args);
  ASSERT_EQ(replay.exit_code, 0) << replay.err;
  const std::vector<nlohmann::json> steps = JsonLines(replay.out);
  ASSERT_EQ(steps.size(), truth.size());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    nlohmann::json step = steps[i];
    EXPECT_EQ(step["step"], i + 1);
    step.erase("step");
    EXPECT_EQ(step, truth[i]) << "step " << i + 1;
  }
  // Two pictures per step: the strip, and the window with the strip at client (0, 62).
  EXPECT_EQ(Frames(out).size(), 2 * frames.size());
  const Bitmap strip = LoadImageFile(out / "overlay-0030.png");
  const Bitmap window = LoadImageFile(out / "window-0030.png");
  EXPECT_EQ(strip.Width(), 1000);
  EXPECT_EQ(strip.Height(), kOverlayHeight);
  EXPECT_EQ(window.Width(), 1000);
  // The simulated window's client area starts at (4, 30).
  for (int x = 0; x < 900; x += 7) {
    ASSERT_EQ(window.Pixel(4 + x, 30 + kOverlayTop + 20), strip.Pixel(x, 20)) << x;
  }
}

TEST(DemoCommand, PlaysADealAndLeavesItsPicturesAgainAndAgain) {
  TempFolder folder;
  const fs::path out = folder.Path() / "demo";
  for (int run = 0; run < 2; ++run) {  // a second run replaces the first one's pictures
    const auto demo = RunTool({"demo", "--seed", "9", "--out", out.string()});
    ASSERT_EQ(demo.exit_code, 0) << demo.err;
    EXPECT_NE(demo.out.find("step 1: "), std::string::npos);
    EXPECT_NE(demo.out.find("agreed with the game's own account"), std::string::npos);
  }
  const std::size_t pictures = Frames(out).size();
  EXPECT_GT(pictures, 20u);
  EXPECT_EQ(pictures % 2, 0u);
  for (const auto& entry : fs::directory_iterator(folder.Path())) {
    EXPECT_EQ(entry.path().filename(), "demo");  // no hidden partial folder left beside it
  }
}

TEST(CheckCommand, WalksSeededDealsWithAndWithoutTheReadBack) {
  for (const bool read_back : {false, true}) {
    std::vector<std::string> args{"check", "--seed", "4", "--deals", "2"};
    if (read_back) args.push_back("--read-back");
    const auto check = RunTool(args);
    SCOPED_TRACE(read_back);
    EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
    EXPECT_NE(check.out.find("2 deals, "), std::string::npos) << check.out;
    EXPECT_NE(check.out.find(" frames, 0 mismatches; memory "), std::string::npos) << check.out;
    EXPECT_NE(check.err.find("deals 2/2: "), std::string::npos) << check.err;
  }
}

// The window as Windows of other frames show it: the table found where the frame puts it, on the
// first deal's repaint that shows the bottom cards face up, and every deal followed (the first
// one included: every frame is set beside the truth). The read-back reads the moved table too.
struct FrameCase {
  const char* frame;
  const char* offset;
  int seed;
  bool read_back;
};

class CheckInFrame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(CheckInFrame, FollowsEveryDealWithTheTableFoundWhereTheFramePutsIt) {
  const FrameCase& c = GetParam();
  std::vector<std::string> args{"check",   "--seed", std::to_string(c.seed), "--deals", "20",
                                "--frame", c.frame};
  if (c.read_back) args.push_back("--read-back");
  const auto check = RunTool(args);
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  EXPECT_NE(check.out.find("20 deals, "), std::string::npos) << check.out;
  EXPECT_NE(check.out.find(" frames, 0 mismatches; "), std::string::npos) << check.out;
  EXPECT_NE(check.out.find(std::string("table: found at offset ") + c.offset +
                           "; the frame puts it at " + c.offset + "\n"),
            std::string::npos)
      << check.out;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, CheckInFrame,
    ::testing::Values(FrameCase{"31,8", "4,1", 11, true},  // Windows 10 and 11
                      FrameCase{"30,8", "4,0", 12, false},
                      FrameCase{"22,4", "0,-8", 13, false},  // a thinner caption: higher
                      FrameCase{"51,8", "4,21", 14, true},   // a menu bar
                      FrameCase{"45,8", "4,15", 15, false},
                      FrameCase{"78,52", "48,48", 16, true},  // the search's limits
                      FrameCase{"0,0", "-4,-30", 17, false}, FrameCase{"78,0", "-4,48", 18, false},
                      FrameCase{"30,4", "0,0", 19, false}),  // the layout's own frame
    [](const ::testing::TestParamInfo<FrameCase>& info) {
      std::string name = info.param.frame;
      std::replace(name.begin(), name.end(), ',', 'x');
      return "frame" + name;
    });

TEST(CheckCommand, AFrameBeyondTheSearchIsAUsageErrorThatNamesTheRange) {
  const auto beyond = RunTool({"check", "--deals", "1", "--frame", "79,8"});
  EXPECT_EQ(beyond.exit_code, 2);
  EXPECT_NE(beyond.err.find("TOP from 0 to 78, LEFT from 0 to 52"), std::string::npos)
      << beyond.err;
  const auto sim = RunTool({"sim", "--seed", "1", "--out", "unused", "--frame", "30,53"});
  EXPECT_EQ(sim.exit_code, 2);
}

// A strip with cards missing makes them read as unknown, never as other cards, and the frames
// they cost are told apart from mismatches; a strip with two cells swapped reads each as the
// other, and that is a mismatch.
TEST(CheckCommand, TellsCardsNotLearnedFromCardsReadAsOthers) {
  TempFolder folder;
  const Bitmap builtin = LoadImageFile(VANTREL_TEMPLET_FILE);
  constexpr int kCell = 20;
  const auto cell = [](int k) { return Rect{kCell * k, 0, kCell * (k + 1), 30}; };
  Bitmap missing = builtin, swapped = builtin;
  for (int k : {2, 6}) {
    for (int y = 0; y < 30; ++y)
      for (int x = kCell * k; x < kCell * (k + 1); ++x) missing.SetPixel(x, y, kWhite);
  }
  CopyRect(swapped, {kCell * 2, 0}, builtin, cell(6));
  CopyRect(swapped, {kCell * 6, 0}, builtin, cell(2));
  const fs::path missing_file = folder.Path() / "missing.bmp";
  const fs::path swapped_file = folder.Path() / "swapped.bmp";
  SaveImageFile(missing_file, missing);
  SaveImageFile(swapped_file, swapped);

  const auto check = [](const fs::path& strip) {
    return RunTool({"check", "--seed", "4", "--deals", "3", "--templates", strip.string()});
  };
  // The frames and how they went, as the last progress line and the summary each count them.
  const auto counted = [](const std::string& text, const std::string& start) {
    const std::size_t from = text.rfind(start);
    if (from == std::string::npos) return std::string("no '" + start + "' in: " + text);
    return text.substr(from + start.size(), text.find("; memory ", from) - from - start.size());
  };
  const auto without = check(missing_file);
  EXPECT_EQ(counted(without.err, "deals 3/3: "), counted(without.out, "3 deals, "));
  EXPECT_EQ(without.exit_code, 1) << without.out << without.err;
  EXPECT_NE(without.out.find(" frames, 0 mismatches, "), std::string::npos) << without.out;
  EXPECT_NE(without.out.find(" frames off by cards not learned;"), std::string::npos)
      << without.out;
  EXPECT_NE(without.out.find(" right, 0 as another card, "), std::string::npos) << without.out;
  EXPECT_NE(without.out.find(" as unknown (not learned): 2S AS\n"), std::string::npos)
      << without.out;

  const auto confused = check(swapped_file);
  EXPECT_EQ(confused.exit_code, 1) << confused.out << confused.err;
  EXPECT_EQ(counted(confused.err, "deals 3/3: "), counted(confused.out, "3 deals, "));
  EXPECT_EQ(confused.out.find(" frames, 0 mismatches"), std::string::npos) << confused.out;
  EXPECT_EQ(confused.out.find(" 0 as another card"), std::string::npos) << confused.out;
  EXPECT_NE(confused.out.find(" as unknown (not learned)\n"), std::string::npos) << confused.out;
  EXPECT_TRUE(confused.out.find(" reads 06 for 02") != std::string::npos ||
              confused.out.find(" reads 02 for 06") != std::string::npos)
      << confused.out;
}

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ArtOption, SimPaintsTheOtherArtsOverTheSameDealsAndTheBuiltInStripKnowsNoneOfThem) {
  TempFolder folder;
  const auto sim = [&](const std::string& name, std::vector<std::string> art) {
    const fs::path out = folder.Path() / name;
    std::vector<std::string> args{"sim", "--seed", "5", "--out", out.string()};
    args.insert(args.end(), art.begin(), art.end());
    const auto run = RunTool(args);
    EXPECT_EQ(run.exit_code, 0) << name << ": " << run.err;
    return out;
  };
  // Frame 2 holds the dealt hand of 17 cards.
  const auto own_hand = [](const fs::path& frame) {
    const auto row = RunTool({"read-row", frame.string(), "264", "554", "729", "686"});
    EXPECT_EQ(row.exit_code, 0) << row.err;
    return row.out;
  };
  const fs::path plain = sim("plain", {}), classic = sim("classic", {"--art", "classic"});
  EXPECT_EQ(FileText(classic / "frame-0002.png"), FileText(plain / "frame-0002.png"));
  const std::string known = own_hand(plain / "frame-0002.png");
  EXPECT_EQ(std::count(known.begin(), known.end(), ','), 16) << known;
  EXPECT_EQ(known.find("-1"), std::string::npos) << known;

  std::string unknown;
  for (int i = 0; i < 17; ++i) unknown += (i ? ",-1" : "-1");
  for (const char* art : {"second", "third"}) {
    SCOPED_TRACE(art);
    const fs::path other = sim(art, {"--art", art});
    EXPECT_EQ(FileText(other / "truth.jsonl"), FileText(plain / "truth.jsonl"));
    ASSERT_EQ(Frames(other).size(), Frames(plain).size());
    EXPECT_NE(FileText(other / "frame-0002.png"), FileText(plain / "frame-0002.png"));
    EXPECT_EQ(own_hand(other / "frame-0002.png"), unknown + "\n");
  }
}

TEST(ArtOption, DemoAndCheckOnTheOtherArtsFindTheTrackerBlind) {
  for (const char* art : {"second", "third"}) {
    SCOPED_TRACE(art);
    TempFolder folder;
    const auto demo =
        RunTool({"demo", "--seed", "9", "--art", art, "--out", (folder.Path() / "demo").string()});
    EXPECT_EQ(demo.exit_code, 1) << demo.err;
    EXPECT_NE(demo.out.find("[differs from the game's own account]"), std::string::npos);
    EXPECT_GT(Frames(folder.Path() / "demo").size(), 20u);

    // Blind, not confused: the built-in strip reads every card of the art as unknown, none as
    // another card, and the frames it cannot follow are told apart from mismatches.
    const auto check = RunTool({"check", "--seed", "4", "--deals", "1", "--art", art});
    EXPECT_EQ(check.exit_code, 1) << check.err;
    EXPECT_EQ(check.out.rfind("1 deal, ", 0), 0u) << check.out;
    EXPECT_NE(check.err.find(" frames, 0 mismatches, "), std::string::npos) << check.err;
    EXPECT_NE(check.out.find(" frames, 0 mismatches, "), std::string::npos) << check.out;
    EXPECT_NE(check.out.find(" frames off by cards not learned;"), std::string::npos) << check.out;
    EXPECT_NE(check.out.find("cards read: 0 right, 0 as another card, "), std::string::npos)
        << check.out;
    EXPECT_NE(check.out.find(" as unknown (not learned): BJ SJ 2S"), std::string::npos)
        << check.out;
  }
}

// The arts' own corners read their frames back as a strip learned from them reads: the third
// art's, all one shape under the two-colour rule, by their colours.
TEST(ArtOption, TheReadBackFindsThePainterSoundOnTheOtherArtsWithTheirOwnCorners) {
  for (const char* art : {"second", "third"}) {
    SCOPED_TRACE(art);
    const auto check =
        RunTool({"check", "--seed", "4", "--deals", "1", "--art", art, "--read-back"});
    EXPECT_EQ(check.exit_code, 1) << check.err;  // the tracker is blind to it
    // Every frame it cannot follow is off by cards not learned alone: a read-back fault would
    // make it a mismatch.
    EXPECT_NE(check.out.find(" frames, 0 mismatches, "), std::string::npos) << check.out;
    EXPECT_NE(check.out.find(" frames off by cards not learned;"), std::string::npos) << check.out;
    for (const char* fault : {" reads ", " counts ", " is black", " is not black", " has black"})
      EXPECT_EQ(check.out.find(fault), std::string::npos) << fault << "\n" << check.out;
  }
}

TEST(ArtOption, AnythingButANamedArtIsAUsageError) {
  TempFolder folder;
  const std::string out = (folder.Path() / "out").string();
  const std::vector<std::vector<std::string>> commands = {
      {"sim", "--seed", "1", "--out", out}, {"check", "--deals", "1"}, {"demo", "--out", out}};
  for (const auto& command : commands) {
    for (const std::vector<std::string>& art : {std::vector<std::string>{"--art", "bogus"},
                                                {"--art", "Second"},
                                                {"--art", "Third"},
                                                {"--art", ""},
                                                {"--art", "1"},
                                                {"--art"}}) {
      std::vector<std::string> args = command;
      args.insert(args.end(), art.begin(), art.end());
      const auto run = RunTool(args);
      SCOPED_TRACE(command[0] + " " + (art.size() > 1 ? art[1] : "(no value)"));
      EXPECT_EQ(run.exit_code, 2) << run.out << run.err;
      EXPECT_NE(run.err.find("--art"), std::string::npos) << run.err;
    }
  }
  EXPECT_FALSE(fs::exists(out));
}

}  // namespace
}  // namespace vantrel
