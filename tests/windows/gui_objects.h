// How many GDI and USER objects another process holds, for tests that look for leaks from
// outside. Windows answers GetGuiResources. Wine's GetGuiResources is a stub that answers 0, so
// there GDI objects are counted in the process's own GDI handle table, which Wine keeps in the
// process and names in its PEB, read with ReadProcessMemory; and USER objects are counted as the
// windows the process owns: top-level, message-only and child windows, including children it
// has placed in other programs' windows. (Wine gives no count of a process's menus, icons or
// cursors.)
#pragma once

#include <windows.h>

#include <ostream>

namespace vantrel::wine_test {

struct GuiObjects {
  long gdi = -1;  // -1: could not be counted
  long user = -1;
  friend bool operator==(const GuiObjects&, const GuiObjects&) = default;
  friend std::ostream& operator<<(std::ostream& out, const GuiObjects& o) {
    return out << "{GDI " << o.gdi << ", USER " << o.user << "}";
  }
};

GuiObjects CountGuiObjects(DWORD process_id);

}  // namespace vantrel::wine_test
