// vantrel-cli.exe's text on a console. The tool writes UTF-8, which a console does not show as
// written: it reads the bytes it is given in its output code page, the OEM one (437, 936, ...)
// unless told otherwise, and a C runtime may convert them from the ANSI code page first (Wine's
// does), so the Chinese names of cards and folders came out garbled in cmd.exe. While a
// Utf16Console lives, what the tool's streams write to a console goes to it as UTF-16
// (WriteConsoleW), which reads right whatever the code pages; the console itself is left as it
// was. Output to a file or a pipe stays the UTF-8 bytes it is.
//
// ConsoleCalls is the seam over the console calls, so that tests can stand in for them.
// Declared without windows.h, so the tool's own files need none.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace vantrel {

enum class StandardStream { kOutput, kError };

class ConsoleCalls {
 public:
  virtual ~ConsoleCalls() = default;
  // Whether the process's standard output or error is a console, not a file or a pipe.
  virtual bool IsConsole(StandardStream stream) const = 0;
  // WriteConsoleW of all of `text`; whether it was written.
  virtual bool Write(StandardStream stream, std::wstring_view text) const = 0;
};

class SystemConsoleCalls final : public ConsoleCalls {
 public:
  bool IsConsole(StandardStream stream) const override;
  bool Write(StandardStream stream, std::wstring_view text) const override;
};

class Utf16Console {
 public:
  // `out` and `err` are the streams on standard output and error (std::cout and std::cerr).
  Utf16Console(const ConsoleCalls& calls, std::ostream& out, std::ostream& err);
  Utf16Console(const Utf16Console&) = delete;
  Utf16Console& operator=(const Utf16Console&) = delete;
  // The streams get their own buffers back.
  ~Utf16Console();

  class Buffer;

 private:
  struct Hooked {
    std::ostream* stream = nullptr;
    std::streambuf* own = nullptr;
    std::unique_ptr<Buffer> buffer;
  };
  Hooked out_, err_;
};

}  // namespace vantrel
