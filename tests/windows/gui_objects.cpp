// Counting another process's GDI and USER objects, on Windows and on Wine.
#include "tests/windows/gui_objects.h"

#include <winternl.h>

#include <cstdint>
#include <vector>

#include "tests/windows/kernel_handles.h"

namespace vantrel::wine_test {
namespace {

// Wine's GDI handle table: GDI_MAX_HANDLE_COUNT entries of this layout, an entry in use while
// its type is not 0. The PEB of a 64-bit process points to it at GdiSharedHandleTable.
struct WineGdiHandleEntry {
  std::uint64_t object;
  std::uint32_t owner;
  std::uint16_t unique;
  std::uint8_t type;
  std::uint8_t flags;
  std::uint64_t user_pointer;
};
static_assert(sizeof(WineGdiHandleEntry) == 24);
constexpr std::size_t kWineGdiHandleCount = 0x10000;
constexpr std::size_t kPebGdiSharedHandleTable = 0xF8;

long CountWineGdiHandles(HANDLE process) {
  PROCESS_BASIC_INFORMATION basic{};
  if (NtQueryInformationProcess(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) !=
      0) {
    return -1;
  }
  std::uint64_t table = 0;
  const auto* peb = reinterpret_cast<const char*>(basic.PebBaseAddress);
  if (!ReadProcessMemory(process, peb + kPebGdiSharedHandleTable, &table, sizeof table, nullptr) ||
      table == 0) {
    return -1;
  }
  std::vector<WineGdiHandleEntry> entries(kWineGdiHandleCount);
  if (!ReadProcessMemory(process, reinterpret_cast<const void*>(table), entries.data(),
                         entries.size() * sizeof(WineGdiHandleEntry), nullptr)) {
    return -1;
  }
  long in_use = 0;
  for (const WineGdiHandleEntry& e : entries) in_use += e.type != 0 ? 1 : 0;
  return in_use;
}

struct WindowCount {
  DWORD process_id;
  long count = 0;
};

bool OwnedBy(HWND window, DWORD process_id) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  return owner == process_id;
}

BOOL CALLBACK CountChild(HWND window, LPARAM param) {
  auto* c = reinterpret_cast<WindowCount*>(param);
  if (OwnedBy(window, c->process_id)) ++c->count;
  return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND window, LPARAM param) {
  auto* c = reinterpret_cast<WindowCount*>(param);
  if (OwnedBy(window, c->process_id)) ++c->count;
  EnumChildWindows(window, CountChild, param);
  return TRUE;
}

long CountWindows(DWORD process_id) {
  WindowCount c{process_id};
  EnumWindows(CountTopLevel, reinterpret_cast<LPARAM>(&c));
  for (HWND w = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); w != nullptr;
       w = FindWindowExW(HWND_MESSAGE, w, nullptr, nullptr)) {
    CountTopLevel(w, reinterpret_cast<LPARAM>(&c));
  }
  return c.count;
}

}  // namespace

GuiObjects CountGuiObjects(DWORD process_id) {
  const OwnedKernelHandle process(
      OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, process_id));
  if (!process) return {};
  const long gdi = static_cast<long>(GetGuiResources(process.Get(), GR_GDIOBJECTS));
  const long user = static_cast<long>(GetGuiResources(process.Get(), GR_USEROBJECTS));
  if (gdi > 0 && user > 0) return {gdi, user};
  return {CountWineGdiHandles(process.Get()), CountWindows(process_id)};
}

}  // namespace vantrel::wine_test
