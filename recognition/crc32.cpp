// The CRC table is computed at compile time, so it is a constant of the program. The update
// folds sixteen bytes at a time ("slicing by sixteen") through fifteen further tables derived
// from it, which gives exactly the register the byte-by-byte rule gives, in a fraction of the
// time: the sixteen lookups of a step are independent of each other instead of each waiting for
// the last. A card's form has 120 bytes of pixel rows: seven such steps and one of eight bytes.
#include "recognition/crc32.h"

#include <array>

namespace vantrel {
namespace {

using Table = std::array<std::uint32_t, 256>;

constexpr Table MakeTable() {
  Table table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr int kSliceCount = 16;

// Entry n of slice s is the register that byte n leaves when s zero bytes follow it: slice 0 is
// the table itself, and each further slice runs one more zero byte through the table.
constexpr std::array<Table, kSliceCount> MakeSlices() {
  std::array<Table, kSliceCount> slices{};
  slices[0] = MakeTable();
  for (int s = 1; s < kSliceCount; ++s) {
    for (std::uint32_t n = 0; n < 256; ++n) {
      const std::uint32_t c = slices[s - 1][n];
      slices[s][n] = slices[0][c & 0xFF] ^ (c >> 8);
    }
  }
  return slices;
}

constexpr std::array<Table, kSliceCount> kSlices = MakeSlices();
constexpr const Table& kTable = kSlices[0];

constexpr std::uint32_t Load32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

}  // namespace

void CrcUpdate(const std::uint8_t* bytes, std::size_t length, std::uint32_t& reg) {
  std::uint32_t r = reg;
  for (; length >= 16; bytes += 16, length -= 16) {
    // The register folds into the first four bytes; the other twelve only enter the lookups.
    const std::uint32_t a = r ^ Load32(bytes);
    const std::uint32_t b = Load32(bytes + 4);
    const std::uint32_t c = Load32(bytes + 8);
    const std::uint32_t d = Load32(bytes + 12);
    r = kSlices[15][a & 0xFF] ^ kSlices[14][(a >> 8) & 0xFF] ^ kSlices[13][(a >> 16) & 0xFF] ^
        kSlices[12][a >> 24] ^ kSlices[11][b & 0xFF] ^ kSlices[10][(b >> 8) & 0xFF] ^
        kSlices[9][(b >> 16) & 0xFF] ^ kSlices[8][b >> 24] ^ kSlices[7][c & 0xFF] ^
        kSlices[6][(c >> 8) & 0xFF] ^ kSlices[5][(c >> 16) & 0xFF] ^ kSlices[4][c >> 24] ^
        kSlices[3][d & 0xFF] ^ kSlices[2][(d >> 8) & 0xFF] ^ kSlices[1][(d >> 16) & 0xFF] ^
        kSlices[0][d >> 24];
  }
  if (length >= 8) {
    // Eight left over (the last of a card form's 120 bytes): the same step, half as wide.
    const std::uint32_t a = r ^ Load32(bytes);
    const std::uint32_t b = Load32(bytes + 4);
    r = kSlices[7][a & 0xFF] ^ kSlices[6][(a >> 8) & 0xFF] ^ kSlices[5][(a >> 16) & 0xFF] ^
        kSlices[4][a >> 24] ^ kSlices[3][b & 0xFF] ^ kSlices[2][(b >> 8) & 0xFF] ^
        kSlices[1][(b >> 16) & 0xFF] ^ kSlices[0][b >> 24];
    bytes += 8;
    length -= 8;
  }
  for (; length > 0; ++bytes, --length) r = kTable[(r ^ *bytes) & 0xFF] ^ (r >> 8);
  reg = r;
}

}  // namespace vantrel
