// A popup menu component: its items in order (a separator or a captioned item with a click
// handler), opened at a screen point and tracked with the left button. The chosen item arrives as
// WM_COMMAND with its id at the window the menu was opened for, which hands it to Dispatch().
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "win32/win32_handles.h"

namespace vantrel {

struct TMenuItem {
  UINT Id = 0;  // 0 for a separator
  std::wstring Caption;
  std::function<void()> OnClick;
};

class TPopupMenu {
 public:
  TPopupMenu() : menu_(CreatePopupMenu()) {}
  TPopupMenu(const TPopupMenu&) = delete;
  TPopupMenu& operator=(const TPopupMenu&) = delete;

  // Caption "-" makes a separator, which is shown wherever it stands.
  void Add(UINT id, const std::wstring& caption, std::function<void()> on_click = {});
  // Opens the menu at `at` (screen coordinates) for `owner` and returns when it closes.
  void Popup(HWND owner, POINT at) const;
  // A new caption for the item with this id (a line that says a state, kept up to date).
  void SetCaption(UINT id, const std::wstring& caption);
  std::wstring Caption(UINT id) const;
  // Greys the item with this id out, or makes it choosable again.
  void SetEnabled(UINT id, bool enabled);
  bool IsEnabled(UINT id) const;
  // Runs the handler of the item with this id; false when there is none.
  bool Dispatch(UINT id) const;

  HMENU Handle() const { return menu_.Get(); }
  const std::vector<TMenuItem>& Items() const { return items_; }

 private:
  UniqueMenu menu_;
  std::vector<TMenuItem> items_;
};

}  // namespace vantrel
