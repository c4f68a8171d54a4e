// GetProcessMemoryInfo on the calling process (K32GetProcessMemoryInfo in kernel32 from
// Windows 7 on, so no psapi.dll is imported).
#include "win32/win32_process_memory.h"

#include <windows.h>

#include <psapi.h>

namespace vantrel {

std::uint64_t ProcessWorkingSetBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return 0;
  return counters.WorkingSetSize;
}

}  // namespace vantrel
