// Writes the fixed layout of a two-colour BMP, field by field, little-endian, and packs the
// pixel rows with the form's row packer.
#include "graphics/bmp_form.h"

#include <cassert>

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

}  // namespace

void WriteTwoColourBmp(const Bitmap& image, std::vector<std::uint8_t>& out) {
  out.clear();
  if (image.Empty()) return;
  assert(image.IsTwoColour());
  const int width = image.Width(), height = image.Height();
  const auto stride = static_cast<std::uint32_t>(TwoColourBmpStride(width));
  const std::uint32_t data_size = stride * static_cast<std::uint32_t>(height);
  constexpr auto kHeader = static_cast<std::uint32_t>(kTwoColourBmpHeader);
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
  // The padding bytes keep the zeros they were made with.
  for (int y = 0; y < height; ++y) {
    PackTwoColourRow(image.Row(y), width,
                     h + kHeader + stride * static_cast<std::uint32_t>(height - 1 - y));
  }
}

}  // namespace vantrel
