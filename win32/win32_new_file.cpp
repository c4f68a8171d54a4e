// A new file through CreateFileW(CREATE_NEW) and WriteFile, by its wide name: win32_new_file.h,
// and behind graphics/new_file.h.
#include <windows.h>

#include <stdexcept>
#include <string>

#include "graphics/new_file.h"
#include "win32/win32_handles.h"
#include "win32/win32_new_file.h"

namespace vantrel {
namespace {

std::string LastErrorText() {
  const DWORD code = GetLastError();
  char text[256] = {};
  const DWORD n =
      FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
                     MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), text, sizeof text, nullptr);
  std::string reason(text, n);
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == '.' || reason.back() == ' ')) {
    reason.pop_back();
  }
  if (reason.empty()) reason = "system error " + std::to_string(code);
  return reason;
}

}  // namespace

void WriteNewFile(const wchar_t* path, std::span<const std::uint8_t> bytes) {
  OwnedKernelHandle file(
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw std::runtime_error(LastErrorText());
  const auto fail = [&](const std::string& reason) {
    file.Close();
    DeleteFileW(path);
    throw std::runtime_error(reason);
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file.Get(), bytes.data() + done, chunk, &written, nullptr)) {
      fail(LastErrorText());
    }
    if (written == 0) fail("nothing written");
    done += written;
  }
  if (!file.Close()) fail(LastErrorText());
}

void ReplaceFileWith(const wchar_t* path, std::span<const std::uint8_t> bytes) {
  const std::wstring fresh = std::wstring(path) + L".new";
  // One left by a write that was cut off (the machine went down) is no one's.
  DeleteFileW(fresh.c_str());
  WriteNewFile(fresh.c_str(), bytes);
  if (!MoveFileExW(fresh.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const std::string reason = LastErrorText();
    DeleteFileW(fresh.c_str());
    throw std::runtime_error(reason);
  }
}

void RemoveFile(const wchar_t* path) {
  if (DeleteFileW(path)) return;
  const DWORD error = GetLastError();
  if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return;
  SetLastError(error);
  throw std::runtime_error(LastErrorText());
}

void WriteNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  WriteNewFile(path.c_str(), bytes);
}

}  // namespace vantrel
