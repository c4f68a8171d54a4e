// What vantrel-cli.exe asks of Windows besides files. Its console: what the tool's streams write
// to a console goes to it as UTF-16, whole characters only, and what goes to a file or a pipe
// stays the UTF-8 it is, checked through the seam with stand-in consoles; and on a real console
// on code page 437, the tool's line naming a file with a Chinese name reads as it was written.
// Its memory: the working set it reports follows what the process holds.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/windows/test_folders.h"
#include "tests/windows/wine_harness.h"
#include "win32/win32_console.h"
#include "win32/win32_process_memory.h"

namespace vantrel::wine_test {
namespace {

// Standard output and error as a test says they are: consoles that keep what they were given,
// or not consoles at all.
class FakeConsole final : public ConsoleCalls {
 public:
  FakeConsole(bool out_is_console, bool err_is_console)
      : out_is_console_(out_is_console), err_is_console_(err_is_console) {}
  bool IsConsole(StandardStream stream) const override {
    return stream == StandardStream::kOutput ? out_is_console_ : err_is_console_;
  }
  bool Write(StandardStream stream, std::wstring_view text) const override {
    (stream == StandardStream::kOutput ? out : err).emplace_back(text);
    return true;
  }
  mutable std::vector<std::wstring> out, err;  // every write, in order

 private:
  bool out_is_console_, err_is_console_;
};

std::wstring Joined(const std::vector<std::wstring>& parts) {
  std::wstring text;
  for (const std::wstring& part : parts) text += part;
  return text;
}

TEST(ToolConsole, WhatGoesToAConsoleGoesAsUtf16AndWhatGoesElsewhereAsTheUtf8ItIs) {
  for (const bool out_is_console : {true, false}) {
    SCOPED_TRACE(out_is_console ? "output on a console" : "output to a file or a pipe");
    const FakeConsole console(out_is_console, true);
    std::ostringstream out, err;
    std::streambuf* const own = out.rdbuf();
    {
      const Utf16Console utf16(console, out, err);
      out << "\u9ED1\u6843A: " << 3 << '\n';  // "黑桃A: 3"
      err << "\u724C\u684C.png: no such file\n" << std::flush;
    }
    EXPECT_EQ(out.rdbuf(), own) << "the stream did not get its buffer back";
    EXPECT_EQ(Joined(console.out), out_is_console ? L"\u9ED1\u6843A: 3\n" : L"");
    EXPECT_EQ(out.str(), out_is_console ? "" : "\u9ED1\u6843A: 3\n");
    EXPECT_EQ(Joined(console.err), L"\u724C\u684C.png: no such file\n");
    EXPECT_EQ(err.str(), "");
  }
}

TEST(ToolConsole, ACharacterWrittenInPartsReachesTheConsoleWhole) {
  const FakeConsole console(true, true);
  std::ostringstream out, err;
  const Utf16Console utf16(console, out, err);
  const std::string text = "\u724C\U0001F0A1!";  // "牌", a playing card (4 bytes in UTF-8), "!"
  for (const char byte : text) out << byte;
  EXPECT_EQ(Joined(console.out), L"\u724C\U0001F0A1!");
  EXPECT_EQ(console.out.size(), 3u) << "a character was written before it was whole";
}

// The text on the calling process's console, every line of its buffer.
std::wstring ConsoleText() {
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (!GetConsoleScreenBufferInfo(out, &info)) return L"";
  std::wstring text(static_cast<std::size_t>(info.dwSize.X) * info.dwSize.Y, L' ');
  DWORD read = 0;
  ReadConsoleOutputCharacterW(out, text.data(), static_cast<DWORD>(text.size()), COORD{0, 0},
                              &read);
  text.resize(read);
  return text;
}

// Run by the test below in a console of its own (skipped otherwise): on code page 437, as cmd.exe
// in the US has it, vantrel-cli.exe names a file with a Chinese name in its error line.
TEST(ToolConsoleHost, OnItsOwnConsoleTheToolsChineseReadsRight) {
  if (GetEnvironmentVariableW(L"VANTREL_CONSOLE_HOST", nullptr, 0) == 0) {
    GTEST_SKIP() << "run in a console of its own by ToolConsole.ChineseReadsRightOnAConsole...";
  }
  ASSERT_TRUE(SetConsoleScreenBufferSize(GetStdHandle(STD_OUTPUT_HANDLE), COORD{200, 500}));
  ASSERT_TRUE(SetConsoleOutputCP(437));
  // The control: UTF-8 written through the C runtime, as the tool's streams wrote it before, does
  // not read right on this console.
  std::fputs("\xE4\xB8\x8D\xE5\xAD\x98\xE5\x9C\xA8 control\n", stdout);  // "不存在"
  std::fflush(stdout);
  ASSERT_NE(ConsoleText().find(L" control"), std::wstring::npos);
  EXPECT_EQ(ConsoleText().find(L"\u4E0D\u5B58\u5728 control"), std::wstring::npos)
      << "UTF-8 reads right here as it is: this console cannot tell";

  const std::wstring picture =
      FreshTestFolder("tool-console-host").wstring() + L"\\\u4E0D\u5B58\u5728.png";
  ChildProcess tool;
  ASSERT_TRUE(tool.Start(WindowsPath(VANTREL_CLI_EXE), L"read-row \"" + picture + L"\" 0 0 10 10"));
  ASSERT_TRUE(tool.WaitForExit(60000));
  EXPECT_EQ(tool.ExitCode(), 1u);
  const std::wstring text = ConsoleText();
  EXPECT_NE(text.find(picture + L": no such file"), std::wstring::npos);
  EXPECT_EQ(GetConsoleOutputCP(), 437u) << "the tool changed the console's code page";
}

TEST(ToolConsole, ChineseReadsRightOnAConsoleThatExpectsItsOemCodePage) {
  wchar_t self[MAX_PATH] = {};
  ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
  const std::wstring report = FreshTestFolder("tool-console").wstring() + L"\\host.xml";
  SetEnvironmentVariableW(L"VANTREL_CONSOLE_HOST", L"1");
  ChildProcess host;
  const bool started =
      host.Start(self, L"--gtest_filter=ToolConsoleHost.* --gtest_output=xml:\"" + report + L"\"",
                 CREATE_NEW_CONSOLE);
  SetEnvironmentVariableW(L"VANTREL_CONSOLE_HOST", nullptr);
  ASSERT_TRUE(started);
  ASSERT_TRUE(host.WaitForExit(120000));
  std::ifstream in(report.c_str(), std::ios::binary);
  std::stringstream xml;
  xml << in.rdbuf();
  EXPECT_NE(xml.str().find("OnItsOwnConsoleTheToolsChineseReadsRight"), std::string::npos)
      << "the host ran no test";
  EXPECT_EQ(xml.str().find("result=\"skipped\""), std::string::npos) << xml.str();
  EXPECT_EQ(host.ExitCode(), 0u) << xml.str();
}

TEST(ToolMemory, TheWorkingSetFollowsWhatTheProcessHolds) {
  const std::uint64_t before = ProcessWorkingSetBytes();
  EXPECT_GT(before, std::uint64_t{1} << 20);
  constexpr std::size_t kHeld = std::size_t{64} << 20;
  void* block = VirtualAlloc(nullptr, kHeld, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  ASSERT_NE(block, nullptr);
  // Committed memory joins the working set once it is touched.
  for (std::size_t at = 0; at < kHeld; at += 4096) static_cast<volatile char*>(block)[at] = 1;
  const std::uint64_t holding = ProcessWorkingSetBytes();
  VirtualFree(block, 0, MEM_RELEASE);
  EXPECT_GE(holding, before + kHeld - (std::size_t{4} << 20));
}

}  // namespace
}  // namespace vantrel::wine_test
