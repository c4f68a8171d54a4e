// A new file through CreateFileW(CREATE_NEW) and WriteFile, by its wide name, and a file written
// whole: win32_new_file.h, and behind graphics/new_file.h.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "graphics/new_file.h"
#include "win32/win32_error_text.h"
#include "win32/win32_handles.h"
#include "win32/win32_new_file.h"

namespace vantrel {
namespace {

std::string LastErrorText() {
  return ErrorText(GetLastError());
}

// Writes the new file at `path`; flushed with `flush` before it is closed, when given.
void WriteFileAt(const wchar_t* path, std::span<const std::uint8_t> bytes,
                 const std::function<BOOL(HANDLE)>* flush) {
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
    if (written == 0) fail("未能写入");
    done += written;
  }
  if (flush != nullptr) {
    const BOOL flushed = *flush ? (*flush)(file.Get()) : FlushFileBuffers(file.Get());
    if (!flushed) fail(LastErrorText());
  }
  if (!file.Close()) fail(LastErrorText());
}

// Into "PATH.new", flushed, then moved to `path` with `move_flags`.
void WriteWhole(const wchar_t* path, std::span<const std::uint8_t> bytes, DWORD move_flags,
                const WholeFileCalls& calls) {
  const std::wstring fresh = std::wstring(path) + L".new";
  // One left by a write that was cut off (the machine went down) is no one's.
  DeleteFileW(fresh.c_str());
  WriteFileAt(fresh.c_str(), bytes, &calls.flush);
  const DWORD flags = move_flags | MOVEFILE_WRITE_THROUGH;
  const BOOL moved =
      calls.move ? calls.move(fresh.c_str(), path, flags) : MoveFileExW(fresh.c_str(), path, flags);
  if (!moved) {
    const std::string reason = LastErrorText();
    DeleteFileW(fresh.c_str());
    throw std::runtime_error(reason);
  }
}

}  // namespace

void WriteNewFile(const wchar_t* path, std::span<const std::uint8_t> bytes) {
  WriteFileAt(path, bytes, nullptr);
}

void ReplaceFileWith(const wchar_t* path, std::span<const std::uint8_t> bytes,
                     const WholeFileCalls& calls) {
  WriteWhole(path, bytes, MOVEFILE_REPLACE_EXISTING, calls);
}

void WriteNewFileWhole(const wchar_t* path, std::span<const std::uint8_t> bytes,
                       const WholeFileCalls& calls) {
  WriteWhole(path, bytes, 0, calls);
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
