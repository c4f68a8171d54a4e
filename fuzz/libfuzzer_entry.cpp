// libFuzzer's entry for one target: the build names the target's function in
// VANTREL_FUZZ_FUNCTION (fuzz/CMakeLists.txt).
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vantrel::fuzz::VANTREL_FUZZ_FUNCTION(vantrel::fuzz::Input(data, size));
  return 0;
}
