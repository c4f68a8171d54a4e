// The popup menu on a Win32 menu handle.
#include "win32/win32_popup_menu.h"

namespace vantrel {

void TPopupMenu::Add(UINT id, const std::wstring& caption, std::function<void()> on_click) {
  if (caption == L"-") {
    AppendMenuW(menu_.Get(), MF_SEPARATOR, 0, nullptr);
    items_.push_back(TMenuItem{0, caption, {}});
  } else {
    AppendMenuW(menu_.Get(), MF_STRING, id, caption.c_str());
    items_.push_back(TMenuItem{id, caption, std::move(on_click)});
  }
}

void TPopupMenu::Popup(HWND owner, POINT at) const {
  // The owner must be in front, or the menu would not close when the user clicks elsewhere;
  // the empty message afterwards lets the menu's loop see that it has closed.
  SetForegroundWindow(owner);
  TrackPopupMenu(menu_.Get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, at.x, at.y, 0, owner,
                 nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);
}

void TPopupMenu::SetCaption(UINT id, const std::wstring& caption) {
  for (TMenuItem& item : items_) {
    if (item.Id == id) item.Caption = caption;
  }
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STRING;
  info.dwTypeData = const_cast<wchar_t*>(caption.c_str());
  SetMenuItemInfoW(menu_.Get(), id, FALSE, &info);
}

std::wstring TPopupMenu::Caption(UINT id) const {
  // As the menu holds it, not as it was asked for.
  const int n = GetMenuStringW(menu_.Get(), id, nullptr, 0, MF_BYCOMMAND);
  if (n <= 0) return {};
  std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
  GetMenuStringW(menu_.Get(), id, text.data(), n + 1, MF_BYCOMMAND);
  text.resize(static_cast<std::size_t>(n));
  return text;
}

void TPopupMenu::SetEnabled(UINT id, bool enabled) {
  EnableMenuItem(menu_.Get(), id, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

bool TPopupMenu::IsEnabled(UINT id) const {
  const UINT state = GetMenuState(menu_.Get(), id, MF_BYCOMMAND);
  return state != static_cast<UINT>(-1) && (state & (MF_GRAYED | MF_DISABLED)) == 0;
}

bool TPopupMenu::Dispatch(UINT id) const {
  for (const TMenuItem& item : items_) {
    if (item.Id != 0 && item.Id == id) {
      if (item.OnClick) item.OnClick();
      return true;
    }
  }
  return false;
}

}  // namespace vantrel
