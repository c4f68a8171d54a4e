// PNG files through libpng's simplified API, which keeps its setjmp error handling inside libpng
// and hands back a message, turned here into ImageFileError. The picture size from the header is
// checked against the bitmap limit before the pixel buffer is allocated.
#include "graphics/png_file.h"

#include <png.h>

#include <cstring>
#include <string>

namespace vantrel {
namespace {

// A png_image that is always released, also when an exception leaves the function.
struct PngImage {
  png_image image;
  PngImage() {
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
  }
  ~PngImage() { png_image_free(&image); }
  PngImage(const PngImage&) = delete;
  PngImage& operator=(const PngImage&) = delete;
};

[[noreturn]] void Fail(const png_image& image) {
  throw ImageFileError(std::string("damaged PNG: ") + image.message);
}

}  // namespace

Bitmap DecodePng(std::span<const std::uint8_t> bytes) {
  if (!HasPngSignature(bytes)) throw ImageFileError("not a PNG file");
  PngImage png;
  if (!png_image_begin_read_from_memory(&png.image, bytes.data(), bytes.size())) Fail(png.image);
  const unsigned long long width = png.image.width, height = png.image.height;
  CheckDecodedSize(png.image.width, png.image.height);
  png.image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width * height * 3));
  // Transparent pixels are laid on white, the colour of a fresh bitmap.
  const png_color white{0xFF, 0xFF, 0xFF};
  if (!png_image_finish_read(&png.image, &white, rgb.data(), 0, nullptr)) Fail(png.image);

  Bitmap out(static_cast<int>(width), static_cast<int>(height));
  const std::uint8_t* in = rgb.data();
  for (int y = 0; y < out.Height(); ++y) {
    Colour* row = out.Row(y);
    for (int x = 0; x < out.Width(); ++x, in += 3) row[x] = Rgb(in[0], in[1], in[2]);
  }
  return out;
}

std::vector<std::uint8_t> EncodePng(const Bitmap& image) {
  if (image.Empty()) throw std::invalid_argument("picture has no pixels");
  std::vector<std::uint8_t> rgb;
  rgb.reserve(image.Pixels().size() * 3);
  for (const Colour c : image.Pixels()) {
    rgb.push_back(RedOf(c));
    rgb.push_back(GreenOf(c));
    rgb.push_back(BlueOf(c));
  }
  PngImage png;
  png.image.width = static_cast<png_uint_32>(image.Width());
  png.image.height = static_cast<png_uint_32>(image.Height());
  png.image.format = PNG_FORMAT_RGB;
  // Speed over size: the tools write a picture per frame of a deal, and on the noisy felt the
  // default compression spends most of their time.
  png.image.flags = PNG_IMAGE_FLAG_FAST;
  // The simplified writer adds no time chunk, so the same bitmap always gives the same bytes.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png.image);
  std::vector<std::uint8_t> out(size);
  if (!png_image_write_to_memory(&png.image, out.data(), &size, 0, rgb.data(), 0, nullptr)) {
    throw std::runtime_error(std::string("cannot encode PNG: ") + png.image.message);
  }
  out.resize(size);
  return out;
}

}  // namespace vantrel
