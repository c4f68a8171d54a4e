// index.html of `vantrel demo`: one section per step, with links to the step before and after it.
#include "tools/vantrel/demo_page.h"

#include <sstream>

#include "tools/vantrel/command_line.h"

namespace vantrel::cli {
namespace {

// The game's own colours (the strip's green-grey background, its light rule) so the pictures sit
// on the page as they sit in the game.
constexpr const char* kStyle = R"(
body { margin: 0 auto; max-width: 1020px; padding: 0 10px 40px; background: #2d332d;
       color: #e6ebe6; font: 15px/1.45 "DejaVu Sans", "Microsoft YaHei", sans-serif; }
h1 { font-size: 22px; margin: 20px 0 4px; }
a { color: #9fd89f; }
nav { margin: 8px 0 16px; line-height: 1.9; }
nav a { display: inline-block; min-width: 2.6em; text-align: center; text-decoration: none;
        background: #454d45; border-radius: 3px; margin: 0 2px; }
section { border-top: 1px solid #c3c6c3; padding: 10px 0 18px; }
h2 { font-size: 17px; margin: 4px 0; }
p.overlay { font-family: "DejaVu Sans Mono", monospace; font-size: 13px; color: #c3c6c3;
            margin: 2px 0 10px; }
figure { margin: 0 0 10px; }
figcaption { font-size: 13px; color: #a9b0a9; }
img { display: block; max-width: 100%; height: auto; }
p.flip a { margin-right: 1.5em; }
)";

// Turns a zero-based index into the one-based anchor: index 0 gives "step-1", matching the nav's
// numbers and the demo's step numbers.
std::string Anchor(std::size_t index) {
  return "step-" + std::to_string(index + 1);
}

}  // namespace

// Single quotes are left as they are, so escaped text can only sit in double-quoted attributes, as
// DemoPage writes them. The bytes of UTF-8 characters pass through unchanged, in keeping with the
// page's utf-8 charset.
std::string HtmlText(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string DemoPage(const std::string& title, const std::string& summary,
                     const std::vector<DemoPageStep>& steps) {
  std::ostringstream page;
  // Title and summary are escaped here because they are placed inside HTML elements.
  page << "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
       << "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
       << "<title>" << HtmlText(title) << "</title>\n<style>" << kStyle << "</style>\n"
       << "</head>\n<body>\n<h1>" << HtmlText(title) << "</h1>\n<p>" << HtmlText(summary)
       << "</p>\n<nav>";
  // One nav link per step, labelled 1 to n. With no steps the nav stays empty and no sections
  // follow.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    page << "<a href=\"#" << Anchor(i) << "\">" << i + 1 << "</a>";
  }
  page << "</nav>\n";
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const DemoPageStep& s = steps[i];
    // The picture names are escaped both as the img src and as the caption text.
    page << "<section id=\"" << Anchor(i) << "\">\n<h2>" << HtmlText(s.line) << "</h2>\n"
         << "<p class=\"overlay\">" << HtmlText(s.overlay) << "</p>\n"
         << "<figure><img src=\"" << HtmlText(s.window_picture)
         << "\" alt=\"the game window with the strip\"><figcaption>" << HtmlText(s.window_picture)
         << ": the game window with the strip in its place"
         << "</figcaption></figure>\n"
         << "<figure><img src=\"" << HtmlText(s.strip_picture)
         << "\" alt=\"the strip\"><figcaption>" << HtmlText(s.strip_picture)
         << ": the strip alone</figcaption></figure>\n<p class=\"flip\">";
    // Index i is step i+1, so the previous step's number is i; the first section gets no back
    // link.
    if (i > 0) page << "<a href=\"#" << Anchor(i - 1) << "\">&larr; step " << i << "</a>";
    // The next step is number i+2; the last section gets no forward link.
    if (i + 1 < steps.size()) {
      page << "<a href=\"#" << Anchor(i + 1) << "\">step " << i + 2 << " &rarr;</a>";
    }
    page << "</p>\n</section>\n";
  }
  page << "</body>\n</html>\n";
  return page.str();
}

void WriteDemoPage(OutputFolder& folder, const std::string& title, const std::string& summary,
                   const std::vector<DemoPageStep>& steps) {
  const std::string name = "index.html";
  std::ofstream file = folder.OpenFile(name);
  file << DemoPage(title, summary, steps);
  // Closing flushes the stream, so a failure during that final write also shows up in the check
  // below.
  file.close();
  // The message names the path the page will have once the folder is committed.
  if (!file) throw InputError(folder.Final(name).string() + ": cannot write");
}

}  // namespace vantrel::cli
