// vantrel_frame_tolerance_wine.exe: how far the table may lie from the layout's place under Wine
// before a deal is lost or misread, now that the program searches for it. A real game paints its
// table in its client area for the frame of the Windows it was made on; here the stand-in game
// paints for the frame Wine gives a window at the caption height it starts with
// (--paint-for-frame), while the caption height is changed (SPI_SETNONCLIENTMETRICS, for this
// process only), so that its table lies as many rows lower or higher as the caption grew or
// shrank; then the stand-in paints for other frames (the Wine tests' cases: a table lower and
// further right, higher and further left, a menu bar, rows of frame of its own). For each, game
// and main form share this process (deal_follower.h), a seeded deal is stepped frame by frame
// from the attachment on and the form's tracker state set beside the deal's ground truth after
// each frame. Prints a Markdown table of each: the frame, where the table lies and where the form
// found it, and whether the deal was followed, or the first frame that went wrong and how.
//   vantrel_frame_tolerance_wine.exe [--seed N] [--captions A,B,...]
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/windows/deal_follower.h"
#include "tests/windows/table_frames.h"
#include "tools/vantrel-table/painted_frame.h"

namespace vantrel::bench {
namespace {

std::string Found(const wine_test::FollowedDeal& deal) {
  if (!deal.found) return "not found";
  return std::to_string(deal.found->x) + "," + std::to_string(deal.found->y) + " at frame " +
         std::to_string(deal.found_at);
}

int Run(int argc, char** argv) {
  std::uint64_t seed = 1;
  std::vector<int> captions;
  for (int height = 15; height <= 30; ++height) captions.push_back(height);
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (a == "--captions" && i + 1 < argc) {
      captions.clear();
      std::stringstream list(argv[++i]);
      for (std::string item; std::getline(list, item, ',');)
        captions.push_back(std::atoi(item.c_str()));
    } else {
      std::fprintf(stderr, "usage: vantrel_frame_tolerance_wine [--seed N] [--captions A,B,...]\n");
      return 2;
    }
  }
  const wine_test::CaptionHeightKept kept;
  const sim::WindowFrame base = wine_test::StandInFrameNow();
  std::printf(
      "Wine's frame at caption height %d: %d rows above the client area, %d columns left "
      "of it; the game paints for that frame\n\n",
      kept.Height(), base.top, base.left);
  std::printf(
      "| caption height | rows above the client area | table lower by | found at (DX,DY) | "
      "deal %llu |\n",
      static_cast<unsigned long long>(seed));
  std::printf("|---|---|---|---|---|\n");
  int failures = 0;
  for (const int height : captions) {
    if (!wine_test::SetCaptionHeight(height)) {
      std::fprintf(stderr, "the caption height %d was refused\n", height);
      ++failures;
      continue;
    }
    const wine_test::FollowedDeal deal =
        wine_test::FollowDeal(wine_test::PaintingFor(seed, base.top, base.left));
    failures += deal.Followed() ? 0 : 1;
    const std::string asked =
        wine_test::CaptionHeight() == height ? "" : " (asked: " + std::to_string(height) + ")";
    std::printf("| %d%s | %d | %+d | %s | %s |\n", wine_test::CaptionHeight(), asked.c_str(),
                deal.frame.top, deal.frame.top - base.top, Found(deal).c_str(),
                deal.verdict.c_str());
    std::fflush(stdout);
  }
  wine_test::SetCaptionHeight(kept.Height());

  std::printf(
      "\n| the stand-in | its window's frame | painted for | table off by (DX,DY) | "
      "found at (DX,DY) | deal %llu |\n",
      static_cast<unsigned long long>(seed));
  std::printf("|---|---|---|---|---|---|\n");
  for (const wine_test::FrameCase& c : wine_test::OtherFrames(base, seed)) {
    const wine_test::FollowedDeal deal = wine_test::FollowDeal(c.options);
    failures += deal.Followed() ? 0 : 1;
    const table::FrameCorner painted = *c.options.paint_for_frame;
    const Point offset = table::TableOffsetIn(deal.frame, painted);
    std::printf("| %s | %d,%d | %d,%d | %d,%d | %s | %s |\n", c.what.c_str(), deal.frame.top,
                deal.frame.left, painted.top, painted.left, offset.x, offset.y, Found(deal).c_str(),
                deal.verdict.c_str());
    std::fflush(stdout);
  }
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vantrel::bench

int main(int argc, char** argv) {
  return vantrel::bench::Run(argc, argv);
}
