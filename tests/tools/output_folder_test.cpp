// Output folders: every subcommand that writes a folder makes the folders missing on its path,
// and they appear only with the whole output, never on their own; a rerun of the demo into an old
// folder takes away the old step pictures its page no longer shows and nothing else.
#include "tools/vantrel/output_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/tools/tool_runner.h"
#include "tools/vantrel/command_line.h"

namespace vantrel {
namespace {

using testing::RunTool;
using testing::TempFolder;
namespace fs = std::filesystem;

// The names of the entries right inside `dir`, hidden ones included.
std::set<std::string> Names(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

TEST(OutputFolder, TheMissingFoldersOnItsPathComeOnlyWithTheCommittedOutput) {
  TempFolder root;
  const fs::path out = root.Path() / "a" / "b" / "out";
  {
    cli::OutputFolder folder(out, cli::OutputFolder::Existing::kMustBeEmpty);
    folder.WritePicture("p.png", Bitmap(3, 2, kBlack));
    EXPECT_FALSE(fs::exists(root.Path() / "a")) << "made before the output is whole";
    // A fault while writing names the file where it was to go, not the hidden folder.
    try {
      folder.WritePicture("p.gif", Bitmap(3, 2, kBlack));
      ADD_FAILURE() << "a picture of an unknown type was written";
    } catch (const cli::InputError& e) {
      const std::string line = e.what();
      EXPECT_EQ(line.rfind((out / "p.gif").string() + ": ", 0), 0u) << line;
      EXPECT_EQ(line.find(".partial-"), std::string::npos) << line;
    }
    folder.Commit();
  }
  EXPECT_TRUE(fs::is_regular_file(out / "p.png"));
  EXPECT_EQ(Names(out), std::set<std::string>{"p.png"});
  EXPECT_EQ(Names(root.Path()), std::set<std::string>{"a"}) << "a hidden folder is left";

  // Without a commit nothing is left, neither the files nor the folders made for them.
  {
    cli::OutputFolder folder(root.Path() / "c" / "d" / "out",
                             cli::OutputFolder::Existing::kMustBeEmpty);
    folder.WritePicture("p.png", Bitmap(3, 2, kBlack));
  }
  EXPECT_EQ(Names(root.Path()), std::set<std::string>{"a"});
}

TEST(OutputFolder, EveryCommandThatWritesAFolderMakesTheMissingOnesOnItsPath) {
  TempFolder root;
  const fs::path frames = root.Path() / "frames";
  ASSERT_EQ(RunTool({"sim", "--seed", "3", "--out", frames.string()}).exit_code, 0);
  const std::string frame = (frames / "frame-0002.png").string();
  const struct {
    const char* command;
    std::vector<std::string> args;  // --out follows
    const char* written;            // a file the output must hold
  } kCommands[] = {
      {"sim", {"sim", "--seed", "1"}, "truth.jsonl"},
      {"replay", {"replay", frame}, "window-0001.png"},
      {"demo", {"demo", "--seed", "9"}, "index.html"},
      {"learn", {"learn", frame}, "labels.txt"},
  };
  for (const auto& c : kCommands) {
    SCOPED_TRACE(c.command);
    const fs::path top = root.Path() / c.command;
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--out", (top / "x" / "y").string()});
    const auto run = RunTool(args);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_TRUE(fs::is_regular_file(top / "x" / "y" / c.written));
    EXPECT_EQ(Names(top), std::set<std::string>{"x"});
    EXPECT_EQ(Names(top / "x"), std::set<std::string>{"y"});
  }
}

TEST(OutputFolder, ADemoIntoAnOldFolderTakesAwayOnlyItsOwnOldPicturesThatThePageNoLongerShows) {
  TempFolder root;
  const fs::path out = root.Path() / "demo";
  fs::create_directory(out);
  // An earlier run's pictures past the end of this deal, and what is not the demo's own: the
  // user's files, a picture of another name, and a folder named as a step picture would be.
  const std::vector<std::string> stale = {"window-0500.png", "overlay-0500.png"};
  const std::vector<std::string> others = {"notes.txt", "window-12.png", "window-0500.png.bak",
                                           "overlay-0500.bmp", "my-window-0001.png"};
  for (const std::string& name : stale) std::ofstream(out / name) << "old";
  for (const std::string& name : others) std::ofstream(out / name) << "mine";
  fs::create_directory(out / "window-0600.png");

  const auto demo = RunTool({"demo", "--seed", "9", "--out", out.string()});
  ASSERT_EQ(demo.exit_code, 0) << demo.err;
  std::ifstream in(out / "index.html", std::ios::binary);
  std::stringstream page;
  page << in.rdbuf();
  std::set<std::string> expected(others.begin(), others.end());
  expected.insert({"index.html", "window-0600.png"});
  const std::string text = page.str();
  for (std::size_t at = 0; (at = text.find("<img src=\"", at)) != std::string::npos;) {
    at += 10;
    expected.insert(text.substr(at, text.find('"', at) - at));
  }
  EXPECT_GT(expected.size(), 20u);
  EXPECT_EQ(Names(out), expected);
  EXPECT_TRUE(fs::is_directory(out / "window-0600.png"));
}

}  // namespace
}  // namespace vantrel
