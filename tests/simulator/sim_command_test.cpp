// `vantrel sim`: the folder it writes (frames and truth lines in step with the simulator), the
// same output for the same seed, and its exit codes, leaving nothing behind when it fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "graphics/image_files.h"
#include "simulator/game.h"
#include "simulator/ground_truth.h"
#include "tools/sim_replay/read_back.h"
#include "tools/vantrel/sim_command.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class SimCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets its own folder under the temp directory, named from the run's random seed and
    // the test's name.
    root_ =
        fs::temp_directory_path() /
        ("vantrel-sim-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left under the same name before the folder is created afresh.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Runs the command; its stderr ends up in err_.
  int Run(std::vector<std::string> args) {
    ::testing::internal::CaptureStderr();
    ::testing::internal::CaptureStdout();
    // Both streams are captured so the command prints nothing into the test log; stdout lands in
    // out_.
    const int code = RunSim(args);
    out_ = ::testing::internal::GetCapturedStdout();
    err_ = ::testing::internal::GetCapturedStderr();
    return code;
  }
  // The root's entries, sorted, so tests can compare the exact set of what the command left
  // behind.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(root_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path root_;
  std::string out_, err_;
};

TEST_F(SimCommandTest, WritesEveryFrameWithItsTruth) {
  const fs::path out = root_ / "out";
  ASSERT_EQ(Run({"--seed", "5", "--deals", "2", "--out", out.string()}), 0) << err_;
  EXPECT_EQ(Entries(), std::vector<std::string>{"out"});

  // The same seed and deal count are replayed in memory, so line n of the file must match frame n.
  const std::vector<sim::Frame> frames = sim::PlayDeals(5, 2);
  std::ifstream lines(out / "truth.jsonl");
  sim::TruthFollower follower;
  std::size_t n = 0;
  // n counts the lines read so far; the assert stops the loop if the file has more lines than
  // frames.
  for (std::string line; std::getline(lines, line); ++n) {
    ASSERT_LT(n, frames.size());
    const nlohmann::json j = nlohmann::json::parse(line);
    char name[32];
    std::snprintf(name, sizeof name, "frame-%04zu.png", n + 1);
    EXPECT_EQ(j.at("frame"), name);
    // The follower is stepped once per line, in frame order, and its truth for this frame is
    // compared field by field.
    const sim::TrackerTruth& t = follower.Step(frames[n].table);
    EXPECT_EQ(j.at("DealState"), t.DealState);
    EXPECT_EQ(j.at("UnseenList").get<std::vector<std::string>>(), t.UnseenList.Items());
    EXPECT_EQ(j.at("LeftPlayedList").get<std::vector<std::string>>(), t.LeftPlayedList.Items());
    EXPECT_EQ(j.at("RightPlayedList").get<std::vector<std::string>>(), t.RightPlayedList.Items());
    EXPECT_EQ(j.at("LeftHandSize"), t.LeftHandSize);
    EXPECT_EQ(j.at("RightHandSize"), t.RightHandSize);
    EXPECT_EQ(j.at("LandlordSeat"), t.LandlordSeat);
    EXPECT_EQ(j.at("BottomCard1"), t.BottomCard1);
    EXPECT_EQ(j.at("BottomCard2"), t.BottomCard2);
    EXPECT_EQ(j.at("BottomCard3"), t.BottomCard3);
    // Eleven keys are the frame name plus the ten fields checked above, so no extra key is
    // allowed.
    EXPECT_EQ(j.size(), 11u);
    // Every few frames, the picture on disk reads back as the table it shows.
    if (n % 9 == 0) {
      const Bitmap picture = LoadImageFile(out / name);
      EXPECT_EQ(picture.Width(), 1000);
      const auto faults = sim::ReadBackFaults(picture, frames[n].table);
      EXPECT_TRUE(faults.empty()) << name << ": " << (faults.empty() ? "" : faults[0]);
    }
  }
  EXPECT_EQ(n, frames.size());
  std::size_t files = 0;
  // Exactly one PNG per frame, with no others.
  for (const auto& e : fs::directory_iterator(out)) files += e.path().extension() == ".png";
  EXPECT_EQ(files, frames.size());
}

TEST_F(SimCommandTest, SameSeedSameOutputAlsoIntoAnEmptyFolder) {
  fs::create_directory(root_ / "b");
  // Folder a is made by the command without --deals. Folder b already exists empty and gets
  // --deals 1 with the options reordered.
  ASSERT_EQ(Run({"--seed", "12", "--out", (root_ / "a").string()}), 0) << err_;
  ASSERT_EQ(Run({"--out", (root_ / "b").string(), "--seed", "12", "--deals", "1"}), 0) << err_;
  EXPECT_EQ(ReadFile(root_ / "a" / "truth.jsonl"), ReadFile(root_ / "b" / "truth.jsonl"));
  // Comparing frame 20 needs the deal to have at least twenty frames.
  EXPECT_EQ(ReadFile(root_ / "a" / "frame-0020.png"), ReadFile(root_ / "b" / "frame-0020.png"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SimCommandTest, HelpAndUsageErrors) {
  // --help exits 0, and its text on stdout must mention --seed.
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(out_.find("--seed"), std::string::npos);
  // The cases are no seed, no folder, zero deals, a negative seed, a seed that is not a number and
  // an unknown option. Each must exit 2 with a message.
  const std::vector<std::vector<std::string>> kUsage = {
      {"--out", (root_ / "x").string()},  // no seed
      {"--seed", "1"},                    // no folder
      {"--seed", "1", "--deals", "0", "--out", (root_ / "x").string()},
      {"--seed", "-3", "--out", (root_ / "x").string()},
      {"--seed", "one", "--out", (root_ / "x").string()},
      {"--seed", "1", "--frames", "2", "--out", (root_ / "x").string()},
  };
  for (const auto& args : kUsage) {
    EXPECT_EQ(Run(args), 2) << args[0] << " " << args[1];
    EXPECT_FALSE(err_.empty());
  }
  // No usage error may create its output folder.
  EXPECT_TRUE(Entries().empty());
}

// Each bad output must exit 1 with exactly one line on stderr that starts with the path and a
// colon and names the fault.
TEST_F(SimCommandTest, BadOutputsFailWithOneLineAndLeaveNothing) {
  fs::create_directory(root_ / "full");
  std::ofstream(root_ / "full" / "keep.txt") << "mine";
  std::ofstream(root_ / "file") << "a file";
  struct Case {
    fs::path out;
    const char* fault;
  };
  const Case kCases[] = {
      {root_ / "full", "not an empty folder"},
      {root_ / "file", "not a folder"},
      {root_ / "file" / "out", "file is not a folder"},
      {root_ / "missing" / ".." / "out", "does not exist"},
      {"/proc/vantrel-sim-out", "cannot write there"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Run({"--seed", "1", "--out", c.out.string()}), 1) << c.out;
    EXPECT_NE(err_.find(c.out.string() + ": "), std::string::npos) << err_;
    EXPECT_NE(err_.find(c.fault), std::string::npos) << err_;
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
  }
  // Nothing new is left beside the two prepared entries, and the folder's existing file keeps its
  // content.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"file", "full"}));
  EXPECT_EQ(ReadFile(root_ / "full" / "keep.txt"), "mine");
}

}  // namespace
}  // namespace vantrel
