// What the rest bench measured, and how it is printed: the CPU of Vantrel.exe and of the servers
// that work for it over three windows of equal length (the stand-in game alone, then with
// Vantrel.exe attached, then alone again, so that a drift of the background shows), the memory
// peaks of Vantrel.exe and of the least Wine GUI program, and whether the two goals are met.
#pragma once

#include <optional>
#include <string>

#include "bench/windows/watched_program.h"

namespace vantrel::bench {

inline constexpr double kCpuGoalPercent = 1.0;
inline constexpr double kMemoryGoalMiB = 8.5;

// CPU seconds used in one measuring window.
struct CpuWindow {
  double seconds = 0;
  std::optional<double> program_linux;          // the sampled program, /proc/PID/stat
  std::optional<double> program_windows;        // the same, GetProcessTimes
  std::optional<double> program_linux_total;    // both counts since the program started, read
  std::optional<double> program_windows_total;  // at the end of the window
  std::optional<double> bench_windows_total;    // this bench's own, GetProcessTimes, then
  std::optional<double> wineserver;
  std::optional<double> xserver;
  double machine_busy = 0;   // all cores, anyone's work
  double machine_total = 0;  // all cores, busy or idle
  long long table_paints = 0;
  std::string load_before;
  std::string load_after;
};

struct RestReport {
  long long seed = 0;
  MemoryPeaks floor;    // vantrel_wine_floor.exe
  CpuWindow before;     // the stand-in game alone, before Vantrel.exe starts
  CpuWindow with;       // Vantrel.exe attached, at rest
  CpuWindow after;      // the stand-in game alone again, after Vantrel.exe has ended
  MemoryPeaks vantrel;  // Vantrel.exe from its start to the end of its window
  bool still_attached = false;
};

void PrintRestReport(const RestReport& report);

}  // namespace vantrel::bench
