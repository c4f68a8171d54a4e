// The calling process's own memory as Windows counts it, for vantrel-cli.exe's report of its
// memory (natively the tool reads /proc). Declared without windows.h, so the tool's own files
// need none.
#pragma once

#include <cstdint>

namespace vantrel {

// The working set of the calling process in bytes: its pages in memory, the counterpart of the
// resident set on Linux. 0 when Windows does not say.
std::uint64_t ProcessWorkingSetBytes();

}  // namespace vantrel
