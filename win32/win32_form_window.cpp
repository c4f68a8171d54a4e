// Window class registration for the forms.
#include "win32/win32_form_window.h"

namespace vantrel::form_detail {

void RegisterFormClass(const FormClass& form_class, WNDPROC procedure) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof(existing);
  // The first registration of a name in this module stands: a later call with another procedure,
  // cursor or brush under the same name changes nothing.
  if (GetClassInfoExW(instance, form_class.name, &existing)) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = procedure;
  wc.hInstance = instance;
  // A form class without a cursor of its own gets the standard arrow.
  wc.hCursor = form_class.cursor != nullptr ? form_class.cursor : LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = form_class.background;
  wc.lpszClassName = form_class.name;
  RegisterClassExW(&wc);
}

}  // namespace vantrel::form_detail
