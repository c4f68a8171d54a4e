// A broken rule ends the run the way a crash does, so libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_targets.h"

namespace vantrel::fuzz {

void FuzzCheck(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  std::abort();
}

}  // namespace vantrel::fuzz
