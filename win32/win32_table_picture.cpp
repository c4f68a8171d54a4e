// Reading, naming and writing the table picture.
#include "win32/win32_table_picture.h"

#include <cstdio>
#include <stdexcept>

#include "graphics/png_file.h"
#include "win32/win32_files.h"
#include "win32/win32_new_file.h"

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
                                   const std::wstring& pictures_folder) {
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
  const std::wstring folder = JoinPath(pictures_folder, L"Vantrel");
  if (!MakeFolders(folder)) {
    saved.fault = "无法创建文件夹";
    return saved;
  }
  SYSTEMTIME now{};
  GetLocalTime(&now);
  std::wstring file;
  for (int repeat = 1;; ++repeat) {
    file = JoinPath(folder, TablePictureName(now, repeat));
    if (!PathExists(file)) break;
  }
  try {
    WriteNewFile(file.c_str(), EncodePng(picture));
  } catch (const std::exception& e) {
    saved.fault = std::string("无法写入：") + e.what();
    return saved;
  }
  saved.file = file;
  return saved;
}

}  // namespace vantrel
