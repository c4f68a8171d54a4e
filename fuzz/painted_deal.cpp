// One fixed seed, so that a kept input means the same frames on every run.
#include "fuzz/painted_deal.h"

namespace vantrel::fuzz {

std::vector<sim::Frame> PaintedDeal() {
  constexpr std::uint64_t kSeed = 3;
  return sim::PlayDeals(kSeed, 1);
}

}  // namespace vantrel::fuzz
