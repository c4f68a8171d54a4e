// Fingerprints, matching and the template bank build.
#include "recognition/fingerprint.h"

#include <bit>
#include <cstring>
#include <vector>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "graphics/bmp_form.h"
#include "recognition/crc32.h"

namespace vantrel {

std::uint32_t GetCardFingerprint(Bitmap& image) {
  std::vector<std::uint8_t> form;
  image.ReduceToTwoColours();
  WriteTwoColourBmp(image, form);
  std::uint32_t reg = 0xFFFFFFFF;
  if (!form.empty()) CrcUpdate(form.data(), form.size(), reg);
  return ~reg;
}

namespace {

// A row of kCellWidth pixels as red, green, blue bytes at `out`, which has four spare bytes after
// them: each step stores one more word than it fills, and the next step overwrites it.
void PackRow(const Colour* row, std::uint8_t* out) {
  for (int x = 0; x < kCellWidth; ++x, out += 3) {
    const Colour c = row[x];
    if constexpr (std::endian::native == std::endian::little) {
      const std::uint32_t rgb = (c >> 16 & 0xFF) | (c & 0xFF00) | (c & 0xFF) << 16;
      std::memcpy(out, &rgb, 4);
    } else {
      out[0] = RedOf(c);
      out[1] = GreenOf(c);
      out[2] = BlueOf(c);
    }
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same, four pixels to one byte shuffle, where the processor has it.
__attribute__((target("ssse3"))) void PackRowShuffled(const Colour* row, std::uint8_t* out) {
  const __m128i order = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
  static_assert(kCellWidth % 4 == 0);
  for (int x = 0; x < kCellWidth; x += 4, out += 12) {
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(four, order));
  }
}

void (*const kPackRow)(const Colour*,
                       std::uint8_t*) = __builtin_cpu_supports("ssse3") ? PackRowShuffled : PackRow;
#else
void (*const kPackRow)(const Colour*, std::uint8_t*) = PackRow;
#endif

}  // namespace

std::uint32_t ColourFingerprintOfRows(const std::array<const Colour*, kCellHeight>& rows) {
  // All 1,800 bytes first and one CRC over them: the CRC's wide steps then run without a break.
  constexpr std::size_t kRowBytes = 3 * kCellWidth;
  std::uint8_t bytes[kRowBytes * kCellHeight + 4];
  for (int r = 0; r < kCellHeight; ++r) kPackRow(rows[r], bytes + kRowBytes * r);
  bytes[0] = bytes[1] = bytes[2] = 0;  // pixel (0, 0) is black
  std::uint32_t reg = 0xFFFFFFFF;
  CrcUpdate(bytes, sizeof bytes - 4, reg);
  return ~reg;
}

std::uint32_t GetColourFingerprint(const Bitmap& image) {
  Colour pixels[kCellHeight][kCellWidth];
  std::array<const Colour*, kCellHeight> rows;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      pixels[y][x] = image.Contains(x, y) ? image.Pixel(x, y) : kWhite;
    }
    rows[y] = pixels[y];
  }
  return ColourFingerprintOfRows(rows);
}

int MatchCardCell(const TemplateBank& bank, Bitmap& cell) {
  cell.SetPixel(0, 0, kBlack);
  // The colours are gone once the cell is two-coloured; a bank that may ask for them keeps them.
  const Bitmap colour = bank.ColourRule ? cell : Bitmap();
  return bank.Find(GetCardFingerprint(cell), [&] { return GetColourFingerprint(colour); });
}

TemplateBank BuildTemplateBank(const Bitmap& imgTemplet) {
  TemplateBank bank;
  // One working image for all cells: after the first fingerprint it is two-coloured, and each
  // later copy converts as it lands, which gives the same images as fresh colour copies.
  Bitmap work(kCellWidth, kCellHeight);
  for (int k = 0; k < kCardCount; ++k) {
    CopyRect(work, {0, 0}, imgTemplet, Rect{kCellWidth * k, 0, kCellWidth * (k + 1), kCellHeight});
    bank.TemplateCrcs[k] = GetCardFingerprint(work);
  }
  return bank;
}

}  // namespace vantrel
