// Picture files on disk for the tools and the picture the program saves: BMP or PNG, told apart by
// their first bytes when read and by the file name's extension when written. Errors name the file
// and the fault.
#pragma once

#include <filesystem>

#include "graphics/bmp_file.h"

namespace vantrel {

// Throws ImageFileError("FILE: fault").
Bitmap LoadImageFile(const std::filesystem::path& path);
// Writes through a temporary file beside the target and renames it into place, so a failed
// write leaves nothing behind. ".png" gives PNG, ".bmp" a 24-bit BMP; throws ImageFileError.
void SaveImageFile(const std::filesystem::path& path, const Bitmap& image);

}  // namespace vantrel
