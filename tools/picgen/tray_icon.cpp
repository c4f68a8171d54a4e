// The tray icon, drawn straight into palette indices (16 colours leave no room for smoothing):
// a grey square with red corners, a white disc, and a red plus sign with a dark shadow; the 16 x
// 16 image is the 32 x 32 one taken at every other pixel, so its edges stay as sharp. The .ico
// layout is ICONDIR, an ICONDIRENTRY for each image, then each image: a BITMAPINFOHEADER whose
// height counts the colour rows and the mask rows, the palette, the colour rows and the AND-mask
// rows, bottom-up, each row a whole number of 32-bit words.
#include "tools/picgen/tray_icon.h"

#include <array>
#include <iterator>

namespace vantrel::picgen {
namespace {

constexpr int kSize = 32;

// The 16 colours of the classic Windows palette, as blue, green, red.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette = {{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};
enum : std::uint8_t { kDarkRed = 1, kSilver = 7, kGrey = 8, kRed = 9, kWhiteIndex = 15 };

void Put16(std::vector<std::uint8_t>& out, unsigned v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, unsigned v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

std::array<std::array<std::uint8_t, kSize>, kSize> Picture() {
  std::array<std::array<std::uint8_t, kSize>, kSize> px{};
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      std::uint8_t c = kSilver;
      // Red corner triangles.
      const int dx = x < kSize / 2 ? x : kSize - 1 - x;
      const int dy = y < kSize / 2 ? y : kSize - 1 - y;
      if (dx + dy < 6) c = kRed;
      // White disc of radius 13 about the centre.
      const int cx = 2 * x + 1 - kSize, cy = 2 * y + 1 - kSize;
      if (cx * cx + cy * cy <= 26 * 26) c = kWhiteIndex;
      // Plus sign, arms 6 wide and 20 long; its shadow two pixels down and right.
      auto on_plus = [](int px_x, int px_y) {
        const bool across = px_x >= 6 && px_x <= 25 && px_y >= 13 && px_y <= 18;
        const bool down = px_y >= 6 && px_y <= 25 && px_x >= 13 && px_x <= 18;
        return across || down;
      };
      if (on_plus(x - 2, y - 2)) c = kGrey;
      if (on_plus(x - 1, y - 1)) c = kDarkRed;
      if (on_plus(x, y)) c = kRed;
      px[y][x] = c;
    }
  return px;
}

}  // namespace

std::vector<std::uint8_t> DrawTrayIcon() {
  const auto px = Picture();
  constexpr int kSizes[] = {16, kSize};
  // Rows of 4-bit pixels and of mask bits, each padded to 32 bits.
  const auto colour_row = [](int size) { return static_cast<unsigned>((size / 2 + 3) / 4 * 4); };
  const auto mask_row = [](int size) { return static_cast<unsigned>((size / 8 + 3) / 4 * 4); };
  const auto image_bytes = [&](int size) {
    return 40 + 16 * 4 + (colour_row(size) + mask_row(size)) * static_cast<unsigned>(size);
  };
  std::vector<std::uint8_t> out;
  // ICONDIR: reserved, type 1 (icon), the number of images.
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, std::size(kSizes));
  // ICONDIRENTRY: width, height, colour count, reserved, planes, bits, size, offset.
  unsigned offset = 6 + 16 * std::size(kSizes);
  for (const int size : kSizes) {
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(static_cast<std::uint8_t>(size));
    out.push_back(16);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, image_bytes(size));
    Put32(out, offset);
    offset += image_bytes(size);
  }
  for (const int size : kSizes) {
    const int step = kSize / size;
    // BITMAPINFOHEADER.
    Put32(out, 40);
    Put32(out, static_cast<unsigned>(size));
    Put32(out, 2 * static_cast<unsigned>(size));
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);
    Put32(out, (colour_row(size) + mask_row(size)) * static_cast<unsigned>(size));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 16);
    Put32(out, 0);
    for (const auto& bgr : kPalette) {
      out.insert(out.end(), bgr.begin(), bgr.end());
      out.push_back(0);
    }
    for (int y = size - 1; y >= 0; --y) {
      const std::size_t row_start = out.size();
      for (int x = 0; x < size; x += 2) {
        const std::uint8_t left = px[y * step + step / 2][x * step + step / 2];
        const std::uint8_t right = px[y * step + step / 2][(x + 1) * step + step / 2];
        out.push_back(static_cast<std::uint8_t>((left << 4) | right));
      }
      out.resize(row_start + colour_row(size), 0);
    }
    // The AND mask: all zero, every pixel opaque.
    out.insert(out.end(), mask_row(size) * static_cast<std::size_t>(size), 0);
  }
  return out;
}

}  // namespace vantrel::picgen
