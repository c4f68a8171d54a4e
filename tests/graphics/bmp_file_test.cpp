// BMP files: round trips of every supported bit depth, header kind and row order through the
// tests' own writer of BMP bytes, the program's writers' exact layout, and damaged or hostile
// files.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "graphics/bmp_file.h"
#include "tests/graphics/bitmap_testing.h"
#include "tests/graphics/bmp_writer.h"

namespace vantrel {
namespace {

using testing::BmpRecipe;
using testing::Bytes;
using testing::Set16;
using testing::Set32;
using testing::WriteBmp;

// A picture for `bpp` bits with pseudo-random content; for paletted depths the palette has
// `colours` entries and every entry is used somewhere. Returns the file and what it shows.
struct Sample {
  BmpRecipe recipe;
  Bitmap expected;
};

// Builds a reproducible picture from a generator seeded by the form. For paletted depths, pixels
// in row-major order take palette indices 0, 1, 2, … until the palette runs out, and every later
// pixel takes a random index. Deeper pictures get a random 24-bit colour per pixel. The recipe's
// values and the expected bitmap are filled in the same loop, so they match pixel for pixel.
Sample MakeSample(std::uint32_t bpp, std::uint32_t header_size, bool top_down, int colours = 0,
                  int width = 13, int height = 5) {
  // Each form gets its own seed. For example, 24 bits, a 40-byte header and top-down give 24 *
  // 1000 + 40 + 1 = 24041.
  std::mt19937 random(bpp * 1000 + header_size + (top_down ? 1 : 0));
  Sample s;
  s.recipe.header_size = header_size;
  s.recipe.bpp = bpp;
  s.recipe.width = width;
  s.recipe.height = height;
  s.recipe.top_down = top_down;
  if (bpp <= 8) {
    // A colours argument of 0 asks for the full 2^bpp palette, so 4 bits give 1 << 4 = 16 entries.
    const int n = colours > 0 ? colours : 1 << bpp;
    // Only the low 24 bits are kept, so each entry is a plain RGB colour.
    for (int i = 0; i < n; ++i) s.recipe.palette.push_back(random() & 0xFFFFFF);
  }
  s.expected = Bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // This is the row-major position. At width 13, pixel (2, 1) has i = 15.
      const int i = y * width + x;
      std::uint32_t v;
      if (bpp <= 8) {
        // With 11 colours and width 13, pixels 0 to 10 of the top row take indices 0 to 10, and
        // the last two take random ones.
        v = static_cast<std::uint32_t>(i) < s.recipe.palette.size()
                ? static_cast<std::uint32_t>(i)
                : static_cast<std::uint32_t>(random() % s.recipe.palette.size());
        // The expected bitmap holds the palette colour, while the recipe's values hold the index.
        s.expected.SetPixel(x, y, s.recipe.palette[v]);
      } else {
        v = random() & 0xFFFFFF;
        s.expected.SetPixel(x, y, v);
      }
      // There is one value per pixel, either an index or a colour, in the same order as the loops
      // above.
      s.recipe.values.push_back(v);
    }
  }
  return s;
}

struct RoundTripCase {
  const char* name;
  std::uint32_t bpp;
  std::uint32_t header_size;
  bool top_down;
  // The table below uses 11, 70 and 20 to test palettes shorter than the bit depth allows.
  int colours = 0;  // palette entries; 0: the full 2^bpp
  // This is the header's compression field; 3 appears only in the two Bitfields cases.
  std::uint32_t compression = 0;
};

class BmpRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// MakeSample takes no compression, so it is set on the recipe afterwards. A decoded file is
// expected in full colour, never two-coloured.
TEST_P(BmpRoundTrip, DecodesWhatTheFileHolds) {
  const RoundTripCase& c = GetParam();
  Sample s = MakeSample(c.bpp, c.header_size, c.top_down, c.colours);
  s.recipe.compression = c.compression;
  const Bitmap decoded = DecodeBmp(WriteBmp(s.recipe));
  EXPECT_FALSE(decoded.IsTwoColour());
  EXPECT_TRUE(SameBitmap(decoded, s.expected));
}

// The forms cover header sizes of 12, 40, 108 and 124 bytes. The 12-byte headers are tested only
// bottom-up and up to 24 bits, which matches the refusal of 32 bits in CoreHeaderFaults.
const RoundTripCase kRoundTrips[] = {
    {"Info1BottomUp", 1, 40, false},
    {"Info1TopDown", 1, 40, true},
    {"Info4BottomUp", 4, 40, false},
    {"Info4TopDown", 4, 40, true},
    {"Info4FewColours", 4, 40, false, 11},
    {"Info8BottomUp", 8, 40, false},
    {"Info8TopDown", 8, 40, true},
    {"Info8FewColours", 8, 40, true, 70},
    {"Info24BottomUp", 24, 40, false},
    {"Info24TopDown", 24, 40, true},
    {"Info32BottomUp", 32, 40, false},
    {"Info32TopDown", 32, 40, true},
    {"Info32Bitfields", 32, 40, false, 0, 3},
    {"V4Bits8", 8, 108, false, 20},
    {"V4Bits24TopDown", 24, 108, true},
    {"V5Bits1TopDown", 1, 124, true},
    {"V5Bits32Bitfields", 32, 124, true, 0, 3},
    {"Core1", 1, 12, false},
    {"Core4", 4, 12, false},
    {"Core8", 8, 12, false},
    {"Core24", 24, 12, false},
};
INSTANTIATE_TEST_SUITE_P(AllForms, BmpRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// At width 9 the last row's padding is 2 bytes at 1 bit (2 row bytes), 3 bytes at 8 bits and 1
// byte at 24 bits. Removing that padding must still decode.
TEST(DecodeBmp, AcceptsAFileWithoutTheLastRowsPadding) {
  for (std::uint32_t bpp : {1u, 8u, 24u}) {
    Sample s = MakeSample(bpp, 40, false, 0, 9, 3);
    s.recipe.drop_last_padding = true;
    const Bytes file = WriteBmp(s.recipe);
    EXPECT_TRUE(SameBitmap(DecodeBmp(file), s.expected)) << bpp << " bits";
    // One byte less and the last row's pixels are cut.
    const Bytes cut(file.begin(), file.end() - 1);
    EXPECT_THROW(DecodeBmp(cut), ImageFileError) << bpp << " bits";
  }
}

TEST(EncodeBmp24, WritesTheStandardBottomUpLayoutWithPaddedRows) {
  Bitmap image(3, 2);
  image.SetPixel(0, 0, Rgb(0x10, 0x20, 0x30));
  image.SetPixel(2, 0, Rgb(0xA1, 0xB2, 0xC3));
  image.SetPixel(0, 1, Rgb(0x01, 0x02, 0x03));
  const Bytes file = EncodeBmp24(image);
  // 3 pixels of 3 bytes padded to 12 per row.
  ASSERT_EQ(file.size(), 54u + 2 * 12);
  const Bytes header = {'B', 'M', 78, 0,  0, 0, 0,  0,  0, 0, 54, 0, 0, 0, 40, 0, 0,  0,
                        3,   0,   0,  0,  2, 0, 0,  0,  1, 0, 24, 0, 0, 0, 0,  0, 24, 0,
                        0,   0,   19, 11, 0, 0, 19, 11, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0};
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 54), header);
  // First stored row is the bottom one (y = 1); blue, green, red; padding zero.
  const Bytes bottom = {0x03, 0x02, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0};
  const Bytes top = {0x30, 0x20, 0x10, 0xFF, 0xFF, 0xFF, 0xC3, 0xB2, 0xA1, 0, 0, 0};
  EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 66), bottom);
  EXPECT_EQ(Bytes(file.begin() + 66, file.end()), top);
}

TEST(EncodeBmp24, MatchesAnIndependentWriterAndReadsBack) {
  // Widths 4, 1, 2 and 3 give 24-bit rows of 12, 3, 6 and 9 bytes. This covers padding of 0, 1, 3
  // and 3 bytes, and 5 and 17 repeat the case of 1 byte of padding.
  for (const int width : {1, 2, 3, 4, 5, 17}) {
    Sample s = MakeSample(24, 40, false, 0, width, 4);
    const Bytes file = EncodeBmp24(s.expected);
    // The file must equal, byte for byte, what the tests' writer makes from a bottom-up,
    // 40-byte-header recipe.
    EXPECT_EQ(file, WriteBmp(s.recipe)) << "width " << width;
    EXPECT_TRUE(SameBitmap(DecodeBmp(file), s.expected)) << "width " << width;
  }
}

TEST(EncodeBmp24, WritesOnlyTheColourOfATwoColouredBitmap) {
  // Gradient is never white, so after the reduction only pixel (1, 1) stays white and every other
  // pixel turns black.
  Bitmap image = Gradient(6, 3);
  image.SetPixel(1, 1, kWhite);
  image.ReduceToTwoColours();
  const Bitmap back = DecodeBmp(EncodeBmp24(image));
  EXPECT_FALSE(back.IsTwoColour());
  EXPECT_EQ(back.Pixel(1, 1), kWhite);
  EXPECT_EQ(back.Pixel(0, 0), kBlack);
}

TEST(EncodeBmp8, WritesExactlyThePaletteGivenAndReadsBack) {
  PalettedImage image;
  image.width = 5;
  image.height = 3;
  image.palette = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(1, 2, 3)};
  image.indices = {0, 1, 2, 2, 1, 1, 0, 0, 2, 2, 2, 1, 0, 1, 2};
  const Bytes file = EncodeBmp8(image);
  // The pixel data starts after 54 header bytes and three 4-byte palette entries, at 66. A 5-byte
  // row is padded to a stride of 8.
  const std::size_t offset = 54 + 3 * 4, stride = 8;
  ASSERT_EQ(file.size(), offset + 3 * stride);
  EXPECT_EQ(file[10], offset);
  EXPECT_EQ(file[28], 8);  // bits per pixel
  EXPECT_EQ(file[46], 3);  // colours used
  // Entries are stored as blue, green, red and a zero byte, so red (255, 0, 0) becomes 0, 0, 255,
  // 0.
  const Bytes palette = {0, 0, 255, 0, 0, 255, 0, 0, 3, 2, 1, 0};
  EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + offset), palette);
  // The bottom row first, padded with zeros to 8 bytes.
  const Bytes bottom = {2, 1, 0, 1, 2, 0, 0, 0};
  EXPECT_EQ(Bytes(file.begin() + offset, file.begin() + offset + stride), bottom);

  const Bitmap back = DecodeBmp(file);
  ASSERT_EQ(back.Width(), 5);
  ASSERT_EQ(back.Height(), 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      EXPECT_EQ(back.Pixel(x, y), image.palette[image.indices[y * 5 + x]]) << x << "," << y;
    }
  }
}

TEST(EncodeBmp8, FullPaletteOfTemplateStripForm) {
  // The template strip's form: 256 entries of which only the last is white.
  PalettedImage image;
  image.width = 7;
  image.height = 2;
  // Index i maps to Rgb(i, 0, 0), except index 255, which is white.
  for (int i = 0; i < 256; ++i) image.palette.push_back(i == 255 ? kWhite : Rgb(i, 0, 0));
  image.indices = {255, 0, 1, 254, 255, 255, 7, 3, 3, 3, 255, 0, 0, 128};
  const Bytes file = EncodeBmp8(image);
  // The file holds 256 entries of 4 bytes, plus two 7-byte rows each padded to 8.
  EXPECT_EQ(file.size(), 54u + 1024 + 2 * 8);
  // A count of 256 needs both bytes of the little-endian field.
  EXPECT_EQ(file[46] | file[47] << 8, 256);
  const Bitmap back = DecodeBmp(file);
  EXPECT_EQ(back.Pixel(0, 0), kWhite);
  // Pixel (6, 1) reads indices[7 + 6] = 128.
  EXPECT_EQ(back.Pixel(3, 0), Rgb(254, 0, 0));
  EXPECT_EQ(back.Pixel(6, 1), Rgb(128, 0, 0));
}

TEST(EncodeBmp, RejectsWhatCannotBeWritten) {
  EXPECT_THROW(EncodeBmp24(Bitmap()), std::invalid_argument);
  // The fields in order are width, height, indices and palette.
  PalettedImage image{2, 2, {0, 1, 2, 1}, {kBlack, kWhite}};
  EXPECT_THROW(EncodeBmp8(image), std::invalid_argument);  // index 2 of 2 colours
  image.indices = {0, 1, 1};
  EXPECT_THROW(EncodeBmp8(image), std::invalid_argument);  // 3 indices for 4 pixels
  image.indices = {0, 0, 0, 0};
  image.palette.clear();
  EXPECT_THROW(EncodeBmp8(image), std::invalid_argument);
  // An 8-bit index reaches only 256 entries.
  image.palette.assign(257, kBlack);
  EXPECT_THROW(EncodeBmp8(image), std::invalid_argument);
  // A zero width is refused even with an empty index list and a valid palette.
  image = PalettedImage{0, 5, {}, {kBlack}};
  EXPECT_THROW(EncodeBmp8(image), std::invalid_argument);
}

// Damaged and hostile files, each made from a small valid 8-bit file: 4 x 3 pixels, 4 colours,
// header at 14, palette at 54, pixels at 70, rows of 4 bytes, 82 bytes in all.
Bytes ValidFile() {
  BmpRecipe s;
  s.bpp = 8;
  s.width = 4;
  s.height = 3;
  s.palette = {kBlack, kWhite, Rgb(1, 2, 3), Rgb(9, 8, 7)};
  s.values = {0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 1, 1};
  return WriteBmp(s);
}

struct HostileCase {
  const char* name;
  std::function<void(Bytes&)> damage;
  const char* message;
};

class HostileBmp : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileBmp, IsRefusedWithAClearMessage) {
  // The untouched file is checked first, so a refusal can come only from the damage.
  Bytes file = ValidFile();
  ASSERT_EQ(file.size(), 82u);
  ASSERT_NO_THROW(DecodeBmp(file));
  GetParam().damage(file);
  try {
    DecodeBmp(file);
    FAIL() << "decoded";
  } catch (const ImageFileError& e) {
    EXPECT_STREQ(e.what(), GetParam().message);
  }
}

void Truncate(Bytes& b, std::size_t n) {
  b.resize(n);
}

// The damage writes at these offsets of the BMP headers: 10 for the pixel data offset, 14 for the
// info header size, 18 and 22 for width and height, 28 for bit depth, 30 for compression and 46
// for colours used.
const HostileCase kHostile[] = {
    {"Empty", [](Bytes& b) { b.clear(); }, "not a BMP file"},
    {"OtherSignature", [](Bytes& b) { b[0] = 'P'; }, "not a BMP file"},
    {"FileHeaderOnly", [](Bytes& b) { Truncate(b, 14); }, "truncated header"},
    {"HeaderCut", [](Bytes& b) { Truncate(b, 40); }, "truncated header"},
    {"UnknownHeaderSize", [](Bytes& b) { Set32(b, 14, 20); }, "unsupported header size 20"},
    {"HugeHeaderSize", [](Bytes& b) { Set32(b, 14, 0xFFFFFFF0); }, "truncated header"},
    {"PaletteCut", [](Bytes& b) { Truncate(b, 60); }, "truncated palette"},
    {"PaletteLongerThanFile", [](Bytes& b) { Set32(b, 46, 200); }, "truncated palette"},
    {"PixelDataCut", [](Bytes& b) { Truncate(b, 81); }, "truncated pixel data"},
    {"PixelDataMissing", [](Bytes& b) { Truncate(b, 70); },
     "pixel data offset 70 lies past the end of the file"},
    {"OffsetPastEnd", [](Bytes& b) { Set32(b, 10, 5000); },
     "pixel data offset 5000 lies past the end of the file"},
    {"OffsetAtTopOfRange", [](Bytes& b) { Set32(b, 10, 0xFFFFFFFF); },
     "pixel data offset 4294967295 lies past the end of the file"},
    {"OffsetLeavesTooLittle", [](Bytes& b) { Set32(b, 10, 75); }, "truncated pixel data"},
    {"AbsurdSize",
     [](Bytes& b) {
       Set32(b, 18, 100000);
       Set32(b, 22, 100000);
     },
     "picture of 100000 x 100000 pixels is larger than allowed"},
    {"WidthOverSide", [](Bytes& b) { Set32(b, 18, 16385); },
     "picture of 16385 x 3 pixels is larger than allowed"},
    {"TooManyPixels",
     [](Bytes& b) {
       Set32(b, 18, 8192);
       Set32(b, 22, 8192);
     },
     "picture of 8192 x 8192 pixels is larger than allowed"},
    {"LargestAllowedButCut",
     [](Bytes& b) {
       Set32(b, 18, 16384);
       // A negative height stores the rows top-down. 16384 x 2048 is exactly the pixel limit, so
       // only the missing data can refuse the file.
       Set32(b, 22, static_cast<std::uint32_t>(-2048));
     },
     "truncated pixel data"},
    {"WidthAtTopOfRange", [](Bytes& b) { Set32(b, 18, 0x7FFFFFFF); },
     "picture of 2147483647 x 3 pixels is larger than allowed"},
    {"NegativeWidth", [](Bytes& b) { Set32(b, 18, static_cast<std::uint32_t>(-4)); },
     "negative picture width -4"},
    {"HeightIntMin", [](Bytes& b) { Set32(b, 22, 0x80000000); },
     "picture of 4 x 2147483648 pixels is larger than allowed"},
    {"ZeroWidth", [](Bytes& b) { Set32(b, 18, 0); }, "picture has no pixels"},
    {"ZeroHeight", [](Bytes& b) { Set32(b, 22, 0); }, "picture has no pixels"},
    {"IndexOutOfRange", [](Bytes& b) { b[70 + 5] = 7; },
     "palette index 7 out of range (4 colours)"},
    {"IndexOfFullRangeBeyondPalette", [](Bytes& b) { b[70] = 255; },
     "palette index 255 out of range (4 colours)"},
    {"TooManyColours", [](Bytes& b) { Set32(b, 46, 300); },
     "palette of 300 colours is too large for 8 bits per pixel"},
    {"ColourCountAtTopOfRange", [](Bytes& b) { Set32(b, 46, 0xFFFFFFFF); },
     "palette of 4294967295 colours is too large for 8 bits per pixel"},
    {"FullPaletteMissing", [](Bytes& b) { Set32(b, 46, 0); }, "truncated palette"},
    {"BitDepth16", [](Bytes& b) { Set16(b, 28, 16); }, "unsupported bit depth 16"},
    {"BitDepth0", [](Bytes& b) { Set16(b, 28, 0); }, "unsupported bit depth 0"},
    {"RunLength8", [](Bytes& b) { Set32(b, 30, 1); }, "unsupported compression 1"},
    {"Jpeg", [](Bytes& b) { Set32(b, 30, 4); }, "unsupported compression 4"},
    {"BitfieldsAt8Bits", [](Bytes& b) { Set32(b, 30, 3); }, "unsupported compression 3"},
    {"BitfieldsWithOtherMasks",
     [](Bytes& b) {
       // At 32 bits, compression 3 is accepted, so the masks at 54 are the only thing left to
       // refuse.
       Set16(b, 28, 32);
       Set32(b, 30, 3);
       Set32(b, 54, 0x000000FF);  // red where blue belongs
     },
     "unsupported colour masks"},
};
INSTANTIATE_TEST_SUITE_P(Cases, HostileBmp, ::testing::ValuesIn(kHostile),
                         [](const auto& info) { return std::string(info.param.name); });

// This returns the refusal's text, or "decoded" when the bytes decode. Any other exception leaves
// the function and fails the test.
std::string DecodeError(const Bytes& file) {
  try {
    DecodeBmp(file);
  } catch (const ImageFileError& e) {
    return e.what();
  }
  return "decoded";
}

// A 12-byte core header has 16-bit sides at 18 and 20 and its bit depth at 24. A cut to 20 bytes
// ends inside it.
TEST(DecodeBmpRobustness, CoreHeaderFaults) {
  Sample s = MakeSample(8, 12, false, 0, 6, 2);
  const Bytes file = WriteBmp(s.recipe);
  ASSERT_EQ(DecodeError(file), "decoded");
  EXPECT_EQ(DecodeError(Bytes(file.begin(), file.begin() + 20)), "truncated header");
  Bytes deep = file;
  Set16(deep, 24, 32);  // no 32-bit core files
  EXPECT_EQ(DecodeError(deep), "unsupported bit depth 32");
  Bytes wide = file;
  // 60000 is read as an unsigned 16-bit side and then hits the side limit.
  Set16(wide, 18, 60000);
  EXPECT_EQ(DecodeError(wide), "picture of 60000 x 2 pixels is larger than allowed");
  Bytes no_palette = file;
  // Offset 26 is 14 + 12, which is the end of the core header.
  Set32(no_palette, 10, 26);  // pixels right after the header leave no room for colours
  EXPECT_EQ(DecodeError(no_palette), "picture has an empty palette");
}

// Every prefix of every form, and many random corruptions of the headers, either decode or give
// ImageFileError; with the sanitizers on, this also shows that nothing is read out of bounds.
TEST(DecodeBmpRobustness, CutsAndCorruptionsNeverEscapeTheBytes) {
  // A fixed seed makes every round's corruption the same on each run.
  std::mt19937 random(7);
  for (const RoundTripCase& c : kRoundTrips) {
    Sample s = MakeSample(c.bpp, c.header_size, c.top_down, c.colours, 5, 3);
    s.recipe.compression = c.compression;
    const Bytes file = WriteBmp(s.recipe);
    // Only the last row's padding may go missing.
    const std::size_t row_bytes = (5 * c.bpp + 7) / 8,
                      padding = (row_bytes + 3) / 4 * 4 - row_bytes;
    for (std::size_t n = 0; n < file.size(); ++n) {
      const Bytes prefix(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n));
      // A prefix that loses any pixel byte must be refused. Once every pixel byte is present, the
      // full picture must come back.
      if (n < file.size() - padding) {
        EXPECT_THROW(DecodeBmp(prefix), ImageFileError) << c.name << " cut to " << n;
      } else {
        EXPECT_TRUE(SameBitmap(DecodeBmp(prefix), s.expected)) << c.name << " cut to " << n;
      }
    }
    for (int round = 0; round < 300; ++round) {
      Bytes bad = file;
      // The limit of 70 bytes confines the damage to the headers and the start of the palette or
      // pixels.
      const std::size_t limit = std::min<std::size_t>(bad.size(), 70);
      for (int k = 0; k < 3; ++k) bad[random() % limit] = static_cast<std::uint8_t>(random());
      try {
        const Bitmap b = DecodeBmp(bad);
        // A corrupted file that still decodes must not yield an empty bitmap, since the decoder
        // refuses pictures with no pixels.
        EXPECT_FALSE(b.Empty());
      } catch (const ImageFileError&) {
      }
    }
  }
}

}  // namespace
}  // namespace vantrel
