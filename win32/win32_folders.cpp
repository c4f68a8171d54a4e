// GetModuleFileNameW and SHGetKnownFolderPath.
#include "win32/win32_folders.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <string>

#include "win32/win32_files.h"

namespace vantrel {

std::wstring ProgramFolder() {
  // The buffer grows until the whole name fits: a path may be longer than MAX_PATH.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) return {};
    if (n < name.size()) {
      name.resize(n);
      return FolderOf(name);
    }
    if (name.size() >= 32768) return {};
    name.resize(name.size() * 2);
  }
}

namespace {

std::wstring KnownFolder(REFKNOWNFOLDERID id) {
  PWSTR text = nullptr;
  std::wstring folder;
  if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &text)) && text != nullptr) folder = text;
  CoTaskMemFree(text);  // also when the call failed, as the documentation asks
  return folder;
}

}  // namespace

std::wstring LocalAppDataFolder() {
  return KnownFolder(FOLDERID_LocalAppData);
}

std::wstring UserPicturesFolder() {
  return KnownFolder(FOLDERID_Pictures);
}

}  // namespace vantrel
