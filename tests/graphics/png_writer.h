// A writer of PNG bytes for the tests, kept apart from both builds' readers and writers: the
// chunks' CRC, and whole 8-bit RGB files packed by hand (rows unfiltered, stored deflate blocks),
// so that nothing but the reader under test decides what a file holds. Also the reader's refusal
// as text.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/png_file.h"

namespace vantrel::testing {

using PngBytes = std::vector<std::uint8_t>;

// CRC-32 bit by bit, as a PNG chunk's is taken (over its type and data).
inline std::uint32_t PngCrc(const std::uint8_t* p, std::size_t n) {
  std::uint32_t reg = 0xFFFFFFFF;
  for (std::size_t i = 0; i < n; ++i) {
    reg ^= p[i];
    for (int k = 0; k < 8; ++k) reg = (reg >> 1) ^ (0xEDB88320u & (0u - (reg & 1)));
  }
  return ~reg;
}

inline void PutBig32(PngBytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline void PutPngChunk(PngBytes& out, const char* type, const PngBytes& data) {
  PutBig32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, PngCrc(out.data() + start, out.size() - start));
}

// An 8-bit RGB PNG of `width` x `height` pixels, pixel (x, y) of colour `pixel(x, y)`.
template <typename Pixel>
PngBytes PackedPng(std::uint32_t width, std::uint32_t height, Pixel pixel) {
  PngBytes raw;
  for (std::uint32_t y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (std::uint32_t x = 0; x < width; ++x) {
      const Colour c = pixel(x, y);
      raw.insert(raw.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
    }
  }
  PngBytes z = {0x78, 0x01};
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
    z.push_back(at + n == raw.size() ? 1 : 0);  // the last block's flag; stored
    z.insert(z.end(), {static_cast<std::uint8_t>(n), static_cast<std::uint8_t>(n >> 8),
                       static_cast<std::uint8_t>(~n), static_cast<std::uint8_t>(~n >> 8)});
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
             raw.begin() + static_cast<std::ptrdiff_t>(at + n));
    at += n;
  } while (at < raw.size());
  std::uint32_t a = 1, b = 0;  // Adler-32
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBig32(z, b << 16 | a);

  PngBytes header;
  PutBig32(header, width);
  PutBig32(header, height);
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  PngBytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutPngChunk(file, "IHDR", header);
  PutPngChunk(file, "IDAT", z);
  PutPngChunk(file, "IEND", {});
  return file;
}

// What DecodePng says of `file`: its ImageFileError's text, or "decoded".
inline std::string PngDecodeError(const PngBytes& file) {
  try {
    DecodePng(file);
  } catch (const ImageFileError& e) {
    return e.what();
  }
  return "decoded";
}

}  // namespace vantrel::testing
