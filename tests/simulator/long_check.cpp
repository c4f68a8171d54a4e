// The long check: plays many seeded deals through the deal check with its read-back on: every
// painted table is read back through the row reader and the hand-size gauge (it must read exactly
// what was painted), then the frame runs one tracker step, the logo stamped as the overlay stamps
// it, and the tracker's state is compared with the ground truth. Built by both trees, so that the
// Windows tree runs it under Wine; natively `vantrel check --read-back` walks the same deals.
//
//   vantrel_simulator_long_check [--deals N] [--seed S]   (defaults: 1000 deals, seed 1)
//
// Prints each fault (the first few frames in full) and closes with "N passed, N failed" over
// frames; exits 0 only when every frame passed, 2 on a usage error.
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <string>

#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "tools/sim_replay/deal_check.h"
#include "tools/sim_replay/read_back.h"

namespace vantrel::sim {
namespace {

bool ParseCount(const char* text, std::uint64_t limit, std::uint64_t& out) {
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (!*text || *end || text[0] == '-' || v > limit) return false;
  out = v;
  return true;
}

int Main(int argc, char** argv) {
  std::uint64_t deals = 1000, seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    std::uint64_t* target = arg == "--deals" ? &deals : arg == "--seed" ? &seed : nullptr;
    const std::uint64_t limit = target == &deals ? std::numeric_limits<int>::max()
                                                 : std::numeric_limits<std::uint64_t>::max();
    if (!target || i + 1 >= argc || !ParseCount(argv[++i], limit, *target)) {
      std::cerr << "usage: vantrel_simulator_long_check [--deals N] [--seed S]\n";
      return 2;
    }
  }

  const ProgramPictures pictures = LoadProgramPictures();
  const TablePainter painter(LoadTablePictures());
  const DealCheckSetup setup{pictures, ProgramBank(), painter, &ProgramBank()};
  DealCheckReports reports;
  long shown = 0;
  reports.fault = [&shown](const FrameFault& f) {
    if (++shown > 20) return;
    for (const std::string& fault : f.faults)
      std::cerr << "deal " << f.deal << ", frame " << f.frame_in_deal << ": " << fault << '\n';
  };
  const DealCheckTotals totals = RunDealCheck(setup, seed, static_cast<int>(deals), reports);
  std::cout << "long check over " << deals << " deals from seed " << seed << ": "
            << totals.frames - totals.failed << " passed, " << totals.failed << " failed\n";
  return totals.failed == 0 ? 0 : 1;
}

}  // namespace
}  // namespace vantrel::sim

int main(int argc, char** argv) {
  return vantrel::sim::Main(argc, argv);
}
