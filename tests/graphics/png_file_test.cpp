// PNG files: round trips, the fixed form of what we write, other PNG forms read as 8-bit RGB, and
// damaged or hostile files. Other forms are made with libpng directly.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "graphics/png_file.h"
#include "tests/graphics/bitmap_testing.h"
#include "tests/graphics/png_writer.h"

namespace vantrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bitmap RandomPicture(int width, int height, unsigned seed) {
  std::mt19937 random(seed);
  Bitmap b(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) b.SetPixel(x, y, random() & 0xFFFFFF);
  }
  return b;
}

std::string DecodeError(const Bytes& file) {
  return testing::PngDecodeError(file);
}

// The chunk types of a PNG file in order.
std::vector<std::string> Chunks(const Bytes& file) {
  std::vector<std::string> out;
  for (std::size_t at = 8; at + 12 <= file.size();) {
    const std::size_t length = std::size_t{file[at]} << 24 | std::size_t{file[at + 1]} << 16 |
                               std::size_t{file[at + 2]} << 8 | file[at + 3];
    out.emplace_back(reinterpret_cast<const char*>(&file[at + 4]), 4);
    at += 12 + length;
  }
  return out;
}

void SetBig32(Bytes& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

// Gives the IHDR chunk (always first, at byte 8) a new size and a matching CRC.
Bytes WithHeaderSize(Bytes file, std::uint32_t width, std::uint32_t height) {
  SetBig32(file, 16, width);
  SetBig32(file, 20, height);
  SetBig32(file, 29, testing::PngCrc(&file[12], 17));
  return file;
}

// A PNG written by libpng in another pixel form.
Bytes WriteWithLibpng(int width, int height, png_uint_32 format, const Bytes& pixels) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr)) return {};
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr)) {
    return {};
  }
  out.resize(size);
  return out;
}

TEST(Png, RoundTripsEveryPixelExactly) {
  for (const auto& [w, h] : {std::pair{1, 1}, {37, 11}, {3, 64}}) {
    const Bitmap image = RandomPicture(w, h, static_cast<unsigned>(w * 100 + h));
    const Bitmap back = DecodePng(EncodePng(image));
    EXPECT_FALSE(back.IsTwoColour());
    EXPECT_TRUE(SameBitmap(back, image)) << w << " x " << h;
  }
}

TEST(Png, WritesDeterministicEightBitRgbWithoutATimeChunk) {
  const Bitmap image = RandomPicture(20, 9, 3);
  const Bytes a = EncodePng(image), b = EncodePng(image);
  EXPECT_EQ(a, b);
  ASSERT_GT(a.size(), 33u);
  EXPECT_EQ(a[24], 8);  // bit depth
  EXPECT_EQ(a[25], 2);  // colour type: RGB
  const std::vector<std::string> chunks = Chunks(a);
  ASSERT_FALSE(chunks.empty());
  EXPECT_EQ(chunks.front(), "IHDR");
  EXPECT_EQ(chunks.back(), "IEND");
  for (const std::string& c : chunks) EXPECT_NE(c, "tIME");
  EXPECT_THROW(EncodePng(Bitmap()), std::invalid_argument);
}

TEST(Png, ReadsOtherFormsAsRgbWithTransparencyOnWhite) {
  // Grey: each byte a grey level.
  const Bytes grey = {0, 128, 255, 7, 200, 30};
  const Bitmap g = DecodePng(WriteWithLibpng(3, 2, PNG_FORMAT_GRAY, grey));
  ASSERT_EQ(g.Width(), 3);
  ASSERT_EQ(g.Height(), 2);
  EXPECT_EQ(g.Pixel(1, 0), Rgb(128, 128, 128));
  EXPECT_EQ(g.Pixel(0, 1), Rgb(7, 7, 7));

  // RGBA: opaque pixels keep their colour, fully transparent ones become white.
  const Bytes rgba = {10, 20, 30, 255, 99, 99, 99, 0, 0, 0, 0, 0, 1, 2, 3, 255};
  const Bitmap c = DecodePng(WriteWithLibpng(2, 2, PNG_FORMAT_RGBA, rgba));
  EXPECT_EQ(c.Pixel(0, 0), Rgb(10, 20, 30));
  EXPECT_EQ(c.Pixel(1, 0), kWhite);
  EXPECT_EQ(c.Pixel(0, 1), kWhite);
  EXPECT_EQ(c.Pixel(1, 1), Rgb(1, 2, 3));
}

TEST(Png, DamagedFilesAreRefused) {
  const Bytes good = EncodePng(RandomPicture(16, 16, 9));
  ASSERT_EQ(DecodeError(good), "decoded");
  EXPECT_EQ(DecodeError({}), "not a PNG file");
  EXPECT_EQ(DecodeError({'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}), "not a PNG file");

  EXPECT_EQ(DecodeError(WithHeaderSize(good, 100000, 100000)),
            "picture of 100000 x 100000 pixels is larger than allowed");
  EXPECT_EQ(DecodeError(WithHeaderSize(good, 8192, 8192)),
            "picture of 8192 x 8192 pixels is larger than allowed");
  // Allowed by size, but the data is for 16 x 16.
  EXPECT_NE(DecodeError(WithHeaderSize(good, 4000, 4000)), "decoded");

  Bytes bad_crc = good;
  bad_crc[29] ^= 1;
  EXPECT_NE(DecodeError(bad_crc), "decoded");

  // Flipped bytes in the compressed data.
  Bytes bad_data = good;
  for (std::size_t i = 45; i < bad_data.size() - 20; i += 7) bad_data[i] ^= 0x55;
  EXPECT_NE(DecodeError(bad_data), "decoded");

  // Every cut, down to the bare signature.
  for (std::size_t n = 8; n < good.size() - 12; ++n) {
    const Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    const std::string error = DecodeError(cut);
    EXPECT_NE(error, "decoded") << "cut to " << n;
    EXPECT_EQ(error.rfind("damaged PNG: ", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace vantrel
