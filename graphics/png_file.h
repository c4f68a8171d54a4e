// PNG files: through libpng in the native build (png_file.cpp), through the Windows Imaging
// Component in the Windows build (win32/win32_png_file.cpp); CMake picks one. Decoding has the
// same guarantees as DecodeBmp: a damaged or hostile file gives ImageFileError.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

#include "graphics/bmp_file.h"

namespace vantrel {

// Whether `bytes` begin with the eight bytes of a PNG file's signature, by which the readers know
// one.
inline bool HasPngSignature(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return bytes.size() >= sizeof kSignature &&
         std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin());
}

Bitmap DecodePng(std::span<const std::uint8_t> bytes);
// An 8-bit RGB PNG. Deterministic for the same bitmap within one build; the two builds may
// compress differently.
std::vector<std::uint8_t> EncodePng(const Bitmap& image);

}  // namespace vantrel
