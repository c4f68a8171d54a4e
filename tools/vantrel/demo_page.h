// The demo's page for a person: index.html beside the pictures, every step in order with its line
// of text, the game window with the strip and the strip alone, so that a newcomer flips through
// the deal in a browser. Plain HTML and CSS, no script; it names nothing outside its own folder.
#pragma once

#include <string>
#include <vector>

#include "tools/vantrel/output_folder.h"

namespace vantrel::cli {

struct DemoPageStep {
  std::string line;            // "step 3: left bids for the landlord", as the demo prints it
  std::string overlay;         // "overlay: deal under way, ...", as the demo prints it
  std::string window_picture;  // file names in the page's folder
  std::string strip_picture;
};

// The page, whole.
std::string DemoPage(const std::string& title, const std::string& summary,
                     const std::vector<DemoPageStep>& steps);

// Writes the page as index.html; throws InputError("FILE: fault") when it cannot.
void WriteDemoPage(OutputFolder& folder, const std::string& title, const std::string& summary,
                   const std::vector<DemoPageStep>& steps);

// Text as it stands in HTML: &, <, > and " written as entities.
std::string HtmlText(const std::string& text);

}  // namespace vantrel::cli
