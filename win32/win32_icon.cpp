// The tray icon from the program's resource or from the .ico file's bytes.
#include "win32/win32_icon.h"

#include "win32/win32_run_time_call.h"

namespace vantrel {
namespace {

// Reads a little-endian 16-bit value at `at`, so bytes 01 00 give 1; bounds are the caller's to
// check.
unsigned Le16(std::span<const std::uint8_t> b, std::size_t at) {
  return b[at] | (unsigned{b[at + 1]} << 8);
}
std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
  return Le16(b, at) | (std::uint32_t{Le16(b, at + 2)} << 16);
}

}  // namespace

// Checks the icon directory's header (reserved field 0, type 1, at least one image), then takes
// the first entry whose width byte matches `side`, with 0 counting as 256; when none matches, the
// first entry is used.
HICON IconFromIcoFile(std::span<const std::uint8_t> ico, int side) {
  constexpr std::size_t kHeader = 6, kEntry = 16;
  if (ico.size() < kHeader + kEntry) return nullptr;
  const std::size_t images = Le16(ico, 4);
  if (Le16(ico, 0) != 0 || Le16(ico, 2) != 1 || images == 0) return nullptr;
  std::size_t entry = kHeader;
  // Only entries lying wholly within the bytes given are looked at, whatever count the header
  // claims.
  for (std::size_t i = 0; i < images && kHeader + (i + 1) * kEntry <= ico.size(); ++i) {
    const std::size_t at = kHeader + i * kEntry;
    if ((ico[at] == 0 ? 256 : ico[at]) == side) {
      entry = at;
      break;
    }
  }
  const int width = ico[entry] == 0 ? 256 : ico[entry];
  const int height = ico[entry + 1] == 0 ? 256 : ico[entry + 1];
  const std::uint32_t size = Le32(ico, entry + 8);
  const std::uint32_t offset = Le32(ico, entry + 12);
  // The image must lie inside the file; comparing size with what is left after offset keeps offset
  // plus size from overflowing.
  if (offset > ico.size() || size > ico.size() - offset || size == 0) return nullptr;
  // CreateIconFromResourceEx takes a non-const pointer but only reads.
  auto* image = const_cast<std::uint8_t*>(ico.data() + offset);
  return CreateIconFromResourceEx(image, size, TRUE, 0x00030000, width, height, LR_DEFAULTCOLOR);
}

HICON LoadNotificationIcon(HMODULE module, int resource) {
  // Looked up at run time: comctl32 exports it from Windows Vista on.
  using LoadIconMetricCall = HRESULT(WINAPI*)(HINSTANCE, PCWSTR, int, HICON*);
  constexpr int kSmall = 0;  // LIM_SMALL
  // Where comctl32 or LoadIconMetric is missing or its call fails, LoadImageW below loads the
  // resource at the system's small-icon size.
  if (const HMODULE comctl = LoadLibraryW(L"comctl32.dll")) {
    const auto load = LookUpCall<LoadIconMetricCall>(comctl, "LoadIconMetric");
    HICON icon = nullptr;
    const bool loaded =
        load != nullptr && SUCCEEDED(load(module, MAKEINTRESOURCEW(resource), kSmall, &icon));
    FreeLibrary(comctl);
    if (loaded) return icon;
  }
  return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(resource), IMAGE_ICON,
                                       GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON),
                                       LR_DEFAULTCOLOR));
}

}  // namespace vantrel
