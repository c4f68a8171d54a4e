// index.html of `vantrel demo`: the page names every picture the demo wrote and every line it
// printed for a step, in the order printed, runs no script and names nothing outside its folder;
// text on the page stands as text, never as markup.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "tests/tools/tool_runner.h"
#include "tools/vantrel/demo_page.h"

namespace vantrel {
namespace {

using testing::RunTool;
using testing::TempFolder;
namespace fs = std::filesystem;

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The test's own escaping, written apart from the page's.
std::string Escaped(std::string text) {
  const std::pair<std::string, std::string> entities[] = {
      {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}};
  for (const auto& [from, to] : entities) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
      text.replace(at, from.size(), to);
    }
  }
  return text;
}

TEST(DemoPage, NamesEveryPictureAndEveryStepLineInOrderAndNothingOutsideItsFolder) {
  TempFolder folder;
  const fs::path out = folder.Path() / "demo";
  const auto demo = RunTool({"demo", "--seed", "9", "--out", out.string()});
  ASSERT_EQ(demo.exit_code, 0) << demo.err;
  ASSERT_TRUE(fs::exists(out / "index.html"));
  const std::string page = Slurp(out / "index.html");
  EXPECT_NE(demo.out.find((out / "index.html").string()), std::string::npos)
      << "the demo does not say where its page is";

  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    if (name == "index.html") continue;
    ++pictures;
    EXPECT_NE(page.find("<img src=\"" + name + "\""), std::string::npos) << name;
  }
  EXPECT_GT(pictures, 20);

  // Every picture and link stays in the folder: a file of it, or a section of the page.
  const std::regex reference(R"((src|href)="([^"]*)\")");
  int references = 0;
  for (auto it = std::sregex_iterator(page.begin(), page.end(), reference);
       it != std::sregex_iterator(); ++it) {
    ++references;
    const std::string target = (*it)[2];
    if (!target.empty() && target[0] == '#') {
      EXPECT_NE(page.find("id=\"" + target.substr(1) + "\""), std::string::npos) << target;
    } else {
      EXPECT_EQ(target.find_first_of("/\\:"), std::string::npos) << target;
      EXPECT_TRUE(fs::is_regular_file(out / target)) << target;
    }
  }
  EXPECT_GE(references, pictures);
  EXPECT_EQ(page.find("<script"), std::string::npos);

  // The lines the demo printed for its steps, each on the page, in the printed order.
  std::istringstream lines(demo.out);
  std::size_t at = 0;
  int steps = 0;
  for (std::string line; std::getline(lines, line);) {
    line.erase(0, line.find_first_not_of(' '));
    const bool step = line.rfind("step ", 0) == 0;
    if (!step && line.rfind("overlay: ", 0) != 0) continue;
    steps += step ? 1 : 0;
    const std::size_t found = page.find(">" + Escaped(line) + "<", at);
    ASSERT_NE(found, std::string::npos) << "not on the page after the line before it: " << line;
    at = found;
  }
  EXPECT_EQ(2 * steps, pictures) << "two pictures per step";
}

TEST(DemoPage, ShowsItsTextAsTextNeverAsMarkup) {
  const std::string page = cli::DemoPage("a <b> & c", "\"quoted\"",
                                         {{"step 1: <script>alert(1)</script>", "overlay: x & y",
                                           "window-0001.png", "overlay-0001.png"}});
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_NE(page.find("step 1: &lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(page.find("<title>a &lt;b&gt; &amp; c</title>"), std::string::npos);
  EXPECT_NE(page.find("&quot;quoted&quot;"), std::string::npos);
  EXPECT_NE(page.find("overlay: x &amp; y"), std::string::npos);
  // The control: plain text goes through unchanged.
  EXPECT_NE(page.find("<img src=\"window-0001.png\""), std::string::npos);
}

}  // namespace
}  // namespace vantrel
