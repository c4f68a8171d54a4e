// The two-colour BMP form, CRC-32, the colour fingerprint and card matching, on small synthetic
// cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "graphics/bmp_form.h"
#include "recognition/crc32.h"
#include "recognition/fingerprint.h"

namespace vantrel {
namespace {

std::uint32_t Crc32(const std::vector<std::uint8_t>& bytes) {
  std::uint32_t reg = 0xFFFFFFFF;
  CrcUpdate(bytes.data(), bytes.size(), reg);
  return ~reg;
}

TEST(Crc, MatchesTheZlibCheckValue) {
  const std::string text = "123456789";
  EXPECT_EQ(Crc32({text.begin(), text.end()}), 0xCBF43926u);
}

// Lengths that run every part of the update: one sixteen-byte step alone (16), with a byte left
// over (17), with the eight-byte step and single bytes after it (62, the header of a card's
// form), and with the eight-byte step alone after seven steps (120, a card's pixel rows). The
// values are zlib's crc32 of the same bytes.
TEST(Crc, MatchesZlibOverEveryPartOfTheSlicedLoop) {
  std::vector<std::uint8_t> bytes;
  for (int k = 0; k < 120; ++k) bytes.push_back(static_cast<std::uint8_t>(k * 37 + 11));
  const struct {
    std::size_t length;
    std::uint32_t zlib;
  } cases[] = {{16, 0x24E8A988}, {17, 0xCDFC844A}, {62, 0x3955ACD3}, {120, 0x20DA8815}};
  for (const auto& c : cases) {
    EXPECT_EQ(Crc32({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(c.length)}), c.zlib)
        << c.length << " bytes";
  }
}

// Runs long enough to be folded by carry-less multiplication, where the processor has it (a
// colour fingerprint's 1,800 bytes among them), against the rule itself, bit by bit; and the
// register carried on from one call into the next.
TEST(Crc, LongRunsGiveTheRegisterOfTheRuleItself) {
  const auto bitwise = [](const std::vector<std::uint8_t>& bytes, std::size_t n) {
    std::uint32_t reg = 0xFFFFFFFF;
    for (std::size_t i = 0; i < n; ++i) {
      reg ^= bytes[i];
      for (int k = 0; k < 8; ++k) reg = (reg & 1) ? 0xEDB88320u ^ (reg >> 1) : reg >> 1;
    }
    return reg;
  };
  std::vector<std::uint8_t> bytes(4100);
  std::uint32_t seed = 12345;
  for (std::uint8_t& b : bytes) {
    seed = seed * 1103515245u + 12345u;
    b = static_cast<std::uint8_t>(seed >> 24);
  }
  for (const std::size_t n : {255u, 256u, 257u, 271u, 320u, 1000u, 1800u, 1807u, 4096u, 4100u}) {
    std::uint32_t reg = 0xFFFFFFFF;
    CrcUpdate(bytes.data(), n, reg);
    EXPECT_EQ(reg, bitwise(bytes, n)) << n << " bytes";
    // In two calls, the first one short.
    reg = 0xFFFFFFFF;
    CrcUpdate(bytes.data(), 7, reg);
    CrcUpdate(bytes.data() + 7, n - 7, reg);
    EXPECT_EQ(reg, bitwise(bytes, n)) << n << " bytes in two calls";
  }
}

TEST(Crc, MatchesZlibOverTheFormOfAPlainWhiteCell) {
  // Eleven sixteen-byte steps and six single bytes over all 182 bytes of the form.
  Bitmap white(kCellWidth, kCellHeight, kWhite);
  white.ReduceToTwoColours();
  std::vector<std::uint8_t> form;
  WriteTwoColourBmp(white, form);
  ASSERT_EQ(form.size(), 182u);
  EXPECT_EQ(Crc32(form), 0x9D89D4FBu);
  EXPECT_EQ(GetCardFingerprint(white), 0x9D89D4FBu);
}

// The colour fingerprint, as labels.txt stores it and a learned strip's bank holds it, pinned:
// pictures whose red, green and blue differ at every pixel, so that any other order of the bytes,
// of the rows or of the columns gives another value. The bytes are built here by the rule itself
// (rows from the top, each from the left, red, green, blue; pixel (0, 0) black, pixels beyond the
// picture white); the values are zlib's crc32 of them.
Colour Shade(int x, int y) {
  return Rgb(static_cast<std::uint8_t>(10 + 11 * x), static_cast<std::uint8_t>(20 + 7 * y),
             static_cast<std::uint8_t>((5 * x * y + 3) & 0xFF));
}

TEST(ColourFingerprint, IsZlibsCrc32OfTheCellsRedGreenBlueBytes) {
  const struct {
    const char* name;
    int width, height;
    std::uint32_t zlib;
  } cases[] = {
      {"a cell", kCellWidth, kCellHeight, 0x5AD13E2F},
      {"a smaller picture, white beyond it", 13, 17, 0x0C2531C7},
      {"a larger picture, its top-left cell", 25, 35, 0x5AD13E2F},
      {"no picture, all white", 0, 0, 0x397AC722},
  };
  for (const auto& c : cases) {
    Bitmap picture(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) picture.SetPixel(x, y, Shade(x, y));
    picture.SetPixel(0, 0, Rgb(200, 100, 50));  // taken as black whatever it is
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < kCellHeight; ++y) {
      for (int x = 0; x < kCellWidth; ++x) {
        const Colour p = x == 0 && y == 0              ? kBlack
                         : x < c.width && y < c.height ? Shade(x, y)
                                                       : kWhite;
        bytes.insert(bytes.end(), {RedOf(p), GreenOf(p), BlueOf(p)});
      }
    }
    ASSERT_EQ(bytes.size(), 1800u);
    EXPECT_EQ(Crc32(bytes), c.zlib) << c.name;
    EXPECT_EQ(GetColourFingerprint(picture), c.zlib) << c.name;
    if (c.width >= kCellWidth && c.height >= kCellHeight) {
      std::array<const Colour*, kCellHeight> rows;
      for (int y = 0; y < kCellHeight; ++y) rows[y] = picture.Row(y);
      EXPECT_EQ(ColourFingerprintOfRows(rows), c.zlib) << c.name;
    }
  }
}

// A 20 x 30 cell with a black outline and a small shape whose position tells cells apart.
Bitmap Cell(int mark_x, Colour ink = Rgb(20, 20, 20)) {
  Bitmap cell(kCellWidth, kCellHeight);
  for (int x = 0; x < kCellWidth; ++x) cell.SetPixel(x, 0, kBlack);
  for (int y = 0; y < kCellHeight; ++y) cell.SetPixel(0, y, kBlack);
  for (int y = 5; y < 9; ++y) cell.SetPixel(mark_x, y, ink);
  return cell;
}

TEST(BmpForm, TwoColourCellIs182BytesWithFixedHeaderAndBottomUpRows) {
  Bitmap a = Cell(3), b = Cell(11);
  a.ReduceToTwoColours();
  b.ReduceToTwoColours();
  std::vector<std::uint8_t> fa, fb;
  WriteTwoColourBmp(a, fa);
  WriteTwoColourBmp(b, fb);
  ASSERT_EQ(fa.size(), 182u);
  ASSERT_EQ(fb.size(), 182u);
  EXPECT_TRUE(std::equal(fa.begin(), fa.begin() + 62, fb.begin()));
  const std::uint8_t header[62] = {'B', 'M', 182, 0, 0, 0, 0,  0, 0, 0, 62,  0,   0,   0, 40, 0,
                                   0,   0,   20,  0, 0, 0, 30, 0, 0, 0, 1,   0,   1,   0, 0,  0,
                                   0,   0,   120, 0, 0, 0, 0,  0, 0, 0, 0,   0,   0,   0, 2,  0,
                                   0,   0,   0,   0, 0, 0, 0,  0, 0, 0, 255, 255, 255, 0};
  EXPECT_TRUE(std::equal(fa.begin(), fa.begin() + 62, header));
  // The last stored row is the top row: all black. The first stored row (y = 29) is black at
  // x = 0, white for x = 1..19, and padding zero.
  EXPECT_EQ(fa[62 + 29 * 4], 0);
  EXPECT_EQ(fa[62 + 29 * 4 + 3], 0);
  EXPECT_EQ(fa[62], 0x7F);
  EXPECT_EQ(fa[63], 0xFF);
  EXPECT_EQ(fa[64], 0xF0);
  EXPECT_EQ(fa[65], 0x00);
}

TEST(BmpForm, EmptyImageHasEmptyFormAndFingerprintZero) {
  Bitmap empty;
  std::vector<std::uint8_t> form{1, 2, 3};
  WriteTwoColourBmp(empty, form);
  EXPECT_TRUE(form.empty());
  EXPECT_EQ(GetCardFingerprint(empty), 0u);
}

// The form's rows by the plain rule, a bit a pixel: white 1, any other colour 0, leftmost pixel
// the most significant bit, (width + 7) / 8 bytes.
std::vector<std::uint8_t> PlainRow(const Colour* in, int width) {
  std::vector<std::uint8_t> row((width + 7) / 8, 0);
  for (int i = 0; i < width; ++i) {
    if (in[i] == kWhite) row[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
  }
  return row;
}

TEST(BmpForm, RowsOfEveryWidthPackAsThePlainRuleAndKeepTheirPadding) {
  std::uint32_t seed = 99;
  const auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
  const Colour inks[] = {kBlack, Rgb(200, 0, 0), Rgb(255, 255, 254), kInvalidColour};
  for (int width : {1, 3, 4, 5, 7, 8, 9, 12, 19, 20, 21, 24, 31, 32, 33, 36, 40, 63, 64, 65, 100}) {
    for (int height : {1, 2, 5}) {
      Bitmap picture(width, height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          if (next() % 2) picture.SetPixel(x, y, inks[next() % 4]);
        }
      }
      // The packer on the colour rows, with padding bytes that must stay as they were.
      for (int y = 0; y < height; ++y) {
        std::vector<std::uint8_t> row(TwoColourBmpStride(width) + 2, 0xA5);
        PackTwoColourRow(picture.Row(y), width, row.data());
        const std::vector<std::uint8_t> plain = PlainRow(picture.Row(y), width);
        EXPECT_TRUE(std::equal(plain.begin(), plain.end(), row.begin())) << width << " " << y;
        EXPECT_TRUE(std::all_of(row.begin() + plain.size(), row.end(), [](std::uint8_t b) {
          return b == 0xA5;
        })) << width;
      }
      // The whole form of the two-coloured picture: rows bottom-up, padding zero.
      picture.ReduceToTwoColours();
      std::vector<std::uint8_t> form;
      WriteTwoColourBmp(picture, form);
      const std::size_t stride = TwoColourBmpStride(width);
      ASSERT_EQ(form.size(), kTwoColourBmpHeader + stride * height) << width;
      for (int y = 0; y < height; ++y) {
        std::vector<std::uint8_t> expected = PlainRow(picture.Row(y), width);
        expected.resize(stride, 0);
        const auto stored = form.begin() + kTwoColourBmpHeader + stride * (height - 1 - y);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), stored)) << width << " " << y;
      }
    }
  }
}

TEST(Fingerprint, OnlyExactWhiteStaysWhite) {
  const Colour near_whites[] = {Rgb(254, 255, 255), Rgb(255, 251, 240), Rgb(255, 255, 254)};
  Bitmap black_mark = Cell(7, kBlack);
  const std::uint32_t expected = GetCardFingerprint(black_mark);
  for (Colour c : near_whites) {
    Bitmap cell = Cell(7, c);
    EXPECT_EQ(GetCardFingerprint(cell), expected) << std::hex << c;
    EXPECT_TRUE(cell.IsTwoColour());
  }
  // A red and a dark glyph of the same shape look alike.
  Bitmap red = Cell(7, Rgb(200, 0, 0));
  EXPECT_EQ(GetCardFingerprint(red), expected);
}

// A strip of 54 synthetic template cells, each with its own mark position and row.
Bitmap Strip() {
  Bitmap strip(kCellWidth * kCardCount, kCellHeight);
  for (int k = 0; k < kCardCount; ++k) {
    const Bitmap cell = Cell(1 + k % 18);
    CopyRect(strip, {kCellWidth * k, 0}, cell, {0, 0, kCellWidth, kCellHeight});
    for (int y = 12; y < 12 + k / 18; ++y) strip.SetPixel(kCellWidth * k + 5, y, Rgb(200, 0, 0));
  }
  return strip;
}

TEST(TemplateBank, ReusedWorkingImageGivesTheSameFingerprintsAsFreshCopies) {
  const Bitmap strip = Strip();
  const TemplateBank bank = BuildTemplateBank(strip);
  for (int k = 0; k < kCardCount; ++k) {
    Bitmap fresh(kCellWidth, kCellHeight);
    CopyRect(fresh, {0, 0}, strip, {kCellWidth * k, 0, kCellWidth * (k + 1), kCellHeight});
    EXPECT_EQ(bank.TemplateCrcs[k], GetCardFingerprint(fresh)) << k;
  }
}

TEST(MatchCardCell, FindsTheTemplateWhateverTheCornerPixelAndRejectsOthers) {
  const Bitmap strip = Strip();
  const TemplateBank bank = BuildTemplateBank(strip);
  for (int k : {0, 1, 17, 53}) {
    Bitmap cell(kCellWidth, kCellHeight);
    CopyRect(cell, {0, 0}, strip, {kCellWidth * k, 0, kCellWidth * (k + 1), kCellHeight});
    cell.SetPixel(0, 0, kWhite);
    EXPECT_EQ(MatchCardCell(bank, cell), k);
    EXPECT_EQ(cell.Pixel(0, 0), kBlack);
    EXPECT_TRUE(cell.IsTwoColour());
  }
  Bitmap white(kCellWidth, kCellHeight);
  EXPECT_EQ(MatchCardCell(bank, white), -1);
  Bitmap off = Cell(3);
  off.SetPixel(15, 25, kBlack);
  EXPECT_EQ(MatchCardCell(bank, off), -1);
}

}  // namespace
}  // namespace vantrel
