// The tray icon at the notification area's size: from the program's icon resource through
// LoadIconMetric (the notification area's small-icon size at the system's scaling, from the
// resource's 16- and 32-pixel images), else from the bytes of the .ico file carried in the
// program, the image of the size asked for, checked against the bytes given before it is handed
// to Windows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace vantrel {

// The program's icon resource, as Vantrel.rc names it.
inline constexpr int kProgramIconResource = 1;

// The image `side` pixels wide of the file (the first image when there is none of that size);
// none when the bytes are not an icon file or Windows refuses the image.
HICON IconFromIcoFile(std::span<const std::uint8_t> ico, int side = 0);
// The icon resource of `module` at the notification area's size (LoadIconMetric, LIM_SMALL; where
// comctl32 has none, LoadImageW at SM_CXSMICON); none when the module has no such resource.
HICON LoadNotificationIcon(HMODULE module, int resource);

}  // namespace vantrel
