// The two-colour BMP form, CRC-32 and card matching, on small synthetic cells.
#include <gtest/gtest.h>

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
