// The Linux side of the programs Wine runs, read from inside a Windows program through Wine's Z:
// drive (the Unix root): a process's CPU time (/proc/PID/stat), its memory (/proc/PID/smaps_rollup
// and /proc/PID/status), the machine's CPU time and load (/proc/stat, /proc/loadavg), and the
// Unix process that runs a given Windows program, found by its command line. Every Windows
// process under Wine is one Unix process whose threads are the Windows threads, so these figures
// are what the kernel charged to that program, Wine's own code in it included.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel::bench {

// The whole text of a file that reports no size (as /proc files do); none if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::wstring& path);

// User plus system CPU time of a Unix process and all its threads, living and ended.
std::optional<double> ProcessCpuSeconds(int unix_pid);

struct LinuxMemory {
  std::uint64_t private_clean_kib = 0;  // smaps_rollup: pages mapped by this process alone
  std::uint64_t private_dirty_kib = 0;
  std::uint64_t rss_anon_kib = 0;  // status: anonymous memory resident now
  std::uint64_t vm_hwm_kib = 0;    // status: the peak resident set, shared pages included
  std::uint64_t PrivateKib() const { return private_clean_kib + private_dirty_kib; }
};
std::optional<LinuxMemory> ProcessMemory(int unix_pid);

// CPU time of the whole machine since boot: busy (everything but idle and I/O wait) and total.
struct MachineCpu {
  double busy_seconds = 0;
  double total_seconds = 0;
};
std::optional<MachineCpu> ReadMachineCpu();
// The first three fields of /proc/loadavg, e.g. "1.52 1.31 0.97".
std::string LoadAverage();

// The Unix process of a program started with CreateProcess from `windows_path`: Wine gives it
// that full Windows path (Z:\...) as its first command-line word, so the same program started
// from another build tree is not taken. The latest started if there are several; none if none.
std::optional<int> FindUnixProcess(const std::wstring& windows_path);

}  // namespace vantrel::bench
