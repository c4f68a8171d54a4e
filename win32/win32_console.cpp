// The console calls of vantrel-cli.exe, and the stream buffer that hands a console UTF-16.
#include "win32/win32_console.h"

#include <windows.h>

#include <streambuf>

#include "win32/win32_text.h"

namespace vantrel {
namespace {

HANDLE StandardHandle(StandardStream stream) {
  return GetStdHandle(stream == StandardStream::kOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

// How many bytes at the start of `text` end on a whole UTF-8 character; the rest is the start of
// one whose other bytes are still to come.
std::size_t WholeCharacters(std::string_view text) {
  for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const auto byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? text.size() - back : text.size();
  }
  return text.size();
}

}  // namespace

bool SystemConsoleCalls::IsConsole(StandardStream stream) const {
  DWORD mode = 0;
  const HANDLE handle = StandardHandle(stream);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

bool SystemConsoleCalls::Write(StandardStream stream, std::wstring_view text) const {
  const HANDLE handle = StandardHandle(stream);
  while (!text.empty()) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(text.size(), 1u << 14));
    if (!WriteConsoleW(handle, text.data(), chunk, &written, nullptr) || written == 0) return false;
    text.remove_prefix(written);
  }
  return true;
}

// Writes every whole character at once, as a console stream does; the bytes of a character not
// yet complete wait for the rest.
class Utf16Console::Buffer final : public std::streambuf {
 public:
  Buffer(const ConsoleCalls& calls, StandardStream stream) : calls_(calls), stream_(stream) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return xsputn(&byte, 1) == 1 ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* text, std::streamsize count) override {
    pending_.append(text, static_cast<std::size_t>(count));
    const std::size_t whole = WholeCharacters(pending_);
    if (whole == 0) return count;
    const bool written = calls_.Write(stream_, Utf16(std::string_view(pending_).substr(0, whole)));
    pending_.erase(0, whole);
    return written ? count : 0;
  }

 private:
  const ConsoleCalls& calls_;
  StandardStream stream_;
  std::string pending_;
};

Utf16Console::Utf16Console(const ConsoleCalls& calls, std::ostream& out, std::ostream& err) {
  const auto hook = [&calls](Hooked& hooked, std::ostream& stream, StandardStream which) {
    if (!calls.IsConsole(which)) return;
    stream.flush();
    hooked.stream = &stream;
    hooked.buffer = std::make_unique<Buffer>(calls, which);
    hooked.own = stream.rdbuf(hooked.buffer.get());
  };
  hook(out_, out, StandardStream::kOutput);
  hook(err_, err, StandardStream::kError);
}

Utf16Console::~Utf16Console() {
  for (Hooked* hooked : {&out_, &err_}) {
    if (hooked->stream != nullptr) hooked->stream->rdbuf(hooked->own);
  }
}

}  // namespace vantrel
