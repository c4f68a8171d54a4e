// Writing a file that must not exist yet, by the platform's own calls: exclusive creation, wide
// names on Windows, and honest write errors. POSIX in the native build (new_file_posix.cpp), the
// Win32 file API in the Windows build (win32/win32_new_file.cpp); CMake picks one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace vantrel {

// Writes all of `bytes` to a new file at `path`. Throws std::runtime_error with the system's
// reason; the caller removes what may have been made.
void WriteNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

}  // namespace vantrel
