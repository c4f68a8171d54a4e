// The BMP form of a two-colour bitmap: a 1-bit Windows BMP with a two-entry palette (black, then
// white), rows bottom-up and padded to 4 bytes. For a 20 x 30 card cell it is 182 bytes, of which
// the first 62 are the same for every cell. Card fingerprints are taken over exactly these bytes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel {

// The form's header, the same for every picture of one size: file header, info header, palette.
inline constexpr std::size_t kTwoColourBmpHeader = 62;

// The bytes of one stored row of a picture `width` pixels wide: a bit a pixel, padded to 4 bytes.
constexpr std::size_t TwoColourBmpStride(int width) {
  return (static_cast<std::size_t>(width) + 31) / 32 * 4;
}

namespace two_colour_bmp {

// Four pixels at a time with the compiler's vector types (the GNU vector extension of g++ and
// clang, which every build here compiles with): all ones in a lane where the pixel is white, else
// zero. Rows are then a few compares and ORs, where a branch per pixel would miss often, glyphs
// making black and white unpredictable.
using Lanes = std::uint32_t __attribute__((vector_size(16)));

inline Lanes WhiteLanes(const Colour* in) {
  Lanes v;
  std::memcpy(&v, in, sizeof v);
  return reinterpret_cast<Lanes>(v == Lanes{kWhite, kWhite, kWhite, kWhite});
}

}  // namespace two_colour_bmp

// Packs `width` pixels into the first (width + 7) / 8 bytes of a stored row of the form: pixel i
// is bit 7 - i % 8 of byte i / 8, 1 where the pixel is exactly white, else 0 (the two-colour rule
// as it packs). The row's padding is left as it is. Runs of 32 pixels fill four bytes at once:
// each lane of a group of four carries its pixel's bit already in place within them, so one OR
// across the lanes gives all four. Inline, so that a caller of a fixed width gets it unrolled.
inline void PackTwoColourRow(const Colour* in, int width, std::uint8_t* out) {
  using two_colour_bmp::Lanes;
  for (int x = 0; x < width; x += 32) {
    const int n = std::min(32, width - x);
    Lanes bits{};
    int g = 0;
    for (; 4 * g + 4 <= n; ++g) {
      const int shift = 8 * (g / 2) + (g % 2 == 0 ? 4 : 0);
      bits |= two_colour_bmp::WhiteLanes(in + x + 4 * g) & (Lanes{8, 4, 2, 1} << shift);
    }
    std::uint32_t packed = bits[0] | bits[1] | bits[2] | bits[3];
    for (int i = 4 * g; i < n; ++i) {
      if (in[x + i] == kWhite) packed |= (0x80u >> (i % 8)) << (8 * (i / 8));
    }
    for (int b = 0; 8 * b < n; ++b) out[x / 8 + b] = static_cast<std::uint8_t>(packed >> (8 * b));
  }
}

// Replaces `out` with the BMP form of `image`, which must be two-coloured. An image without
// pixels has an empty form.
void WriteTwoColourBmp(const Bitmap& image, std::vector<std::uint8_t>& out);

}  // namespace vantrel
