// PNG files through libpng, for the native tools only (the Windows program never reads PNG).
// Decoding has the same guarantees as DecodeBmp: a damaged or hostile file gives ImageFileError.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "graphics/bmp_file.h"

namespace vantrel {

Bitmap DecodePng(std::span<const std::uint8_t> bytes);
// An 8-bit RGB PNG; deterministic for the same bitmap.
std::vector<std::uint8_t> EncodePng(const Bitmap& image);

}  // namespace vantrel
