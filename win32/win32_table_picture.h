// The picture of the table that the tray menu saves: the attached game window's outer rectangle
// read through the capture context, so in the game's own pixels (on a scaled display a
// screenshot shows the window stretched and smoothed), written as PNG into the folder "Vantrel"
// under the user's Pictures folder, named by the local date and time. Taken only when the user
// asks; the one file the program writes.
#pragma once

#include <windows.h>

#include <string>

#include "graphics/bitmap.h"
#include "win32/win32_capture_context.h"

namespace vantrel {

// The whole outer rectangle of the attached window at its size of the moment (it may have been
// resized since the attachment); empty when the window has gone.
Bitmap ReadTablePicture(Win32CaptureContext& capture);

// "vantrel-YYYYMMDD-HHMMSS.png"; a second picture within the same second gets "-2", and so on.
std::wstring TablePictureName(const SYSTEMTIME& local_time, int repeat);

struct SavedTablePicture {
  std::wstring file;  // where it went, when it went somewhere
  std::string fault;  // UTF-8, empty on success
};

// Reads the picture and writes it under `pictures_folder`\Vantrel, making that folder if need be.
SavedTablePicture SaveTablePicture(Win32CaptureContext& capture,
                                   const std::wstring& pictures_folder);

}  // namespace vantrel
