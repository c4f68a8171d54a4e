// A writer of BMP bytes for the tests and the fuzzers' seed corpus, kept apart from the
// program's own encoder: every header kind (core, info, V4, V5), bit depth and row order that the
// reader takes, packed here by hand from a recipe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel::testing {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v);
  Put16(out, v >> 16);
}
inline void Set32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void Set16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// What the test writer puts in a file. Pixel values are palette indices for 1, 4 and 8 bits and
// colours otherwise, row by row from the top.
struct BmpRecipe {
  std::uint32_t header_size = 40;  // 12 (core), 40, 108 (V4) or 124 (V5)
  std::uint32_t bpp = 24;
  int width = 0;
  int height = 0;
  bool top_down = false;
  std::vector<Colour> palette{};
  std::uint32_t compression = 0;   // 3: BI_BITFIELDS with the standard masks (32 bits only)
  bool drop_last_padding = false;  // leave out the padding after the last stored row
  std::vector<std::uint32_t> values{};
};

inline Bytes WriteBmp(const BmpRecipe& s) {
  const bool core = s.header_size == 12;
  const std::size_t entry = core ? 3 : 4;
  const bool masks_after_header = s.compression == 3 && s.header_size == 40;
  const std::uint32_t offset = 14 + s.header_size + (masks_after_header ? 12 : 0) +
                               static_cast<std::uint32_t>(s.palette.size() * entry);
  const std::uint32_t stride = (static_cast<std::uint32_t>(s.width) * s.bpp + 31) / 32 * 4;
  Bytes out = {'B', 'M'};
  Put32(out, 0);  // file size, patched below
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, s.header_size);
  if (core) {
    Put16(out, static_cast<std::uint32_t>(s.width));
    Put16(out, static_cast<std::uint32_t>(s.height));
    Put16(out, 1);
    Put16(out, s.bpp);
  } else {
    Put32(out, static_cast<std::uint32_t>(s.width));
    Put32(out, static_cast<std::uint32_t>(s.top_down ? -s.height : s.height));
    Put16(out, 1);
    Put16(out, s.bpp);
    Put32(out, s.compression);
    Put32(out, stride * static_cast<std::uint32_t>(s.height));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, s.bpp <= 8 ? static_cast<std::uint32_t>(s.palette.size()) : 0);
    Put32(out, 0);
    if (s.header_size > 40) {
      // V4/V5: masks, then colour space fields left at zero.
      Put32(out, 0x00FF0000);
      Put32(out, 0x0000FF00);
      Put32(out, 0x000000FF);
      Put32(out, 0);
      out.resize(14 + s.header_size, 0);
    } else if (masks_after_header) {
      Put32(out, 0x00FF0000);
      Put32(out, 0x0000FF00);
      Put32(out, 0x000000FF);
    }
  }
  for (const Colour c : s.palette) {
    out.push_back(BlueOf(c));
    out.push_back(GreenOf(c));
    out.push_back(RedOf(c));
    if (!core) out.push_back(0);
  }
  for (int stored = 0; stored < s.height; ++stored) {
    const int y = s.top_down ? stored : s.height - 1 - stored;
    Bytes row(stride, 0);
    for (int x = 0; x < s.width; ++x) {
      const std::uint32_t v = s.values[static_cast<std::size_t>(y * s.width + x)];
      if (s.bpp <= 8) {
        const unsigned bit = static_cast<unsigned>(x) * s.bpp;
        row[bit / 8] |= static_cast<std::uint8_t>(v << (8 - s.bpp - bit % 8));
      } else {
        std::uint8_t* p = &row[static_cast<std::size_t>(x) * (s.bpp / 8)];
        p[0] = BlueOf(v);
        p[1] = GreenOf(v);
        p[2] = RedOf(v);
        if (s.bpp == 32) p[3] = 0x5A;  // unused byte: must not leak into the colour
      }
    }
    if (s.drop_last_padding && stored == s.height - 1) {
      row.resize((static_cast<std::size_t>(s.width) * s.bpp + 7) / 8);
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  Set32(out, 2, static_cast<std::uint32_t>(out.size()));
  return out;
}

}  // namespace vantrel::testing
