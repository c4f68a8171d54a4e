// vantrel_frame_tolerance: how many rows and columns of difference between the frame a game was
// made for and the frame it gets each region and probe tolerates, over seeded deals of the
// simulated game (frame_offset.h). Prints a Markdown table and the fault each search ended at.
//   vantrel_frame_tolerance [--seed N] [--deals N] [--limit N]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "tools/sim_replay/frame_offset.h"

namespace {

std::string Cell(const vantrel::Tolerance& t) {
  return std::to_string(t.tolerated) + (t.reached_limit ? "+" : "");
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  int deals = 10;
  int limit = 40;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 < argc && (a == "--seed" || a == "--deals" || a == "--limit")) {
      const long long v = std::atoll(argv[++i]);
      if (a == "--seed") seed = static_cast<std::uint64_t>(v);
      if (a == "--deals") deals = static_cast<int>(v);
      if (a == "--limit") limit = static_cast<int>(v);
      continue;
    }
    std::fprintf(stderr, "usage: vantrel_frame_tolerance [--seed N] [--deals N] [--limit N]\n");
    return 2;
  }
  if (deals < 1 || limit < 1) {
    std::fprintf(stderr, "vantrel_frame_tolerance: --deals and --limit must be 1 or more\n");
    return 2;
  }
  const vantrel::ProgramPictures pictures = vantrel::LoadProgramPictures();
  const vantrel::TemplateBank bank = vantrel::BuildTemplateBank(pictures.imgTemplet);
  const vantrel::sim::TablePainter painter(vantrel::LoadTablePictures());
  const vantrel::FrameOffsetSetup setup{pictures, bank, painter, seed, deals, limit};
  const auto results = vantrel::MeasureFrameTolerance(
      setup, [](int offset) { std::fprintf(stderr, "offset %d\n", offset); });
  std::printf(
      "%d deals from seed %llu; each cell the largest offset (rows or columns) at which "
      "every frame was read right, \"+\" where the search stopped at %d\n\n",
      deals, static_cast<unsigned long long>(seed), limit);
  std::printf("| part | table higher | table lower | further left | further right |\n");
  std::printf("|---|---|---|---|---|\n");
  for (const vantrel::PartTolerance& r : results) {
    std::printf("| %s | %s | %s | %s | %s |\n", r.part.c_str(), Cell(r.up).c_str(),
                Cell(r.down).c_str(), Cell(r.left).c_str(), Cell(r.right).c_str());
  }
  std::printf("\nwhat went wrong one step beyond:\n");
  for (const vantrel::PartTolerance& r : results) {
    const struct {
      const char* way;
      const vantrel::Tolerance& t;
    } ways[] = {{"higher", r.up}, {"lower", r.down}, {"left", r.left}, {"right", r.right}};
    for (const auto& w : ways) {
      if (!w.t.reached_limit) {
        std::printf("  %s, %s by %d: %s\n", r.part.c_str(), w.way, w.t.tolerated + 1,
                    w.t.fault.c_str());
      }
    }
  }
  return 0;
}
