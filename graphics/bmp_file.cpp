// Reading and writing BMP files. The reader takes every field of the file as hostile: offsets and
// sizes are worked out in 64 bits and checked against the bytes given and the bitmap size limit
// before any pixel is allocated or read. Relies on Bitmap's limits (graphics/bitmap.h).
#include "graphics/bmp_file.h"

#include <algorithm>
#include <string>

namespace vantrel {
namespace {

using Wide = long long;

// The file header is 14 bytes: the signature, the file size, a reserved word and the pixel data
// offset at byte 10. The info header's size field follows at byte 14.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // BITMAPCOREHEADER (OS/2 1.x)
// DecodeBmp takes a header of exactly 12 bytes or of 40 bytes or more. Of a larger one only the
// first 40 bytes' fields are read, and the palette starts after all `header_size` bytes.
constexpr std::uint32_t kInfoHeaderSize = 40;  // BITMAPINFOHEADER and its later extensions
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
// Fixed resolution fields (72 dpi) so that the same picture always gives the same bytes.
constexpr std::uint32_t kPixelsPerMetre = 2835;

// Every refusal of the reader goes through here as ImageFileError. The writers' argument errors
// throw std::invalid_argument instead.
[[noreturn]] void Fail(const std::string& what) {
  throw ImageFileError(what);
}

// Little-endian reads at offsets already checked against the span.
std::uint32_t Get16(std::span<const std::uint8_t> b, Wide at) {
  // Low byte first: the bytes 0x36 0x04 read as 0x0436, which is 1078.
  return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8);
}
std::uint32_t Get32(std::span<const std::uint8_t> b, Wide at) {
  return Get16(b, at) | (Get16(b, at + 2) << 16);
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  Put16(out, v);
  Put16(out, v >> 16);
}

// What the header says, filled by one of the two header readers and then used by DecodeBmp's
// truncation check and by ReadPixels.
struct Layout {
  Wide width = 0;
  Wide height = 0;  // always positive here
  bool top_down = false;
  std::uint32_t bpp = 0;
  std::vector<Colour> palette;
};

// The whole palette is checked against the file before any entry is read. `count` is at most 256
// on both paths, so `at + count * entry_size` cannot overflow 64 bits.
void ReadPalette(std::span<const std::uint8_t> bytes, Wide at, Wide count, Wide entry_size,
                 Layout& layout) {
  if (count == 0) Fail("picture has an empty palette");
  if (at + count * entry_size > static_cast<Wide>(bytes.size())) Fail("truncated palette");
  layout.palette.reserve(static_cast<std::size_t>(count));
  for (Wide i = 0; i < count; ++i) {
    // Entries are stored blue, green, red, which is why the indices run backwards into Rgb.
    const Wide e = at + i * entry_size;  // blue, green, red[, reserved]
    layout.palette.push_back(Rgb(bytes[e + 2], bytes[e + 1], bytes[e]));
  }
}

// The 12-byte header of OS/2 1.x files: 16-bit unsigned sizes, always bottom-up, 3-byte palette
// entries filling the room before the pixels (up to 2^bpp of them).
void ReadCoreHeader(std::span<const std::uint8_t> bytes, Wide pixel_offset, Layout& layout) {
  // Width, height and bit depth sit at bytes 18, 20 and 24. Byte 22, the planes field, is skipped.
  // These sizes are unsigned, so a width of 0 is the only bad one CheckDecodedSize can see here.
  const Wide h = kFileHeaderSize;
  layout.width = Get16(bytes, h + 4);
  layout.height = Get16(bytes, h + 6);
  layout.bpp = Get16(bytes, h + 10);
  if (layout.bpp != 1 && layout.bpp != 4 && layout.bpp != 8 && layout.bpp != 24) {
    Fail("unsupported bit depth " + std::to_string(layout.bpp));
  }
  CheckDecodedSize(layout.width, layout.height);
  if (layout.bpp <= 8) {
    const Wide at = h + kCoreHeaderSize;
    // For example, a pixel offset of 74 leaves 48 bytes after the 26-byte headers, so room is 16
    // entries. A 4-bit picture then gets all 16 entries, and an 8-bit one only 16. An offset at or
    // before 26 gives no entries, which ReadPalette refuses.
    const Wide room = pixel_offset > at ? (pixel_offset - at) / 3 : 0;
    ReadPalette(bytes, at, std::min<Wide>(Wide{1} << layout.bpp, room), 3, layout);
  }
}

void ReadInfoHeader(std::span<const std::uint8_t> bytes, std::uint32_t header_size,
                    Layout& layout) {
  const Wide h = kFileHeaderSize;
  // Signed fields: a negative height marks rows stored top-down.
  const auto width = static_cast<std::int32_t>(Get32(bytes, h + 4));
  const auto height = static_cast<std::int32_t>(Get32(bytes, h + 8));
  layout.bpp = Get16(bytes, h + 14);
  const std::uint32_t compression = Get32(bytes, h + 16);
  const std::uint32_t colours_used = Get32(bytes, h + 32);

  if (width < 0) Fail("negative picture width " + std::to_string(width));
  layout.width = width;
  layout.top_down = height < 0;
  // Negating INT_MIN in 64 bits gives 2^31, which CheckDecodedSize then refuses rather than
  // overflowing.
  layout.height = height < 0 ? -Wide{height} : Wide{height};  // INT_MIN too, in 64 bits
  if (layout.bpp != 1 && layout.bpp != 4 && layout.bpp != 8 && layout.bpp != 24 &&
      layout.bpp != 32) {
    Fail("unsupported bit depth " + std::to_string(layout.bpp));
  }
  // The masks follow a 40-byte header and lie inside the larger ones, at the same place. Only
  // 32-bit pictures may have them, and those have no palette.
  if (compression == kBiBitfields && layout.bpp == 32) {
    // The masks are at byte 54. This is checked separately because a 40-byte header's own check
    // only reaches byte 54.
    const Wide masks = h + kInfoHeaderSize;
    if (masks + 12 > static_cast<Wide>(bytes.size())) Fail("truncated header");
    // Only red, green, blue in bytes 2, 1, 0 is accepted, the order ReadPixels' 32-bit branch
    // reads.
    if (Get32(bytes, masks) != 0x00FF0000 || Get32(bytes, masks + 4) != 0x0000FF00 ||
        Get32(bytes, masks + 8) != 0x000000FF) {
      Fail("unsupported colour masks");
    }
  } else if (compression != kBiRgb) {
    Fail("unsupported compression " + std::to_string(compression));
  }
  // The size is checked before the palette is read and long before any allocation.
  CheckDecodedSize(layout.width, layout.height);
  if (layout.bpp <= 8) {
    const Wide full = Wide{1} << layout.bpp;
    if (colours_used > full) {
      Fail("palette of " + std::to_string(colours_used) + " colours is too large for " +
           std::to_string(layout.bpp) + " bits per pixel");
    }
    // A colours_used of 0 means the full 2^bpp palette. An 8-bit picture with 0 reads 256
    // four-byte entries, 1024 bytes from byte 54 after a 40-byte header.
    ReadPalette(bytes, h + header_size, colours_used == 0 ? full : colours_used, 4, layout);
  }
}

[[noreturn]] void BadIndex(unsigned index, std::size_t colours) {
  Fail("palette index " + std::to_string(index) + " out of range (" + std::to_string(colours) +
       " colours)");
}

// Rows are padded to 4 bytes.
Wide Stride(const Layout& layout) {
  // For example, width 5 at 24 bits is 120 bits, rounded up to 4 words, 16 bytes. Width 3 at 1 bit
  // needs 4 bytes.
  return (layout.width * layout.bpp + 31) / 32 * 4;
}

// The caller has checked that every row lies inside `bytes`.
void ReadPixels(std::span<const std::uint8_t> bytes, Wide pixel_offset, const Layout& layout,
                Bitmap& out) {
  const Wide width = layout.width, height = layout.height, stride = Stride(layout);
  const std::size_t colours = layout.palette.size();
  for (Wide row = 0; row < height; ++row) {
    const std::uint8_t* in = bytes.data() + pixel_offset + stride * row;
    // Without top_down the file's first row is the picture's bottom row.
    Colour* px = out.Row(static_cast<int>(layout.top_down ? row : height - 1 - row));
    switch (layout.bpp) {
      case 1:
      case 4:
      case 8: {
        // 8 pixels per byte at 1 bit, 2 at 4 bits, 1 at 8 bits.
        const unsigned bpp = layout.bpp, mask = (1u << bpp) - 1, per_byte = 8 / bpp;
        for (Wide x = 0; x < width; ++x) {
          // Leftmost pixel in the most significant bits.
          const unsigned shift = 8 - bpp * (1 + static_cast<unsigned>(x % per_byte));
          const unsigned index = (in[x / per_byte] >> shift) & mask;
          // A short palette is only found out here, pixel by pixel. The throw discards the bitmap
          // already made.
          if (index >= colours) BadIndex(index, colours);
          px[x] = layout.palette[index];
        }
        break;
      }
      case 24:
        for (Wide x = 0; x < width; ++x, in += 3) px[x] = Rgb(in[2], in[1], in[0]);
        break;
      // Only 32 can reach here, since both header readers refuse other depths. The fourth byte is
      // skipped.
      default:  // 32: blue, green, red, unused
        for (Wide x = 0; x < width; ++x, in += 4) px[x] = Rgb(in[2], in[1], in[0]);
        break;
    }
  }
}

void PutHeaders(std::vector<std::uint8_t>& out, int width, int height, std::uint32_t bpp,
                std::uint32_t colours, std::uint32_t data_size) {
  // That is 54 for a 24-bit picture, and 1078 for 256 colours.
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * colours;
  out.reserve(offset + data_size);
  out.push_back('B');
  out.push_back('M');
  Put32(out, offset + data_size);
  Put32(out, 0);
  Put32(out, offset);
  Put32(out, kInfoHeaderSize);
  Put32(out, static_cast<std::uint32_t>(width));
  // Both encoders write rows from the bottom to match.
  Put32(out, static_cast<std::uint32_t>(height));  // positive: bottom-up
  Put16(out, 1);
  Put16(out, bpp);
  Put32(out, kBiRgb);
  Put32(out, data_size);
  Put32(out, kPixelsPerMetre);
  Put32(out, kPixelsPerMetre);
  // The colours-used field: 0 for 24-bit pictures, which DecodeBmp would read as "no palette"
  // because it only reads palettes at 8 bits or fewer.
  Put32(out, colours);
  Put32(out, 0);
}

void CheckWritableSize(int width, int height) {
  // The writers refuse an empty picture, where Bitmap's own check would let it through.
  if (width <= 0 || height <= 0) throw std::invalid_argument("picture has no pixels");
  Bitmap::CheckFits(width, height);
}

}  // namespace

// Stricter than Bitmap::Fits: a file must have at least one pixel, and both failures are
// ImageFileError.
void CheckDecodedSize(long long width, long long height) {
  if (width <= 0 || height <= 0) Fail("picture has no pixels");
  if (!Bitmap::Fits(width, height)) Fail(Bitmap::TooLargeText(width, height));
}

Bitmap DecodeBmp(std::span<const std::uint8_t> bytes) {
  const Wide size = static_cast<Wide>(bytes.size());
  if (!HasBmpSignature(bytes)) Fail("not a BMP file");
  // 18 bytes hold the pixel offset and the header size field, the only fields read before the
  // header size is known.
  if (size < kFileHeaderSize + 4) Fail("truncated header");
  const Wide pixel_offset = Get32(bytes, 10);
  const std::uint32_t header_size = Get32(bytes, kFileHeaderSize);
  if (header_size != kCoreHeaderSize && header_size < kInfoHeaderSize) {
    Fail("unsupported header size " + std::to_string(header_size));
  }
  // The declared header must lie inside the file, which keeps every Get16 and Get32 in the header
  // readers in range.
  if (kFileHeaderSize + Wide{header_size} > size) Fail("truncated header");

  Layout layout;
  if (header_size == kCoreHeaderSize) {
    ReadCoreHeader(bytes, pixel_offset, layout);
  } else {
    ReadInfoHeader(bytes, header_size, layout);
  }
  if (pixel_offset >= size) {
    Fail("pixel data offset " + std::to_string(pixel_offset) + " lies past the end of the file");
  }
  // Checked before the bitmap is made, so that a short file never costs a large allocation. The
  // last row's padding may be missing; its pixels may not.
  const Wide last_row = (layout.width * layout.bpp + 7) / 8;
  // For example, width 5 at 24 bits and height 2 need `pixel_offset + 16 + 15` bytes. The sizes
  // are limited by now, so this product stays far inside 64 bits.
  if (pixel_offset + Stride(layout) * (layout.height - 1) + last_row > size) {
    Fail("truncated pixel data");
  }
  // Both sides fit an int because CheckDecodedSize has passed.
  Bitmap out(static_cast<int>(layout.width), static_cast<int>(layout.height));
  ReadPixels(bytes, pixel_offset, layout, out);
  return out;
}

std::vector<std::uint8_t> EncodeBmp24(const Bitmap& image) {
  CheckWritableSize(image.Width(), image.Height());
  const auto width = static_cast<std::uint32_t>(image.Width());
  // For example, width 5 needs 15 bytes, padded to 16.
  const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t data_size = stride * static_cast<std::uint32_t>(image.Height());
  std::vector<std::uint8_t> out;
  PutHeaders(out, image.Width(), image.Height(), 24, 0, data_size);
  for (int y = image.Height() - 1; y >= 0; --y) {
    const Colour* in = image.Row(y);
    for (std::uint32_t x = 0; x < width; ++x) {
      out.push_back(BlueOf(in[x]));
      out.push_back(GreenOf(in[x]));
      out.push_back(RedOf(in[x]));
    }
    // Padding bytes are zero so the same picture always gives the same bytes.
    out.resize(out.size() + (stride - width * 3), 0);
  }
  return out;
}

std::vector<std::uint8_t> EncodeBmp8(const PalettedImage& image) {
  CheckWritableSize(image.width, image.height);
  const auto width = static_cast<std::size_t>(image.width);
  const auto height = static_cast<std::size_t>(image.height);
  // One index per pixel, row by row from the top.
  if (image.indices.size() != width * height) {
    throw std::invalid_argument("paletted picture has " + std::to_string(image.indices.size()) +
                                " indices for " + std::to_string(width * height) + " pixels");
  }
  const std::size_t colours = image.palette.size();
  // An 8-bit file holds at most 256 entries, and an empty palette could name no pixel.
  if (colours == 0 || colours > 256) {
    throw std::invalid_argument("palette of " + std::to_string(colours) +
                                " colours (1 to 256 allowed)");
  }
  for (const std::uint8_t index : image.indices) {
    if (index >= colours) {
      throw std::invalid_argument("palette index " + std::to_string(index) + " out of range (" +
                                  std::to_string(colours) + " colours)");
    }
  }
  // For example, width 5 gives a stride of 8 bytes, 3 of them padding.
  const std::size_t stride = (width + 3) / 4 * 4;
  std::vector<std::uint8_t> out;
  PutHeaders(out, image.width, image.height, 8, static_cast<std::uint32_t>(colours),
             static_cast<std::uint32_t>(stride * height));
  for (const Colour c : image.palette) {
    out.push_back(BlueOf(c));
    out.push_back(GreenOf(c));
    out.push_back(RedOf(c));
    out.push_back(0);
  }
  // Counts down from height - 1 to 0. Testing before decrementing keeps the unsigned y from
  // wrapping.
  for (std::size_t y = height; y-- > 0;) {
    const std::uint8_t* row = image.indices.data() + y * width;
    out.insert(out.end(), row, row + width);
    out.resize(out.size() + (stride - width), 0);
  }
  return out;
}

}  // namespace vantrel
