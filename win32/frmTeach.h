// The teaching window TfrmTeach (form frmTeach, caption "学习牌面"), opened from the tray menu's
// "学习牌面…": every corner of the player's card art collected while playing, in its colours and
// enlarged, each with its name (teaching_sheet.h) below it; a list of the 54 cards and "不是牌"
// that names the corner clicked; a line that tells the player what to do next; and "保存", which
// hands the sheet to the main form to be saved and closes the window once it has been.
//
// It is a window of the program's own, drawn at the DPI of the monitor it is on (the program is
// per-monitor aware from Windows 10 version 1607 on): the corners are enlarged by whole pixels, so
// they stay sharp at any scaling, and the words, the list and the button follow the DPI when the
// window moves to another monitor (WM_DPICHANGED). Everything it shows is drawn into a DIB
// section first, then put on the screen at once.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "shell/teaching_sheet.h"
#include "win32/win32_dib.h"
#include "win32/win32_form_window.h"
#include "win32/win32_handles.h"

namespace vantrel {

class TfrmTeach {
 public:
  static constexpr const wchar_t* kWindowClass = L"TfrmTeach";
  static constexpr int kCardListId = 1001;
  static constexpr int kSaveButtonId = 1002;
  // The window's outer size at 96 DPI, scaled with the DPI, at most the monitor's work area.
  static constexpr int kDesignWidth = 920;
  static constexpr int kDesignHeight = 640;
  // The list's first item; the cards 0..53 follow it.
  static constexpr int kNotACardItem = 0;

  // Saves the sheet: none when it was saved, else why not (shown in the player's words,
  // SaveFaultText).
  using Save = std::function<std::optional<SaveFault>(const TeachingSheet& sheet)>;

  // Makes and shows the window, in front. Without a window (Handle() none) there is nothing to
  // show.
  TfrmTeach(TeachingSheet sheet, Save save);
  TfrmTeach(const TfrmTeach&) = delete;
  TfrmTeach& operator=(const TfrmTeach&) = delete;
  ~TfrmTeach() = default;

  // None once the window has gone: closed by the player or after a save.
  HWND Handle() const { return window_.Get(); }
  HWND CardList() const { return list_; }
  HWND SaveButton() const { return save_button_; }
  const TeachingSheet& Sheet() const { return sheet_; }
  // The corner whose name the list shows and changes; Size() for none.
  std::size_t Selected() const { return selected_; }
  // What the window says the player is to do next, or why the last save failed (UTF-16).
  const std::wstring& AdviceShown() const { return advice_; }
  UINT Dpi() const { return dpi_; }
  // Each of a corner's pixels is this many pixels wide and high on the screen.
  int Zoom() const;
  // Where the enlarged corner is in the client area now, scrolled as it is.
  RECT CornerRect(std::size_t corner) const;
  // Scrolls so that the corner is in view.
  void ScrollTo(std::size_t corner);

  // The handlers.
  void CornerClicked(POINT at);
  void CardListChanged();
  void btnSaveClick();

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void WindowGone() { window_.Release(); }

 private:
  int Scale(int pixels_at_96) const;
  void MakeFont();
  // Places the list and the button and fits the corners' grid to the client area.
  void Layout();
  void SetScroll(int to);
  void Scrolled(WORD request);
  void Select(std::size_t corner);
  // The advice, the button and the picture after any change of the sheet.
  void Refresh();
  void Paint(HWND window);
  void PaintCorner(HDC dc, std::size_t corner);
  RECT TilesArea() const;
  RECT TextArea() const;
  int TileWidth() const;
  int TileHeight() const;
  int Columns() const;

  TeachingSheet sheet_;
  Save save_;
  UniqueWindow window_;
  HWND list_ = nullptr;
  HWND save_button_ = nullptr;
  UniqueFont font_;
  // The corners side by side, as the sheet holds them, to be enlarged from.
  DibSection cells_;
  DibSection buffer_;
  std::wstring advice_;
  bool advice_is_fault_ = false;  // shown in red
  std::wstring save_fault_;
  std::size_t selected_ = 0;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
  int scroll_ = 0;
  int content_height_ = 0;
};

}  // namespace vantrel
