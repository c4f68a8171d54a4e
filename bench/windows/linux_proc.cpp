// Reading /proc through Wine's Z: drive.
#include "bench/windows/linux_proc.h"

#include <windows.h>

#include <cwctype>
#include <sstream>
#include <vector>

#include "tests/windows/kernel_handles.h"

namespace vantrel::bench {
namespace {

// The kernel reports CPU times in USER_HZ ticks, which Linux fixes at 100 a second for /proc.
constexpr double kTicksPerSecond = 100.0;

std::wstring ProcPath(int unix_pid, const wchar_t* file) {
  return L"Z:\\proc\\" + std::to_wstring(unix_pid) + L"\\" + file;
}

// The words of /proc/PID/stat after the command name, which is in parentheses and may itself
// hold spaces and parentheses: the fields from the third (state) on.
std::vector<std::string> StatFieldsAfterName(const std::string& stat) {
  std::vector<std::string> fields;
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos) return fields;
  std::istringstream in(stat.substr(close + 1));
  for (std::string word; in >> word;) fields.push_back(word);
  return fields;
}

// The number in kB of a "Name:   1234 kB" line, 0 if there is no such line.
std::uint64_t KibField(const std::string& text, const std::string& name) {
  std::size_t at = 0;
  while ((at = text.find(name + ":", at)) != std::string::npos) {
    if (at == 0 || text[at - 1] == '\n') {
      return std::strtoull(text.c_str() + at + name.size() + 1, nullptr, 10);
    }
    at += name.size();
  }
  return 0;
}

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size,
                      nullptr, nullptr);
  return out;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::towlower(static_cast<unsigned char>(a[i])) !=
        std::towlower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::wstring& path) {
  const wine_test::OwnedKernelHandle file(CreateFileW(
      path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string text;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
    text.append(buffer, got);
  }
  return text;
}

std::optional<double> ProcessCpuSeconds(int unix_pid) {
  const std::optional<std::string> stat = ReadWholeFile(ProcPath(unix_pid, L"stat"));
  if (!stat) return std::nullopt;
  // utime and stime are fields 14 and 15, the 12th and 13th after the name.
  const std::vector<std::string> fields = StatFieldsAfterName(*stat);
  if (fields.size() < 13) return std::nullopt;
  const double ticks = std::stod(fields[11]) + std::stod(fields[12]);
  return ticks / kTicksPerSecond;
}

std::optional<LinuxMemory> ProcessMemory(int unix_pid) {
  const std::optional<std::string> rollup = ReadWholeFile(ProcPath(unix_pid, L"smaps_rollup"));
  const std::optional<std::string> status = ReadWholeFile(ProcPath(unix_pid, L"status"));
  if (!rollup || !status || rollup->empty()) return std::nullopt;
  LinuxMemory m;
  m.private_clean_kib = KibField(*rollup, "Private_Clean");
  m.private_dirty_kib = KibField(*rollup, "Private_Dirty");
  m.rss_anon_kib = KibField(*status, "RssAnon");
  m.vm_hwm_kib = KibField(*status, "VmHWM");
  return m;
}

std::optional<MachineCpu> ReadMachineCpu() {
  const std::optional<std::string> stat = ReadWholeFile(L"Z:\\proc\\stat");
  if (!stat || stat->rfind("cpu ", 0) != 0) return std::nullopt;
  // cpu  user nice system idle iowait irq softirq steal (guest time is inside user already)
  std::istringstream in(stat->substr(4, stat->find('\n') - 4));
  std::vector<double> ticks;
  for (double t; ticks.size() < 8 && in >> t;) ticks.push_back(t);
  if (ticks.size() < 8) return std::nullopt;
  MachineCpu cpu;
  for (double t : ticks) cpu.total_seconds += t / kTicksPerSecond;
  cpu.busy_seconds = cpu.total_seconds - (ticks[3] + ticks[4]) / kTicksPerSecond;
  return cpu;
}

std::string LoadAverage() {
  const std::optional<std::string> text = ReadWholeFile(L"Z:\\proc\\loadavg");
  if (!text) return "unknown";
  std::istringstream in(*text);
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

std::optional<int> FindUnixProcess(const std::wstring& windows_path) {
  const std::string wanted = Utf8(windows_path);
  WIN32_FIND_DATAW entry{};
  const wine_test::OwnedFind find(FindFirstFileW(L"Z:\\proc\\*", &entry));
  if (!find) return std::nullopt;
  std::optional<int> best;
  double best_start = -1;
  do {
    wchar_t* end = nullptr;
    const long pid = std::wcstol(entry.cFileName, &end, 10);
    if (pid <= 0 || *end != L'\0') continue;
    const std::optional<std::string> cmdline = ReadWholeFile(ProcPath(pid, L"cmdline"));
    if (!cmdline) continue;
    const std::string first = cmdline->substr(0, cmdline->find('\0'));
    if (!SameIgnoringCase(first, wanted)) continue;
    // The start time, field 22 (the 20th after the name), picks the latest of several.
    const std::optional<std::string> stat = ReadWholeFile(ProcPath(pid, L"stat"));
    const std::vector<std::string> fields = StatFieldsAfterName(stat.value_or(""));
    const double start = fields.size() > 19 ? std::stod(fields[19]) : 0;
    if (start > best_start) {
      best = static_cast<int>(pid);
      best_start = start;
    }
  } while (FindNextFileW(find.Get(), &entry));
  return best;
}

}  // namespace vantrel::bench
