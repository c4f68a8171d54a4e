// Fuzz input reading and the one-byte-per-pixel pictures.
#include "fuzz/fuzz_input.h"

namespace vantrel::fuzz {

// The low byte is read in a statement of its own because the operands of | may be evaluated in
// either order; this way the first byte taken is always the low one. Bytes 0x34 then 0x12 give
// 0x1234.
std::uint16_t FuzzInput::U16() {
  const std::uint16_t low = U8();
  return static_cast<std::uint16_t>(low | (U8() << 8));
}

// The same split keeps the first U16 as the low half. The unsigned value wraps into the signed
// range, so four bytes of 0xFF give -1, and bytes past the end add zeros.
std::int32_t FuzzInput::I32() {
  const std::uint32_t low = U16();
  return static_cast<std::int32_t>(low | (std::uint32_t{U16()} << 16));
}

// n is never more than what remains, so at the end subspan(at_, 0) gives an empty span and at_
// stays where it is.
std::span<const std::uint8_t> FuzzInput::Take(std::size_t count) {
  const std::size_t n = Empty() ? 0 : std::min(count, data_.size() - at_);
  const std::span<const std::uint8_t> taken = data_.subspan(at_, n);
  at_ += n;
  return taken;
}

// The truncated byte is moved off 0 and 255, so near-black Rgb(10, 10, 10) gives 1 rather than 0,
// and Rgb(250, 250, 250) gives 254 rather than 255.
std::uint8_t ToRgb332(Colour c) {
  if (c == kBlack) return 0;
  if (c == kWhite) return 255;
  const auto v =
      static_cast<std::uint8_t>((RedOf(c) >> 5) << 5 | (GreenOf(c) >> 5) << 2 | BlueOf(c) >> 6);
  return v == 0 ? 1 : v == 255 ? 254 : v;
}

// Rows that the input cuts short keep the white fill from the constructor.
Bitmap TakePicture(FuzzInput& in, int width, int height) {
  Bitmap picture(width, height, kWhite);
  for (int y = 0; y < picture.Height(); ++y) {
    const std::span<const std::uint8_t> row = in.Take(static_cast<std::size_t>(width));
    for (std::size_t x = 0; x < row.size(); ++x) {
      picture.SetPixel(static_cast<int>(x), y, Rgb332(row[x]));
    }
  }
  return picture;
}

// One byte per pixel, in the order of Pixels().
std::vector<std::uint8_t> PictureBytes(const Bitmap& picture) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(picture.Pixels().size());
  for (const Colour c : picture.Pixels()) bytes.push_back(ToRgb332(c));
  return bytes;
}

}  // namespace vantrel::fuzz
