// The committed pictures are exactly what the generator draws now, byte for byte, and drawing
// twice gives the same bytes. Runs the generator (native only) into a temporary folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty vector, so
// comparing it with a non-empty file fails instead of throwing.
std::vector<char> Read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every file under dir/program and dir/simulator, by its path relative to dir.
std::set<std::string> Pictures(const fs::path& dir) {
  std::set<std::string> names;
  // Lists only these two subfolders, not recursively. directory_iterator throws if either folder
  // is missing. The set keeps names unique and sorted, so one equality check covers files missing
  // on either side.
  for (const char* sub : {"program", "simulator"})
    for (const auto& e : fs::directory_iterator(dir / sub))
      if (e.is_regular_file()) names.insert(fs::relative(e.path(), dir).generic_string());
  return names;
}

class PicturesGenerator : public ::testing::Test {
 protected:
  void SetUp() override {
    // Joining the process id and the test name gives each test its own folder. Removing it first
    // clears leftovers from an earlier run that had the same name.
    out_ = fs::temp_directory_path() /
           ("vantrel-picgen-test-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(out_);
  }
  void TearDown() override { fs::remove_all(out_); }
  int Run(const fs::path& dir) {
    // Quotes both paths so spaces survive the shell. The raw status from system is 0 only when the
    // generator exits with 0.
    const std::string command = std::string("\"") + VANTREL_PICGEN + "\" \"" + dir.string() + "\"";
    return std::system(command.c_str());
  }
  fs::path out_;
};

TEST_F(PicturesGenerator, CommittedFilesAreWhatTheGeneratorDraws) {
  ASSERT_EQ(Run(out_), 0);
  const fs::path committed = VANTREL_RESOURCES;
  const std::set<std::string> drawn = Pictures(out_);
  // The name sets must match. The byte loop then walks only the drawn names, so a file that exists
  // only in the committed pictures shows up just here.
  EXPECT_EQ(drawn, Pictures(committed));
  for (const std::string& name : drawn)
    EXPECT_TRUE(Read(out_ / name) == Read(committed / name))
        << name << " differs from what the generator draws; run vantrel-picgen resources";
}

TEST_F(PicturesGenerator, DrawsTheSameBytesEveryRun) {
  ASSERT_EQ(Run(out_ / "a"), 0);
  ASSERT_EQ(Run(out_ / "b"), 0);
  const std::set<std::string> names = Pictures(out_ / "a");
  // The expected total of pictures across program and simulator.
  EXPECT_EQ(names.size(), 30u);
  EXPECT_EQ(names, Pictures(out_ / "b"));
  for (const std::string& name : names)
    EXPECT_TRUE(Read(out_ / "a" / name) == Read(out_ / "b" / name)) << name;
}

TEST_F(PicturesGenerator, WithoutAnOutputFolderItFailsAsAUsageError) {
  const int status = std::system((std::string("\"") + VANTREL_PICGEN + "\" 2>/dev/null").c_str());
  // system returns a wait status. WIFEXITED must hold before WEXITSTATUS gives the exit code,
  // which for a usage error is 2.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
