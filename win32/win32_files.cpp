// GetFileAttributesExW, CreateDirectoryW and ReadFile on wide names.
#include "win32/win32_files.h"

#include <windows.h>

#include "win32/win32_handles.h"

namespace vantrel {
namespace {

bool IsSeparator(wchar_t c) {
  return c == L'\\' || c == L'/';
}

}  // namespace

std::wstring JoinPath(const std::wstring& folder, const std::wstring& name) {
  if (folder.empty()) return name;
  return IsSeparator(folder.back()) ? folder + name : folder + L'\\' + name;
}

std::wstring FolderOf(const std::wstring& file) {
  const std::size_t last = file.find_last_of(L"\\/");
  if (last == std::wstring::npos) return L"";
  // "C:\Vantrel.exe" lies in "C:\", not in "C:", which names the current folder of drive C.
  const bool top_of_drive = last == 2 && file[1] == L':';
  return file.substr(0, top_of_drive ? last + 1 : last);
}

bool PathExists(const std::wstring& path) {
  return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool MakeFolders(const std::wstring& folder) {
  // Each folder on the way down in turn; one that is there already, or a drive or a server's
  // name, refuses to be made, and only the last one counts.
  for (std::size_t at = 1; at < folder.size(); ++at) {
    if (IsSeparator(folder[at]) && !IsSeparator(folder[at - 1])) {
      CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
    }
  }
  CreateDirectoryW(folder.c_str(), nullptr);
  const DWORD attributes = GetFileAttributesW(folder.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

StripFile ReadStripFile(const std::wstring& path) {
  using Found = StripFile::Found;
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
    const DWORD error = GetLastError();
    const bool absent = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    return {absent ? Found::kNone : Found::kUnreadable, {}};
  }
  if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return {Found::kNotAFile, {}};
  const std::uint64_t size = (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
  if (size > kMaxStripFileBytes) return {Found::kTooLarge, {}};
  const OwnedKernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return {Found::kUnreadable, {}};
  StripFile read{Found::kBytes, std::vector<std::uint8_t>(static_cast<std::size_t>(size)),
                 (std::uint64_t{data.ftLastWriteTime.dwHighDateTime} << 32) |
                     data.ftLastWriteTime.dwLowDateTime};
  DWORD got = 0;
  // Under the cap a strip file is read in one call; one that has shrunk since is refused.
  if (!ReadFile(file.Get(), read.bytes.data(), static_cast<DWORD>(size), &got, nullptr) ||
      got != size) {
    return {Found::kUnreadable, {}};
  }
  return read;
}

}  // namespace vantrel
