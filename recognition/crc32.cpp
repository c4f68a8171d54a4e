// The CRC table is computed at compile time, so it is a constant of the program. The update
// folds sixteen bytes at a time ("slicing by sixteen") through fifteen further tables derived
// from it, which gives exactly the register the byte-by-byte rule gives, in a fraction of the
// time: the sixteen lookups of a step are independent of each other instead of each waiting for
// the last. A card's form has 120 bytes of pixel rows: seven such steps and one of eight bytes.
// Runs of 256 bytes or more go by carry-less multiplication where the processor has it.
#include "recognition/crc32.h"

#include <array>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define VANTREL_CRC_FOLDING 1
#endif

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

#ifdef VANTREL_CRC_FOLDING
// Long runs, as a colour fingerprint's 1,800 bytes, fold 64 bytes at a time by carry-less
// multiplication (the method of Intel's "Fast CRC Computation for Generic Polynomials Using
// PCLMULQDQ", with its constants for this polynomial in the bit-reflected domain), which gives
// the same register as the tables. `length` is at least 64 and a multiple of 16.
__attribute__((target("pclmul,sse4.1"))) inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
  const __m128i low = _mm_clmulepi64_si128(x, k, 0x00);
  const __m128i high = _mm_clmulepi64_si128(x, k, 0x11);
  return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

__attribute__((target("pclmul,sse4.1"))) std::uint32_t FoldCrc(const std::uint8_t* buf,
                                                               std::size_t length,
                                                               std::uint32_t reg) {
  const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
  const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
  const __m128i k5k0 = _mm_set_epi64x(0, 0x0163cd6124);
  const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
  const auto load = [](const std::uint8_t* p) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  };
  __m128i x1 = _mm_xor_si128(load(buf), _mm_cvtsi32_si128(static_cast<int>(reg)));
  __m128i x2 = load(buf + 16), x3 = load(buf + 32), x4 = load(buf + 48);
  buf += 64;
  length -= 64;
  for (; length >= 64; buf += 64, length -= 64) {
    x1 = Fold(x1, k1k2, load(buf));
    x2 = Fold(x2, k1k2, load(buf + 16));
    x3 = Fold(x3, k1k2, load(buf + 32));
    x4 = Fold(x4, k1k2, load(buf + 48));
  }
  x1 = Fold(x1, k3k4, x2);
  x1 = Fold(x1, k3k4, x3);
  x1 = Fold(x1, k3k4, x4);
  for (; length >= 16; buf += 16, length -= 16) x1 = Fold(x1, k3k4, load(buf));
  // 128 bits to 64, then Barrett's reduction to 32.
  const __m128i mask = _mm_setr_epi32(~0, 0, ~0, 0);
  x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
  x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, mask), k5k0, 0x00),
                     _mm_srli_si128(x1, 4));
  __m128i x2b = _mm_clmulepi64_si128(_mm_and_si128(x1, mask), poly, 0x10);
  x2b = _mm_clmulepi64_si128(_mm_and_si128(x2b, mask), poly, 0x00);
  return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, x2b), 1));
}

bool CanFold() {
  static const bool can = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
  return can;
}
#endif

}  // namespace

void CrcUpdate(const std::uint8_t* bytes, std::size_t length, std::uint32_t& reg) {
  std::uint32_t r = reg;
#ifdef VANTREL_CRC_FOLDING
  if (length >= 256 && CanFold()) {
    const std::size_t folded = length & ~std::size_t{15};
    r = FoldCrc(bytes, folded, r);
    bytes += folded;
    length -= folded;
  }
#endif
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
