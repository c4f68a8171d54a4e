// A new file by its wide name: CreateFileW(CREATE_NEW), so a name already taken is never written
// over, and WriteFile; a file written whole or not at all, new or in place of another; and a file
// removed, with the reason when it cannot be. Behind
// graphics/new_file.h's WriteNewFile in the Windows build; the program writes its table picture
// and its learned strip whole (it takes no std::filesystem::path; see win32_files.h).
//
// Whole or not at all: the bytes go into a file beside the name first ("NAME.new"), which is
// flushed to the disk (FlushFileBuffers) and then takes the name (MoveFileExW with
// MOVEFILE_WRITE_THROUGH). The flush is needed: the write-through flag covers only a move done as
// a copy, and a rename alone may reach the disk before the file's data do, so that a machine
// going down (the end of the session, power) right after it would leave the name on an empty or
// partial file.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>

namespace vantrel {

// Writes all of `bytes` to a new file at `path`. Throws std::runtime_error with the system's
// reason; a file it made and could not write whole is removed again.
void WriteNewFile(const wchar_t* path, std::span<const std::uint8_t> bytes);

// The calls a whole write makes that tests stand in for; what is left empty is Windows' own.
struct WholeFileCalls {
  std::function<BOOL(HANDLE file)> flush;  // FlushFileBuffers
  std::function<BOOL(const wchar_t* from, const wchar_t* to, DWORD flags)> move;  // MoveFileExW
};

// Writes all of `bytes` to `path`, in place of any file of that name, whole or not at all. Throws
// as WriteNewFile; the file that was there is then as it was.
void ReplaceFileWith(const wchar_t* path, std::span<const std::uint8_t> bytes,
                     const WholeFileCalls& calls = {});
// Writes all of `bytes` to a new file at `path`, whole or not at all, never over a file that has
// the name (one that took it meanwhile makes the write fail). Throws as WriteNewFile; there is
// then no file at `path`.
void WriteNewFileWhole(const wchar_t* path, std::span<const std::uint8_t> bytes,
                       const WholeFileCalls& calls = {});

// Removes the file at `path`; a file that is not there is no fault. Throws std::runtime_error
// with the system's reason when it stays.
void RemoveFile(const wchar_t* path);

}  // namespace vantrel
