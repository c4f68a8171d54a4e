// .ico directory parsing for the tray icon.
#include "win32/win32_icon.h"

namespace vantrel {
namespace {

unsigned Le16(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (unsigned{b[at + 1]} << 8);
}
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return Le16(b, at) | (std::uint32_t{Le16(b, at + 2)} << 16);
}

}  // namespace

HICON IconFromIcoFile(std::span<const std::uint8_t> ico) {
  constexpr std::size_t kHeader = 6, kEntry = 16;
  if (ico.size() < kHeader + kEntry) return nullptr;
  if (Le16(ico, 0) != 0 || Le16(ico, 2) != 1 || Le16(ico, 4) == 0) return nullptr;
  const int width = ico[kHeader] == 0 ? 256 : ico[kHeader];
  const int height = ico[kHeader + 1] == 0 ? 256 : ico[kHeader + 1];
  const std::uint32_t size = Le32(ico, kHeader + 8);
  const std::uint32_t offset = Le32(ico, kHeader + 12);
  if (offset > ico.size() || size > ico.size() - offset || size == 0) return nullptr;
  // CreateIconFromResourceEx takes a non-const pointer but only reads.
  auto* image = const_cast<std::uint8_t*>(ico.data() + offset);
  return CreateIconFromResourceEx(image, size, TRUE, 0x00030000, width, height, LR_DEFAULTCOLOR);
}

}  // namespace vantrel
