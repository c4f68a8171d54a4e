// A program the bench starts and watches from both sides of Wine: its Windows process (through
// GetProcessTimes and GetProcessMemoryInfo, as a Windows tool would see it) and the Unix process
// that Wine runs it in (through /proc, as the kernel accounts for it). Killed when it goes.
#pragma once

#include <windows.h>

#include <psapi.h>

#include <memory>
#include <optional>
#include <string>

#include "bench/windows/linux_proc.h"
#include "tests/windows/kernel_handles.h"
#include "tests/windows/wine_harness.h"

namespace vantrel::bench {

// User plus kernel time of a process as GetProcessTimes gives it.
std::optional<double> WindowsCpuSeconds(HANDLE process);

struct ProgramSample {
  std::optional<double> linux_cpu_seconds;
  std::optional<double> windows_cpu_seconds;
  std::optional<LinuxMemory> linux_memory;
  std::optional<PROCESS_MEMORY_COUNTERS_EX> windows_memory;
};

class WatchedProgram {
 public:
  // Starts `exe` (a Windows path) and finds its Unix process; false with `error` set if either
  // fails within a few seconds.
  bool Start(const std::wstring& exe, const std::wstring& arguments, std::string& error);

  ProgramSample Sample() const;
  // Ends the program; true once it has gone.
  bool Stop() { return child_.Kill() && !child_.Running(); }
  DWORD Id() const { return child_.Id(); }
  int UnixPid() const { return unix_pid_; }
  bool Running() const { return child_.Running(); }

 private:
  wine_test::ChildProcess child_;
  std::unique_ptr<wine_test::OwnedKernelHandle> process_;
  int unix_pid_ = 0;
};

// The largest of each memory figure over many samples.
struct MemoryPeaks {
  int samples = 0;
  LinuxMemory linux_peak;  // each field its own peak; private_kib is the peak of the sum
  std::uint64_t private_kib = 0;
  std::uint64_t peak_pagefile_bytes = 0;
  std::uint64_t pagefile_bytes = 0;
  std::uint64_t private_usage_bytes = 0;
  std::uint64_t peak_working_set_bytes = 0;

  void Add(const ProgramSample& sample);
};

}  // namespace vantrel::bench
