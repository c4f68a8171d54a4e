// A new file by its wide name: CreateFileW(CREATE_NEW), so a name already taken is never written
// over, and WriteFile; a file written in place of another, whole or not at all; and a file
// removed, with the reason when it cannot be. Behind
// graphics/new_file.h's WriteNewFile in the Windows build, and what the program writes its table
// picture with (it takes no std::filesystem::path; see win32_files.h).
#pragma once

#include <cstdint>
#include <span>

namespace vantrel {

// Writes all of `bytes` to a new file at `path`. Throws std::runtime_error with the system's
// reason; a file it made and could not write whole is removed again.
void WriteNewFile(const wchar_t* path, std::span<const std::uint8_t> bytes);

// Writes all of `bytes` to `path`, in place of any file of that name, whole or not at all: into
// a new file beside it first, which then takes the name (MoveFileExW). Throws as WriteNewFile;
// the file that was there is then as it was.
void ReplaceFileWith(const wchar_t* path, std::span<const std::uint8_t> bytes);

// Removes the file at `path`; a file that is not there is no fault. Throws std::runtime_error
// with the system's reason when it stays.
void RemoveFile(const wchar_t* path);

}  // namespace vantrel
