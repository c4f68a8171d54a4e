// BMP files: reading the uncompressed forms (1, 4, 8, 24 and 32 bits per pixel, bottom-up and
// top-down) into our bitmaps, and writing 24-bit and 8-bit paletted files. Reading never trusts
// the file: every size, offset and palette index is checked against the bytes actually given and
// against the bitmap size limit before anything is allocated or read.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel {

// A picture file that cannot be read; what() says what is wrong, in a few words.
class ImageFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The size a picture file gives, checked by every reader before any pixel is allocated: throws
// ImageFileError "picture has no pixels" for a side of 0 or less, and with Bitmap::TooLargeText
// for a size that does not fit (Bitmap::Fits).
void CheckDecodedSize(long long width, long long height);

// Whether `bytes` begin as a BMP file does ("BM"), by which the readers know one.
inline bool HasBmpSignature(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

Bitmap DecodeBmp(std::span<const std::uint8_t> bytes);

// A picture stored as palette indices, for writing 8-bit files.
struct PalettedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> indices;  // width * height, row by row from the top
  std::vector<Colour> palette;        // at most 256 entries
};

std::vector<std::uint8_t> EncodeBmp24(const Bitmap& image);
std::vector<std::uint8_t> EncodeBmp8(const PalettedImage& image);

}  // namespace vantrel
