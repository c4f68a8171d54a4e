// The CRC table is computed at compile time, so it is a constant of the program. The update
// folds eight bytes at a time ("slicing by eight") through seven further tables derived from it,
// which gives exactly the register the byte-by-byte rule gives, in a fraction of the time: the
// eight lookups of a step are independent of each other instead of each waiting for the last.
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

// Entry n of slice s is the register that byte n leaves when s zero bytes follow it: slice 0 is
// the table itself, and each further slice runs one more zero byte through the table.
constexpr std::array<Table, 8> MakeSlices() {
  std::array<Table, 8> slices{};
  slices[0] = MakeTable();
  for (int s = 1; s < 8; ++s) {
    for (std::uint32_t n = 0; n < 256; ++n) {
      const std::uint32_t c = slices[s - 1][n];
      slices[s][n] = slices[0][c & 0xFF] ^ (c >> 8);
    }
  }
  return slices;
}

constexpr std::array<Table, 8> kSlices = MakeSlices();
constexpr const Table& kTable = kSlices[0];

constexpr std::uint32_t Load32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
         (std::uint32_t{p[3]} << 24);
}

}  // namespace

void CrcUpdate(const std::uint8_t* bytes, std::size_t length, std::uint32_t& reg) {
  std::uint32_t r = reg;
  for (; length >= 8; bytes += 8, length -= 8) {
    // The register folds into the first four bytes; the next four only enter the table lookups.
    const std::uint32_t lo = r ^ Load32(bytes);
    const std::uint32_t hi = Load32(bytes + 4);
    r = kSlices[7][lo & 0xFF] ^ kSlices[6][(lo >> 8) & 0xFF] ^ kSlices[5][(lo >> 16) & 0xFF] ^
        kSlices[4][lo >> 24] ^ kSlices[3][hi & 0xFF] ^ kSlices[2][(hi >> 8) & 0xFF] ^
        kSlices[1][(hi >> 16) & 0xFF] ^ kSlices[0][hi >> 24];
  }
  for (; length > 0; ++bytes, --length) r = kTable[(r ^ *bytes) & 0xFF] ^ (r >> 8);
  reg = r;
}

}  // namespace vantrel
