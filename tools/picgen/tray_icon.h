// The tray icon: an icon of 16 colours in two sizes, 16 x 16 and 32 x 32, written as a Windows .ico
// file (two images, 4 bits per pixel, each with its AND mask), so that the notification area
// shows it sharp at 100 % and, with the larger image, at the higher scalings.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel::picgen {

std::vector<std::uint8_t> DrawTrayIcon();

}  // namespace vantrel::picgen
