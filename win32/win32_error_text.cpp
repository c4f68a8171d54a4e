// The error's words: ours for the common causes, else the system's.
#include "win32/win32_error_text.h"

namespace vantrel {
namespace {

std::string Utf8Of(const wchar_t* text, int length) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace

std::string ErrorText(DWORD code) {
  switch (code) {
    case ERROR_ACCESS_DENIED:
      return "没有权限";
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return "文件正被其他程序使用";
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return "磁盘已满";
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
      return "找不到路径";
    default:
      break;
  }
  wchar_t* text = nullptr;
  // The user's language (LANG_NEUTRAL, SUBLANG_DEFAULT), the system's when it has none.
  const DWORD n = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&text),
      0, nullptr);
  std::string reason = n > 0 ? Utf8Of(text, static_cast<int>(n)) : std::string();
  if (text != nullptr) LocalFree(text);
  // The system's sentence ends in a full stop and a line break; it stands in brackets here.
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                             reason.back() == '.' || reason.back() == ' ')) {
    reason.pop_back();
  }
  const std::string full_stop = "\u3002";
  if (reason.size() >= full_stop.size() &&
      reason.compare(reason.size() - full_stop.size(), full_stop.size(), full_stop) == 0) {
    reason.resize(reason.size() - full_stop.size());
  }
  if (reason.empty()) reason = "错误代码 " + std::to_string(code);
  return reason;
}

}  // namespace vantrel
