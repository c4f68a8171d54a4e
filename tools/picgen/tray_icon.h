// The tray icon: a 32 x 32 icon of 16 colours, written as a Windows .ico file (one image, 4 bits
// per pixel, with its AND mask).
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::picgen {

std::vector<std::uint8_t> DrawTrayIcon();

}  // namespace vantrel::picgen
