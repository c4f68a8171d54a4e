// Starting a program and sampling it through Windows' interfaces and through /proc.
#include "bench/windows/watched_program.h"

#include <algorithm>

namespace vantrel::bench {
namespace {

constexpr DWORD kFindTimeoutMs = 10000;

// FILETIME counts 100 ns units, ten million to the second: 25,000,000 is 2.5 s.
double Seconds(const FILETIME& t) {
  ULARGE_INTEGER v;
  v.LowPart = t.dwLowDateTime;
  v.HighPart = t.dwHighDateTime;
  return static_cast<double>(v.QuadPart) / 1e7;
}

}  // namespace

// Adds kernel and user time and ignores the creation and exit times. If the call fails, the result
// is empty.
std::optional<double> WindowsCpuSeconds(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return std::nullopt;
  return Seconds(kernel) + Seconds(user);
}

bool WatchedProgram::Start(const std::wstring& exe, const std::wstring& arguments,
                           std::string& error) {
  if (!child_.Start(exe, arguments)) {
    error = "the program could not be started";
    return false;
  }
  // Opens a separate handle with the query and read rights that GetProcessTimes and
  // GetProcessMemoryInfo need.
  process_ = std::make_unique<wine_test::OwnedKernelHandle>(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, child_.Id()));
  if (!*process_) {
    error = "the started program could not be opened";
    return false;
  }
  std::optional<int> pid;
  // The Unix process is found by the program's path, polled for up to ten seconds. The found pid
  // decides success, not WaitUntil's result.
  wine_test::WaitUntil([&] { return (pid = FindUnixProcess(exe)).has_value(); }, kFindTimeoutMs);
  if (!pid) {
    error = "no Unix process runs the started program";
    return false;
  }
  unix_pid_ = *pid;
  return true;
}

// Each of the four readings can fail on its own and leaves only its field empty. Sample needs a
// successful Start, because it dereferences process_.
ProgramSample WatchedProgram::Sample() const {
  ProgramSample s;
  s.linux_cpu_seconds = ProcessCpuSeconds(unix_pid_);
  s.linux_memory = ProcessMemory(unix_pid_);
  s.windows_cpu_seconds = WindowsCpuSeconds(process_->Get());
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (GetProcessMemoryInfo(process_->Get(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                           sizeof counters)) {
    s.windows_memory = counters;
  }
  return s;
}

// A sample without /proc memory is not counted in samples. The Windows counters are folded in
// separately, whenever they are present.
void MemoryPeaks::Add(const ProgramSample& sample) {
  if (sample.linux_memory) {
    const LinuxMemory& m = *sample.linux_memory;
    ++samples;
    linux_peak.private_clean_kib = std::max(linux_peak.private_clean_kib, m.private_clean_kib);
    linux_peak.private_dirty_kib = std::max(linux_peak.private_dirty_kib, m.private_dirty_kib);
    linux_peak.rss_anon_kib = std::max(linux_peak.rss_anon_kib, m.rss_anon_kib);
    linux_peak.vm_hwm_kib = std::max(linux_peak.vm_hwm_kib, m.vm_hwm_kib);
    private_kib = std::max(private_kib, m.PrivateKib());
  }
  if (sample.windows_memory) {
    const PROCESS_MEMORY_COUNTERS_EX& c = *sample.windows_memory;
    peak_pagefile_bytes = std::max<std::uint64_t>(peak_pagefile_bytes, c.PeakPagefileUsage);
    pagefile_bytes = std::max<std::uint64_t>(pagefile_bytes, c.PagefileUsage);
    private_usage_bytes = std::max<std::uint64_t>(private_usage_bytes, c.PrivateUsage);
    peak_working_set_bytes = std::max<std::uint64_t>(peak_working_set_bytes, c.PeakWorkingSetSize);
  }
}

}  // namespace vantrel::bench
