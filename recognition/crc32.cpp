// The CRC table is computed at compile time, so it is a constant of the program.
#include "recognition/crc32.h"

#include <array>

namespace vantrel {
namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

}  // namespace

void CrcUpdate(const std::uint8_t* bytes, std::size_t length, std::uint32_t& reg) {
  std::uint32_t r = reg;
  for (std::size_t i = 0; i < length; ++i) r = kTable[(r ^ bytes[i]) & 0xFF] ^ (r >> 8);
  reg = r;
}

}  // namespace vantrel
