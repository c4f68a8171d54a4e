// Printing the rest bench's figures, each labelled with where it comes from, and the verdicts.
#include "bench/windows/rest_report.h"

#include <cmath>
#include <cstdio>

namespace vantrel::bench {
namespace {

// The /proc figures are counted in KiB, so a single division by 1024 gives MiB: 8704 KiB prints as
// 8.50 MiB.
double MiB(std::uint64_t kib) {
  return static_cast<double>(kib) / 1024.0;
}
// GetProcessMemoryInfo counts in bytes, so this divides by 1024 twice: 8,912,896 bytes prints as
// 8.50 MiB.
double BytesMiB(std::uint64_t bytes) {
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// Turns CPU seconds over a window's wall seconds into a share of one core: 0.3 s over 30 s gives
// 1.0 %. A missing count, or a window of no length, gives no figure instead of a division by zero.
std::optional<double> Percent(const std::optional<double>& cpu, double seconds) {
  if (!cpu || seconds <= 0) return std::nullopt;
  return 100.0 * *cpu / seconds;
}

// A missing figure prints as "n/a", padded to the width of the default six-wide field so the
// columns stay aligned. The 32-character buffer bounds snprintf, which cuts the text short instead
// of overrunning it.
std::string Figure(const std::optional<double>& value, const char* format = "%6.2f %%") {
  if (!value) return "   n/a";
  char text[32];
  std::snprintf(text, sizeof text, format, *value);
  return text;
}

const char* Met(bool met) {
  return met ? "met" : "NOT met";
}

// A server's CPU with Vantrel.exe, without it (the windows before and after together), and the
// difference taken as its share.
std::optional<double> PrintServer(const char* name, const RestReport& r,
                                  std::optional<double> CpuWindow::*field) {
  const std::optional<double> with = Percent(r.with.*field, r.with.seconds);
  const std::optional<double> before = Percent(r.before.*field, r.before.seconds);
  const std::optional<double> after = Percent(r.after.*field, r.after.seconds);
  std::optional<double> share;
  // The difference needs all three windows. The baseline pools the windows before and after by
  // adding their CPU seconds and their wall seconds, not by averaging their percentages. For
  // example, 0.6 s and 0.9 s over two 30 s windows give 2.5 %, and 4 % with Vantrel.exe then
  // leaves a share of 1.5.
  if (with && before && after) {
    const double without =
        100.0 * (*(r.before.*field) + *(r.after.*field)) / (r.before.seconds + r.after.seconds);
    share = *with - without;
  }
  std::printf("  %-56s %s  (alone before: %s, after: %s; difference: %s)\n", name,
              Figure(with).c_str(), Figure(before).c_str(), Figure(after).c_str(),
              Figure(share).c_str());
  // The share is negative when the server was busier without Vantrel.exe. PrintCpu clamps it
  // before adding it.
  return share;
}

void PrintMachine(const char* what, const CpuWindow& w) {
  // machine_total adds up the seconds of every core, so dividing it by wall seconds gives the
  // number of cores: 240 s over a 30 s window reads 8.0 cores. An empty window prints 0 instead of
  // dividing.
  const double cores = w.seconds > 0 ? w.machine_total / w.seconds : 0;
  const double busy = w.machine_total > 0 ? 100.0 * w.machine_busy / w.machine_total : 0;
  std::printf(
      "  %-28s %6.2f s, the game painted %lld times; machine: %.1f cores, %5.1f %% busy "
      "(anyone's work), load %s -> %s\n",
      what, w.seconds, w.table_paints, cores, busy, w.load_before.c_str(), w.load_after.c_str());
}

void PrintCpu(const RestReport& r) {
  const CpuWindow& w = r.with;
  const std::optional<double> own = Percent(w.program_linux, w.seconds);
  const std::optional<double> windows = Percent(w.program_windows, w.seconds);
  std::printf(
      "\nCPU of Vantrel.exe at rest, share of one core over %.2f s         goal: under "
      "%.0f %%\n",
      w.seconds, kCpuGoalPercent);
  std::printf("  %-56s %s  (%s s)   <- judged\n",
              "Vantrel.exe, kernel's count (/proc/PID/stat utime+stime)", Figure(own).c_str(),
              Figure(w.program_linux, "%.3f").c_str());
  std::printf("  %-56s %s  (%s s)\n", "GetProcessTimes on Vantrel.exe's handle (see below)",
              Figure(windows).c_str(), Figure(w.program_windows, "%.3f").c_str());
  const std::optional<double> wineserver =
      PrintServer("wineserver of this prefix", r, &CpuWindow::wineserver);
  const std::optional<double> xserver = PrintServer("X server", r, &CpuWindow::xserver);
  // The total starts from the kernel's count and stays empty if that count is missing. Each
  // server's difference is added only when it exists, and never below zero, so a server that was
  // quieter with Vantrel.exe cannot lower the total.
  std::optional<double> total = own;
  if (total && wineserver) *total += std::max(0.0, *wineserver);
  if (total && xserver) *total += std::max(0.0, *xserver);
  std::printf("  %-56s %s\n", "Vantrel.exe with the servers' differences (if above 0)",
              Figure(total).c_str());

  // The verdict needs all three counts since start. The tests run in order: first agreement with
  // the program's kernel count, then with this bench's own times. For example, 1.23 s against 1.24
  // s lies within 0.02 and agrees.
  if (w.program_linux_total && w.program_windows_total && w.bench_windows_total) {
    // The kernel counts in 10 ms ticks: within two of them, two counts are the same.
    const auto same = [](double a, double b) { return std::fabs(a - b) <= 0.02; };
    const double other = *w.program_windows_total;
    const char* verdict = same(other, *w.program_linux_total)   ? "agrees with the kernel's count"
                          : same(other, *w.bench_windows_total) ? "gives the caller's own times"
                                                                : "agrees with nothing";
    std::printf(
        "  GetProcessTimes on another process %s under this Wine: %.2f s since\n  start, "
        "against the kernel's %.2f s for that process and %.2f s for this bench's own.\n",
        verdict, other, *w.program_linux_total, *w.bench_windows_total);
  }
  std::printf(
      "  Judged on the kernel's count: it is the CPU the program's own threads ran, Wine's "
      "code in them\n  included, measured exactly; the servers' differences compare windows "
      "at different times\n  on a shared machine, so they are shown beside, not judged.\n");
  if (own)
    std::printf("  goal, Vantrel.exe's own CPU under 1 %%: %s\n", Met(*own < kCpuGoalPercent));
  // This verdict appears only when at least one server's difference exists to be added.
  if (total && (wineserver || xserver)) {
    std::printf("  the same with the servers' differences added: %s\n",
                Met(*total < kCpuGoalPercent));
  }
}

void PrintPeaks(const char* what, const MemoryPeaks& p, const char* mark) {
  // The judged figure is private_kib, the peak of clean plus dirty within one sample. It can be
  // smaller than the clean peak plus the dirty peak shown beside it, because those two peaks may
  // come from different samples.
  std::printf("  %-56s %6.2f MiB  (clean %.2f, dirty %.2f)%s\n", what, MiB(p.private_kib),
              MiB(p.linux_peak.private_clean_kib), MiB(p.linux_peak.private_dirty_kib), mark);
}

void PrintMemory(const RestReport& r) {
  const MemoryPeaks& v = r.vantrel;
  std::printf(
      "\nMemory of Vantrel.exe, peaks over its life (%d samples: every 50 ms until it "
      "is attached and\nquiet, then every second)                                    "
      "goal: under %.1f MiB\n",
      v.samples, kMemoryGoalMiB);
  PrintPeaks("private resident (smaps_rollup Private_Clean+Dirty)", v, "   <- judged");
  std::printf("  %-56s %6.2f MiB\n", "anonymous resident (status RssAnon)",
              MiB(v.linux_peak.rss_anon_kib));
  std::printf("  %-56s %6.2f MiB\n", "resident set, shared pages too (status VmHWM)",
              MiB(v.linux_peak.vm_hwm_kib));
  std::printf("  %-56s %6.2f MiB\n", "GetProcessMemoryInfo PeakPagefileUsage",
              BytesMiB(v.peak_pagefile_bytes));
  std::printf("  %-56s %6.2f MiB\n", "GetProcessMemoryInfo PagefileUsage",
              BytesMiB(v.pagefile_bytes));
  std::printf("  %-56s %6.2f MiB\n", "GetProcessMemoryInfo PeakWorkingSetSize",
              BytesMiB(v.peak_working_set_bytes));
  std::printf("  %-56s %6.2f MiB\n", "GetProcessMemoryInfo PrivateUsage",
              BytesMiB(v.private_usage_bytes));
  PrintPeaks("a Wine GUI program doing nothing: private resident", r.floor, "");
  std::printf("  %-56s %6.2f MiB / %.2f MiB\n", "  the same program: RssAnon / VmHWM",
              MiB(r.floor.linux_peak.rss_anon_kib), MiB(r.floor.linux_peak.vm_hwm_kib));
  // This subtracts one peak from another and goes negative if the floor program peaked higher.
  std::printf("  %-56s %6.2f MiB\n", "Vantrel.exe's private resident above that floor",
              MiB(v.private_kib) - MiB(r.floor.private_kib));
  // The pagefile figure, taken in KiB, follows RssAnon when the two lie within 64 KiB of each
  // other in either direction. For example, 5000 against 5050 follows and 5000 against 5100 does
  // not. Both tests add instead of subtracting, so the unsigned values never wrap.
  const bool pagefile_is_anon = v.peak_pagefile_bytes / 1024 + 64 >= v.linux_peak.rss_anon_kib &&
                                v.linux_peak.rss_anon_kib + 64 >= v.peak_pagefile_bytes / 1024;
  std::printf(
      "  PeakPagefileUsage %s RssAnon here; under this Wine it is no peak (it falls again "
      "when\n  memory is freed), and PrivateUsage is left at 0.\n",
      pagefile_is_anon ? "follows" : "does not follow");
  std::printf(
      "  Judged on the private resident pages: they are held by this process alone, what "
      "it costs\n  the machine, the nearest to Windows' private working set; VmHWM counts "
      "the libraries every\n  Wine program shares. The private figure includes Wine's "
      "own share of each process (the\n  floor above), so it is an upper bound of what "
      "Windows would show.\n");
  std::printf("  goal, peak private resident under %.1f MiB: %s\n", kMemoryGoalMiB,
              Met(MiB(v.private_kib) < kMemoryGoalMiB));
}

}  // namespace

// Prints the three windows' machine lines first, then the two checks, then the CPU and memory
// sections.
void PrintRestReport(const RestReport& r) {
  std::printf(
      "== Vantrel.exe at rest under Wine, attached to vantrel-table.exe --step --seed %lld "
      "--deals 1\n",
      r.seed);
  PrintMachine("the game alone:", r.before);
  PrintMachine("with Vantrel.exe attached:", r.with);
  PrintMachine("the game alone again:", r.after);
  // Only the window with Vantrel.exe is checked for paints, because the game alone was already
  // waited on until it was quiet.
  std::printf(
      "  at rest (the game did not paint in the window): %s; still attached at the "
      "end: %s\n",
      r.with.table_paints == 0 ? "yes" : "NO", r.still_attached ? "yes" : "NO");
  PrintCpu(r);
  PrintMemory(r);
}

}  // namespace vantrel::bench
