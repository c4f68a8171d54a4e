// Replays the inputs kept for every fuzz target: the seed corpus and each input a fuzzer found a
// fault with, once the fault was fixed. A target that breaks a rule aborts the test program after
// naming the input on stderr; one that throws fails the test. Relies on VANTREL_FUZZ_INPUTS, the
// fuzz/ folder of the source tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace vantrel::fuzz {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  void (*run)(Input);
};

const Target kTargets[] = {
    {"bmp_reader", FuzzBmpReader},
#ifdef VANTREL_FUZZ_PNG
    {"png_reader", FuzzPngReader},
#endif
    {"row_reader", FuzzRowReader}, {"tracker_steps", FuzzTrackerSteps},
    {"label_file", FuzzLabelFile},
};

std::vector<fs::path> FilesIn(const fs::path& dir) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, ec)) {
    if (e.is_regular_file() && e.path().extension() != ".md") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<std::uint8_t> Slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class KeptInputs : public ::testing::TestWithParam<Target> {};

TEST_P(KeptInputs, RunClean) {
  const fs::path root = VANTREL_FUZZ_INPUTS;
  const std::vector<fs::path> corpus = FilesIn(root / "corpus" / GetParam().name);
  // An empty corpus would make this test pass on nothing, as a wrong path would.
  ASSERT_FALSE(corpus.empty()) << "no seed inputs under " << (root / "corpus").string();
  std::vector<fs::path> files = FilesIn(root / "regressions" / GetParam().name);
  files.insert(files.end(), corpus.begin(), corpus.end());
  for (const fs::path& file : files) {
    std::cerr << "replaying " << file.string() << '\n';
    const std::vector<std::uint8_t> bytes = Slurp(file);
    EXPECT_NO_THROW(GetParam().run(bytes)) << file.string();
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, KeptInputs, ::testing::ValuesIn(kTargets),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vantrel::fuzz
