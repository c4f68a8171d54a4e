// Pixel colours as the whole system sees them: one 32-bit value per pixel, laid out like a
// 32-bit Windows DIB in memory (0x00RRGGBB), so a captured window row is copied without
// conversion. Black is 0 and white 0xFFFFFF, as in a Windows COLORREF; only red and blue swap.
#pragma once

#include <cstdint>

namespace vantrel {

using Colour = std::uint32_t;

constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
// What a pixel read returns where no pixel can be read (outside a picture or a window).
// It is neither black nor white.
constexpr Colour kInvalidColour = 0xFFFFFFFF;

constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (Colour{r} << 16) | (Colour{g} << 8) | Colour{b};
}
constexpr std::uint8_t RedOf(Colour c) {
  return static_cast<std::uint8_t>(c >> 16);
}
constexpr std::uint8_t GreenOf(Colour c) {
  return static_cast<std::uint8_t>(c >> 8);
}
constexpr std::uint8_t BlueOf(Colour c) {
  return static_cast<std::uint8_t>(c);
}

// The two-colour rule: exact white stays white, every other colour becomes black.
constexpr Colour TwoColour(Colour c) {
  return c == kWhite ? kWhite : kBlack;
}

// Windows COLORREF (0x00BBGGRR) conversions, for the Win32 edge.
constexpr Colour FromColorRef(std::uint32_t ref) {
  return ref == 0xFFFFFFFF ? kInvalidColour
                           : Rgb(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}
constexpr std::uint32_t ToColorRef(Colour c) {
  return c == kInvalidColour
             ? 0xFFFFFFFF
             : (Colour{RedOf(c)} | (Colour{GreenOf(c)} << 8) | (Colour{BlueOf(c)} << 16));
}

}  // namespace vantrel
