// Waiting, child processes and looks at windows for the Wine tests.
#include "tests/windows/wine_harness.h"

#include <filesystem>
#include <fstream>

#include "graphics/bmp_file.h"
#include "win32/win32_dib.h"
#include "win32/win32_handles.h"

namespace vantrel::wine_test {

// The thread's messages are pumped before each check, so windows on the test thread keep answering
// while it waits. The condition is checked at least once, even with a zero timeout, then the
// thread sleeps up to 5 ms or until input arrives.
bool WaitUntil(const std::function<bool()>& condition, DWORD timeout_ms) {
  const ULONGLONG deadline = GetTickCount64() + timeout_ms;
  for (;;) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    if (condition()) return true;
    if (GetTickCount64() >= deadline) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
}

void PumpFor(DWORD ms) {
  // The condition is never true, so this pumps for the whole `ms`.
  WaitUntil([] { return false; }, ms);
}

bool HoldsFor(const std::function<bool()>& condition, DWORD ms) {
  // True only if the condition held at every check until `ms` ran out; the first failing check
  // ends the wait and gives false.
  return !WaitUntil([&] { return !condition(); }, ms);
}

std::wstring WindowsPath(const std::string& path) {
  // The build's paths are UTF-8, and a folder may be named in Chinese.
  std::wstring wide(path.size(), L'\0');
  const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()),
                                         wide.data(), static_cast<int>(wide.size()));
  wide.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
  std::wstring out;
  // An absolute Unix path such as "/opt/v/a.exe" becomes "Z:\opt\v\a.exe", through the drive Wine
  // maps to the Unix root by default.
  if (!wide.empty() && wide[0] == L'/') out = L"Z:";
  for (wchar_t c : wide) out.push_back(c == L'/' ? L'\\' : c);
  return out;
}

ChildProcess::~ChildProcess() {
  // Kill() does nothing for a process that has already ended; the handles are closed either way.
  Kill();
  if (info_.hProcess != nullptr) CloseHandle(info_.hProcess);
  if (info_.hThread != nullptr) CloseHandle(info_.hThread);
}

bool ChildProcess::Start(const std::wstring& exe, const std::wstring& arguments,
                         DWORD creation_flags) {
  // The exe is quoted as the first token in case its path has spaces. The arguments follow as they
  // are. CreateProcessW may write into the command line, so it gets the string's own buffer.
  std::wstring command = L"\"" + exe + L"\" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  return CreateProcessW(exe.c_str(), command.data(), nullptr, nullptr, FALSE, creation_flags,
                        nullptr, nullptr, &startup, &info_) != FALSE;
}

bool ChildProcess::Running() const {
  // A zero-length wait that times out means the process handle is not yet signalled, so the
  // process is still running.
  return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

bool ChildProcess::WaitForExit(DWORD timeout_ms) {
  // A process never started counts as ended.
  if (info_.hProcess == nullptr) return true;
  return WaitUntil([this] { return !Running(); }, timeout_ms);
}

DWORD ChildProcess::ExitCode() const {
  // STILL_ACTIVE stands both for a process never started and for one still running.
  DWORD code = STILL_ACTIVE;
  if (info_.hProcess != nullptr) GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

bool ChildProcess::Kill() {
  // Returns false when there is nothing to end, so ASSERT_TRUE(Kill()) fails for a process already
  // gone. Exit code 99 marks a killed process.
  if (!Running()) return false;
  TerminateProcess(info_.hProcess, 99);
  WaitForSingleObject(info_.hProcess, 5000);
  return true;
}

namespace {

struct Search {
  DWORD process_id;
  const wchar_t* class_name;
  std::vector<HWND> found;
};

bool HasClass(HWND window, const wchar_t* class_name) {
  wchar_t name[128] = {};
  GetClassNameW(window, name, 128);
  return lstrcmpW(name, class_name) == 0;
}

BOOL CALLBACK CollectTopLevel(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == s->process_id && HasClass(window, s->class_name)) s->found.push_back(window);
  return TRUE;
}

// EnumChildWindows visits descendants at every depth; the process id is not checked here.
BOOL CALLBACK CollectChild(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<Search*>(param);
  if (HasClass(window, s->class_name)) s->found.push_back(window);
  return TRUE;
}

}  // namespace

std::vector<HWND> TopLevelWindows(DWORD process_id, const wchar_t* class_name) {
  Search s{process_id, class_name, {}};
  EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

std::vector<HWND> ChildWindows(HWND parent, const wchar_t* class_name) {
  Search s{0, class_name, {}};
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&s));
  return s.found;
}

HWND OverlayIn(HWND parent) {
  const std::vector<HWND> found = ChildWindows(parent, L"TfrmInsertType");
  // Exactly one overlay is required; none or several both read as nullptr.
  return found.size() == 1 ? found[0] : nullptr;
}

std::wstring WindowCaption(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

void Mark(HWND window) {
  // The value 1 is only a non-null flag: an overlay made anew lacks it, which is how tests tell a
  // replaced overlay.
  SetPropW(window, L"VantrelTestMark", reinterpret_cast<HANDLE>(1));
}

bool Marked(HWND window) {
  // IsWindow comes first, so a destroyed handle reads as unmarked.
  return IsWindow(window) && GetPropW(window, L"VantrelTestMark") != nullptr;
}

// Gives the client area's offset from the outer corner: outer at (100, 50) and client origin at
// (108, 81) on the screen give (8, 31).
POINT ClientOrigin(HWND window) {
  RECT outer{};
  GetWindowRect(window, &outer);
  POINT p{0, 0};
  ClientToScreen(window, &p);
  return POINT{p.x - outer.left, p.y - outer.top};
}

RECT RectInParentClient(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

Colour WindowPixel(HWND window, int x, int y) {
  WindowDc dc(window);
  return FromColorRef(GetPixel(dc.Get(), x, y));
}

void PaintOver(HWND window, int x, int y, int w, int h) {
  WindowDc dc(window);
  UniqueBrush brush(CreateSolidBrush(RGB(128, 128, 128)));
  RECT r{x, y, x + w, y + h};
  FillRect(dc.Get(), &r, static_cast<HBRUSH>(brush.Get()));
  // GDI may batch calls on the thread; the flush puts the grey on screen before the test's next
  // read.
  GdiFlush();
}

Bitmap CaptureWindow(HWND window, const RECT& area) {
  WindowDc dc(window);
  DibSection dib(area.right - area.left, area.bottom - area.top);
  Bitmap out;
  // An empty area gives an empty Bitmap.
  if (dib.Empty()) return out;
  BitBlt(dib.Dc(), 0, 0, dib.Width(), dib.Height(), dc.Get(), area.left, area.top, SRCCOPY);
  dib.CopyTo(out);
  return out;
}

LRESULT AskWindow(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  DWORD_PTR answer = 0;
  // A hung window or one slower than 5 s gives -1, so checks against 0, as for WM_NULL, read it as
  // not answering.
  if (!SendMessageTimeoutW(window, message, wparam, lparam, SMTO_ABORTIFHUNG, 5000, &answer)) {
    return -1;
  }
  return static_cast<LRESULT>(answer);
}

bool MovePointer(int x, int y) {
  if (!SetCursorPos(x, y)) return false;
  // Waits until GetCursorPos reports the new place, so the next input lands where it was aimed.
  return WaitUntil(
      [&] {
        POINT p{};
        return GetCursorPos(&p) && p.x == x && p.y == y;
      },
      5000);
}

// All the presses go in order, then the releases in reverse, in one SendInput, so a chord is
// pressed and released together.
void PressKeys(const std::vector<WORD>& keys) {
  std::vector<INPUT> inputs;
  for (WORD k : keys) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = k;
    inputs.push_back(in);
  }
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = *it;
    in.ki.dwFlags = KEYEVENTF_KEYUP;
    inputs.push_back(in);
  }
  SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}  // namespace vantrel::wine_test

namespace vantrel::wine_test {

void LeftButton(bool down) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP;
  // One button event; the caller pairs down with up.
  SendInput(1, &in, sizeof(INPUT));
}

void WriteWindowPicture(HWND window, const std::string& name) {
  RECT outer{};
  GetWindowRect(window, &outer);
  const Bitmap shot =
      CaptureWindow(window, RECT{0, 0, outer.right - outer.left, outer.bottom - outer.top});
  // The folder is made relative to the current directory; it is fine if it already exists.
  std::filesystem::create_directories("test-output");
  const std::vector<std::uint8_t> bytes = EncodeBmp24(shot);
  std::ofstream out("test-output/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

}  // namespace vantrel::wine_test
