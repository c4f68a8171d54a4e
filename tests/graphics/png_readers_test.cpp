// What both PNG readers (libpng natively, the Windows Imaging Component in the Windows build, run
// under Wine) say alike: files that are not PNGs, and whole, valid PNGs larger than a bitmap may
// be, refused in the words of the size check. The files are packed by the tests' own writer
// (tests/graphics/png_writer.h).
#include <gtest/gtest.h>

#include <vector>

#include "graphics/png_file.h"
#include "tests/graphics/png_writer.h"

namespace vantrel {
namespace {

using testing::PackedPng;
using testing::PngDecodeError;
using Bytes = testing::PngBytes;

Colour Shade(std::uint32_t x, std::uint32_t y) {
  return Rgb(static_cast<std::uint8_t>(x * 40 + 5), static_cast<std::uint8_t>(y * 90 + 7),
             static_cast<std::uint8_t>(x * y + 11));
}

TEST(PngReaders, ReadAHandPackedPicture) {
  // The control for the refusals below: the packing gives a file the reader takes whole.
  const Bitmap picture = DecodePng(PackedPng(3, 2, Shade));
  ASSERT_EQ(picture.Width(), 3);
  ASSERT_EQ(picture.Height(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(picture.Pixel(x, y), Shade(x, y)) << x << "," << y;
  // More than one stored block: 200 x 120 pixels are 72,120 bytes.
  const Bitmap wide = DecodePng(PackedPng(200, 120, Shade));
  ASSERT_EQ(wide.Width(), 200);
  EXPECT_EQ(wide.Pixel(199, 119), Shade(199, 119));
}

TEST(PngReaders, RefuseWhatIsNotAPngAndAPictureLargerThanABitmap) {
  const Bytes signature_cut = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A};
  Bytes one_byte_off = PackedPng(3, 2, Shade);
  one_byte_off[4] = '\n';
  const struct {
    const char* name;
    Bytes file;
    const char* error;
  } cases[] = {
      {"no bytes", {}, "not a PNG file"},
      {"a BMP's first bytes", {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0}, "not a PNG file"},
      {"seven bytes of the signature", signature_cut, "not a PNG file"},
      {"a signature one byte off", one_byte_off, "not a PNG file"},
      {"a side one past the limit", PackedPng(16385, 1, Shade),
       "picture of 16385 x 1 pixels is larger than allowed"},
      {"the other side", PackedPng(1, 16385, Shade),
       "picture of 1 x 16385 pixels is larger than allowed"},
  };
  for (const auto& c : cases) EXPECT_EQ(PngDecodeError(c.file), c.error) << c.name;
}

}  // namespace
}  // namespace vantrel
