// Why a call to Windows failed, in words a player reads: in Chinese for the causes a player meets
// when a file is written (no right to write there, the file held open by another program, the
// disk full, a folder that is not there), else as the system words the code in its own language
// (FormatMessageW), and only where it has no words for it, the code itself. UTF-8.
#pragma once

#include <windows.h>

#include <string>

namespace vantrel {

std::string ErrorText(DWORD code);

}  // namespace vantrel
