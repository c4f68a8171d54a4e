// vantrel-table.exe: the stand-in game. Exits 0 when its window is closed, 2 on a usage error
// (the fault on stderr), a frame the table cannot be painted for among them, 1 when the window
// cannot be made.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "release/version.h"
#include "tools/vantrel-table/table_options.h"
#include "tools/vantrel-table/table_window.h"

namespace {

// The text as UTF-8, whatever the C library's locale: its wide printing would stop at the first
// character the locale cannot show.
void WriteUtf8(FILE* out, const wchar_t* text) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return;
  std::string bytes(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes.data(), n, nullptr, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size() - 1, out);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::wstring> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  LocalFree(argv);

  std::wstring error;
  const auto options = vantrel::table::ParseTableOptions(args, error);
  if (!options) {
    std::fwprintf(stderr, L"vantrel-table: %ls\n%ls", error.c_str(), vantrel::table::kTableUsage);
    return 2;
  }
  if (options->help) {
    WriteUtf8(stdout, vantrel::table::kTableHelp);
    return 0;
  }
  if (options->version) {
    std::fwprintf(stdout, L"%ls", L"vantrel-table " VANTREL_VERSION L"\n");
    return 0;
  }
  std::string refusal;
  const int status = vantrel::table::RunTableWindow(*options, refusal);
  if (!refusal.empty()) {
    // ASCII, and written as the usage errors are: one stream, wide throughout.
    const std::wstring text(refusal.begin(), refusal.end());
    std::fwprintf(stderr, L"vantrel-table: %ls\n%ls", text.c_str(), vantrel::table::kTableUsage);
  }
  return status;
}
