// An icon made from the bytes of an .ico file carried in the program: the first image of the
// file, checked against the bytes given before it is handed to Windows.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>

namespace vantrel {

// None when the bytes are not an icon file or Windows refuses the image.
HICON IconFromIcoFile(std::span<const std::uint8_t> ico);

}  // namespace vantrel
