// The program's own files, by their wide names through the Win32 file API: the learned strip it
// reads at start-up and the folder its table pictures go into. Vantrel.exe takes no
// std::filesystem: with this toolchain's static C++ library its path type alone links in the
// C++ streams and locale, several hundred KB the program has no other use for.
#pragma once

#include <string>

#include "shell/template_choice.h"

namespace vantrel {

// `folder`\`name`; `name` alone when there is no folder.
std::wstring JoinPath(const std::wstring& folder, const std::wstring& name);
// The folder a file's full name lies in: all before its last separator, "C:\" at the top of C:.
std::wstring FolderOf(const std::wstring& file);
// Whether anything, a file or a folder, has that name.
bool PathExists(const std::wstring& path);
// Makes the folder, with any folders missing above it; whether it is a folder afterwards.
bool MakeFolders(const std::wstring& folder);
// What is under the learned strip's name at `path`: its bytes, read whole unless it is larger
// than kMaxStripFileBytes, or why there are none.
StripFile ReadStripFile(const std::wstring& path);

}  // namespace vantrel
