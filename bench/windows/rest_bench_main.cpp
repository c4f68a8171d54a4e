// vantrel_rest_bench.exe: Vantrel.exe at rest under Wine. It starts the stand-in game
// (vantrel-table.exe, stepped, so nothing moves), lets Vantrel.exe attach to it and then measures,
// over a window of quiet seconds, the CPU time Vantrel.exe uses as a share of one core, and over
// its whole life its peak memory, from both sides of Wine: what Windows' interfaces report and
// what the kernel accounts for the Unix process. The wineserver and the X server do work on the
// program's behalf (timers, window look-ups, pixel reads), so their CPU is also measured over
// windows of the same length before Vantrel.exe starts and after it has ended, and the
// difference is printed beside.
//
// The Unix processes of the wineserver and the X server are given by the caller
// (scripts/bench-windows.sh), which started them; without them those lines are left out.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/windows/bench_options.h"
#include "bench/windows/linux_proc.h"
#include "bench/windows/rest_report.h"
#include "bench/windows/watched_program.h"
#include "tests/windows/wine_harness.h"
#include "tools/vantrel-table/table_messages.h"

namespace vantrel::bench {
namespace {

constexpr DWORD kTimeoutMs = 20000;
// Memory is sampled this often while the program starts and attaches, when it grows ...
constexpr DWORD kStartSampleMs = 50;
// ... and this often once it is at rest, seldom enough not to disturb what is measured.
constexpr DWORD kRestSampleMs = 1000;
// The floor program's figures are read once it has settled.
constexpr DWORD kFloorSettleMs = 3000;
// After attachment, the window must have stopped painting for this long before the window opens.
constexpr DWORD kQuietMs = 2000;

double Now() {
  LARGE_INTEGER t, f;
  QueryPerformanceCounter(&t);
  QueryPerformanceFrequency(&f);
  return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// Everything read at the start and at the end of a measuring window.
struct Snapshot {
  double wall = 0;
  std::optional<MachineCpu> machine;
  std::optional<double> wineserver;
  std::optional<double> xserver;
  ProgramSample program;
};

Snapshot Take(const WatchedProgram& program, int wineserver_pid, int xserver_pid) {
  Snapshot s;
  s.wall = Now();
  s.machine = ReadMachineCpu();
  if (wineserver_pid > 0) s.wineserver = ProcessCpuSeconds(wineserver_pid);
  if (xserver_pid > 0) s.xserver = ProcessCpuSeconds(xserver_pid);
  s.program = program.Sample();
  return s;
}

std::optional<double> Delta(const std::optional<double>& a, const std::optional<double>& b) {
  if (!a || !b) return std::nullopt;
  return *b - *a;
}

// A window of `seconds`, in which `sampled` is sampled once a second (its memory peaks go to
// `peaks`), so that the window without Vantrel.exe reads /proc as often as the one with it.
CpuWindow MeasureWindow(long long seconds, const WatchedProgram& sampled, MemoryPeaks& peaks,
                        HWND table, int wineserver_pid, int xserver_pid) {
  const LRESULT paints_before = wine_test::AskWindow(table, table::kPaintCountMessage);
  CpuWindow w;
  w.load_before = LoadAverage();
  const Snapshot a = Take(sampled, wineserver_pid, xserver_pid);
  const DWORD end = GetTickCount() + static_cast<DWORD>(seconds * 1000);
  while (static_cast<LONG>(end - GetTickCount()) > 0) {
    Sleep(std::min<DWORD>(kRestSampleMs, end - GetTickCount()));
    peaks.Add(sampled.Sample());
  }
  const Snapshot b = Take(sampled, wineserver_pid, xserver_pid);
  w.load_after = LoadAverage();
  w.seconds = b.wall - a.wall;
  w.program_linux = Delta(a.program.linux_cpu_seconds, b.program.linux_cpu_seconds);
  w.program_windows = Delta(a.program.windows_cpu_seconds, b.program.windows_cpu_seconds);
  w.program_linux_total = b.program.linux_cpu_seconds;
  w.program_windows_total = b.program.windows_cpu_seconds;
  w.bench_windows_total = WindowsCpuSeconds(GetCurrentProcess());
  w.wineserver = Delta(a.wineserver, b.wineserver);
  w.xserver = Delta(a.xserver, b.xserver);
  if (a.machine && b.machine) {
    w.machine_busy = b.machine->busy_seconds - a.machine->busy_seconds;
    w.machine_total = b.machine->total_seconds - a.machine->total_seconds;
  }
  w.table_paints = wine_test::AskWindow(table, table::kPaintCountMessage) - paints_before;
  return w;
}

// Samples `program` every kStartSampleMs until `done` holds; false after `timeout_ms`.
bool SampleUntil(const WatchedProgram& program, MemoryPeaks& peaks,
                 const std::function<bool()>& done, DWORD timeout_ms = kTimeoutMs) {
  return wine_test::WaitUntil(
      [&] {
        peaks.Add(program.Sample());
        if (done()) return true;
        Sleep(kStartSampleMs);
        return false;
      },
      timeout_ms);
}

// Samples `program` until the table has not painted for kQuietMs.
bool SampleUntilQuiet(const WatchedProgram& program, MemoryPeaks& peaks, HWND table) {
  LRESULT paints = -1;
  DWORD since = GetTickCount();
  return SampleUntil(program, peaks, [&] {
    const LRESULT now = wine_test::AskWindow(table, table::kPaintCountMessage);
    if (now != paints) {
      paints = now;
      since = GetTickCount();
    }
    return GetTickCount() - since >= kQuietMs;
  });
}

void Progress(const std::string& what) {
  std::fprintf(stderr, "rest bench: %s\n", what.c_str());
  std::fflush(stderr);
}

int Fail(const std::string& what) {
  std::fprintf(stderr, "vantrel_rest_bench: %s\n", what.c_str());
  return 1;
}

int Run(const NumberOptions& options) {
  const long long seconds = options.at("seconds").value;
  const int wineserver_pid = static_cast<int>(options.at("wineserver-pid").value);
  const int xserver_pid = static_cast<int>(options.at("xserver-pid").value);
  RestReport report;
  report.seed = options.at("seed").value;
  std::string error;

  Progress("the floor of a Wine GUI program ...");
  {
    WatchedProgram floor;
    if (!floor.Start(wine_test::WindowsPath(VANTREL_WINE_FLOOR_EXE), L"", error)) {
      return Fail("vantrel_wine_floor.exe: " + error);
    }
    SampleUntil(
        floor, report.floor, [] { return false; }, kFloorSettleMs);
  }

  Progress("the stand-in game alone, " + std::to_string(seconds) + " s ...");
  WatchedProgram game;
  const std::wstring game_args =
      L"--step --seed " + std::to_wstring(report.seed) + L" --deals 1 --x 40 --y 40";
  if (!game.Start(wine_test::WindowsPath(VANTREL_TABLE_EXE), game_args, error)) {
    return Fail("vantrel-table.exe: " + error);
  }
  HWND table = nullptr;
  if (!wine_test::WaitUntil(
          [&] {
            const auto found = wine_test::TopLevelWindows(game.Id(), table::kTableWindowClass);
            table = found.empty() ? nullptr : found.front();
            return table != nullptr;
          },
          kTimeoutMs)) {
    return Fail("the stand-in game's window did not appear");
  }
  MemoryPeaks game_peaks;
  SampleUntilQuiet(game, game_peaks, table);
  report.before = MeasureWindow(seconds, game, game_peaks, table, wineserver_pid, xserver_pid);

  Progress("Vantrel.exe attaches, then " + std::to_string(seconds) + " s at rest ...");
  WatchedProgram vantrel;
  if (!vantrel.Start(wine_test::WindowsPath(VANTREL_EXE), L"", error)) {
    return Fail("Vantrel.exe: " + error);
  }
  if (!SampleUntil(vantrel, report.vantrel, [&] {
        const HWND overlay = wine_test::OverlayIn(table);
        return overlay != nullptr && IsWindowVisible(overlay);
      })) {
    return Fail("Vantrel.exe did not attach to the stand-in game");
  }
  SampleUntilQuiet(vantrel, report.vantrel, table);
  report.with = MeasureWindow(seconds, vantrel, report.vantrel, table, wineserver_pid, xserver_pid);
  report.still_attached = vantrel.Running() && wine_test::OverlayIn(table) != nullptr;

  Progress("the stand-in game alone again, " + std::to_string(seconds) + " s ...");
  if (!vantrel.Stop()) return Fail("Vantrel.exe could not be ended");
  SampleUntilQuiet(game, game_peaks, table);
  report.after = MeasureWindow(seconds, game, game_peaks, table, wineserver_pid, xserver_pid);

  PrintRestReport(report);
  return 0;
}

}  // namespace
}  // namespace vantrel::bench

int main(int argc, char** argv) {
  using vantrel::bench::NumberOption;
  vantrel::bench::NumberOptions options{
      {"seconds", NumberOption{30, 1, 600, "length of each measuring window"}},
      {"seed", NumberOption{1, 0, 1LL << 40, "seed of the stand-in game's deal"}},
      {"wineserver-pid", NumberOption{0, 0, 1LL << 31, "Unix process of this prefix's wineserver"}},
      {"xserver-pid", NumberOption{0, 0, 1LL << 31, "Unix process of the X server"}},
  };
  return vantrel::bench::RunWithOptions(argc, argv, "vantrel_rest_bench", options,
                                        vantrel::bench::Run);
}
