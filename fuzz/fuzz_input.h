// Reading a fuzz input: numbers taken one after the other from the front of the bytes, and
// pictures whose pixels are one byte each. A used-up input reads as zeros, so every input, however
// short, is a complete one. Pixel bytes are RGB 3-3-2 colours in which 0 is exact black and 255
// exact white, the two colours the row reader and the two-colour rule tell apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel::fuzz {

class FuzzInput {
 public:
  explicit FuzzInput(std::span<const std::uint8_t> data) : data_(data) {}

  bool Empty() const { return at_ >= data_.size(); }
  std::uint8_t U8() { return Empty() ? 0 : data_[at_++]; }
  // Little-endian.
  std::uint16_t U16();
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::int32_t I32();
  // Up to `count` of the next bytes, fewer when the input ends first.
  std::span<const std::uint8_t> Take(std::size_t count);

 private:
  std::span<const std::uint8_t> data_;
  std::size_t at_ = 0;
};

constexpr Colour Rgb332(std::uint8_t v) {
  return Rgb(static_cast<std::uint8_t>((v >> 5) * 255 / 7),
             static_cast<std::uint8_t>(((v >> 2) & 7) * 255 / 7),
             static_cast<std::uint8_t>((v & 3) * 255 / 3));
}
// The nearest 3-3-2 byte that keeps the colour's kind: black only for black, white only for white.
std::uint8_t ToRgb332(Colour c);

// A width x height picture from the next width * height bytes, row by row from the top; pixels
// beyond the end of the input are white. A size of 0 gives an empty picture.
Bitmap TakePicture(FuzzInput& in, int width, int height);
// The bytes TakePicture reads back as `picture`, quantised to 3-3-2.
std::vector<std::uint8_t> PictureBytes(const Bitmap& picture);

}  // namespace vantrel::fuzz
