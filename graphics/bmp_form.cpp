// Writes the fixed layout of a two-colour BMP, field by field, little-endian, and packs the
// pixel rows eight pixels to a byte. Relies on the GNU vector extension of g++ and clang, which
// every build here compiles with.
#include "graphics/bmp_form.h"

#include <cassert>
#include <cstring>

namespace vantrel {
namespace {

void Put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
  Put16(p, v);
  Put16(p + 2, v >> 16);
}

// The bit of each pixel of a group of eight, the leftmost the most significant.
constexpr std::uint32_t kBit[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};

// Four pixels at a time with the compiler's vector types: all ones in a lane where the pixel is
// white, else zero. A group of eight is then two compares and an OR across the lanes, where a
// branch per pixel would miss often, glyphs making black and white unpredictable.
using Lanes = std::uint32_t __attribute__((vector_size(16)));

inline Lanes WhiteLanes(const Colour* in) {
  Lanes v;
  std::memcpy(&v, in, sizeof v);
  return reinterpret_cast<Lanes>(v == Lanes{kWhite, kWhite, kWhite, kWhite});
}

std::uint8_t PackEight(const Colour* in) {
  const Lanes bits = (WhiteLanes(in) & Lanes{kBit[0], kBit[1], kBit[2], kBit[3]}) |
                     (WhiteLanes(in + 4) & Lanes{kBit[4], kBit[5], kBit[6], kBit[7]});
  return static_cast<std::uint8_t>(bits[0] | bits[1] | bits[2] | bits[3]);
}

std::uint8_t PackFew(const Colour* in, int n) {
  std::uint32_t byte = 0;
  for (int j = 0; j < n; ++j) byte |= in[j] == kWhite ? kBit[j] : 0u;
  return static_cast<std::uint8_t>(byte);
}

}  // namespace

void WriteTwoColourBmp(const Bitmap& image, std::vector<std::uint8_t>& out) {
  out.clear();
  if (image.Empty()) return;
  assert(image.IsTwoColour());
  const int width = image.Width(), height = image.Height();
  const std::uint32_t stride = ((static_cast<std::uint32_t>(width) + 31) / 32) * 4;
  const std::uint32_t data_size = stride * static_cast<std::uint32_t>(height);
  constexpr std::uint32_t kHeader = 62;
  out.assign(kHeader + data_size, 0);
  std::uint8_t* h = out.data();
  h[0] = 'B';
  h[1] = 'M';
  Put32(h + 2, kHeader + data_size);
  Put32(h + 10, kHeader);
  Put32(h + 14, 40);
  Put32(h + 18, static_cast<std::uint32_t>(width));
  Put32(h + 22, static_cast<std::uint32_t>(height));
  Put16(h + 26, 1);
  Put16(h + 28, 1);
  Put32(h + 34, data_size);
  Put32(h + 46, 2);
  // Palette entry 0 stays black; entry 1 is white (blue, green, red, reserved).
  h[58] = h[59] = h[60] = 0xFF;
  // Whole groups of eight pixels a byte at a time, then the rest of the row; the padding bytes
  // keep the zeros they were made with.
  for (int y = 0; y < height; ++y) {
    std::uint8_t* row = h + kHeader + stride * static_cast<std::uint32_t>(height - 1 - y);
    const Colour* in = image.Row(y);
    int x = 0;
    for (; x + 8 <= width; x += 8) row[x >> 3] = PackEight(in + x);
    if (x < width) row[x >> 3] = PackFew(in + x, width - x);
  }
}

}  // namespace vantrel
