// Reading, naming and writing the table picture.
#include "win32/win32_table_picture.h"

#include <cstdio>
#include <system_error>

#include "graphics/image_files.h"

namespace vantrel {

Bitmap ReadTablePicture(Win32CaptureContext& capture) {
  RECT outer{};
  if (!capture.IsOpen() || !IsWindow(capture.GameWnd()) ||
      !GetWindowRect(capture.GameWnd(), &outer)) {
    return Bitmap();
  }
  const Rect whole{0, 0, outer.right - outer.left, outer.bottom - outer.top};
  if (whole.Width() <= 0 || whole.Height() <= 0 || whole.Width() > Bitmap::kMaxSide ||
      whole.Height() > Bitmap::kMaxSide) {
    return Bitmap();
  }
  return capture.CaptureRegion(whole);
}

std::wstring TablePictureName(const SYSTEMTIME& t, int repeat) {
  wchar_t name[64];
  std::swprintf(name, 64, L"vantrel-%04u%02u%02u-%02u%02u%02u", t.wYear, t.wMonth, t.wDay, t.wHour,
                t.wMinute, t.wSecond);
  std::wstring out = name;
  if (repeat > 1) out += L"-" + std::to_wstring(repeat);
  return out + L".png";
}

SavedTablePicture SaveTablePicture(Win32CaptureContext& capture,
                                   const std::filesystem::path& pictures_folder) {
  SavedTablePicture saved;
  if (pictures_folder.empty()) {
    saved.fault = "找不到图片文件夹";
    return saved;
  }
  const Bitmap picture = ReadTablePicture(capture);
  if (picture.Empty()) {
    saved.fault = "游戏窗口已不在";
    return saved;
  }
  const std::filesystem::path folder = pictures_folder / L"Vantrel";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (!std::filesystem::is_directory(folder, ec)) {
    saved.fault = "无法创建文件夹";
    return saved;
  }
  SYSTEMTIME now{};
  GetLocalTime(&now);
  std::filesystem::path file;
  for (int repeat = 1;; ++repeat) {
    file = folder / TablePictureName(now, repeat);
    if (!std::filesystem::exists(file, ec)) break;
  }
  try {
    SaveImageFile(file, picture);
  } catch (const std::exception& e) {
    saved.fault = std::string("无法写入：") + e.what();
    return saved;
  }
  saved.file = file;
  return saved;
}

}  // namespace vantrel
