// The window behind a form: one window class per form type, registered on first use, whose one
// window procedure hands every message to the form object that made the window. The form gives
// its messages to its named handlers in HandleMessage(window, message, wParam, lParam); when the
// window has gone (by the form's own hand or with a foreign parent), WindowGone() is called and
// the form holds no handle any more.
#pragma once

#include <windows.h>

#include <functional>

namespace vantrel {

// CreateWindowExW, or a test's stand-in for it.
using CreateWindowCall = std::function<HWND(
    DWORD ex_style, const wchar_t* class_name, const wchar_t* caption, DWORD style, int x, int y,
    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param)>;

struct FormClass {
  const wchar_t* name;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
};

namespace form_detail {
// Registers the class unless this process has already; a class lives as long as the process.
void RegisterFormClass(const FormClass& form_class, WNDPROC procedure);
}  // namespace form_detail

template <typename Form>
LRESULT CALLBACK FormWindowProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  LRESULT result = 0;
  try {
    result = form->HandleMessage(window, message, wparam, lparam);
  } catch (...) {
    // An exception must not unwind through the system's frames; the event it broke is lost
    // and the program goes on, as with any other failed operation (nothing is reported).
    result = DefWindowProcW(window, message, wparam, lparam);
  }
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    form->WindowGone();
  }
  return result;
}

// Creates the form's window, through `create` when it is given; the form receives its first
// messages during this call. On failure the thread's last error says why.
template <typename Form>
HWND CreateFormWindow(Form& form, const FormClass& form_class, DWORD ex_style, DWORD style,
                      const wchar_t* caption, int x, int y, int width, int height, HWND parent,
                      const CreateWindowCall& create = {}) {
  form_detail::RegisterFormClass(form_class, &FormWindowProcedure<Form>);
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  if (create) {
    return create(ex_style, form_class.name, caption, style, x, y, width, height, parent, nullptr,
                  instance, &form);
  }
  return CreateWindowExW(ex_style, form_class.name, caption, style, x, y, width, height, parent,
                         nullptr, instance, &form);
}

}  // namespace vantrel
