// The teaching window TfrmTeach (form frmTeach), opened from the tray menu's "学习牌面…" over the
// corners collected while playing, or from "查看已学牌面…" over the learned strip's cards: it
// draws what its model (shell/teaching_model.h) says — the advice, the progress, the cards' grid,
// "用推测", "保存" and "取消", the corners enlarged with their names — and hands the model its
// clicks and keys. A save hands the sheet to the main form to be saved and closes the window once
// it has been; a close that would drop names the player chose asks first.
//
// It is a window of the program's own, drawn at the DPI of the monitor it is on (the program is
// per-monitor aware from Windows 10 version 1607 on): the corners are enlarged by whole pixels, so
// they stay sharp at any scaling, and everything follows the DPI when the window moves to another
// monitor (WM_DPICHANGED). Everything it shows is drawn into a DIB section first, then put on the
// screen at once.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "shell/teaching_model.h"
#include "win32/win32_dib.h"
#include "win32/win32_form_window.h"
#include "win32/win32_handles.h"

namespace vantrel {

class TfrmTeach {
 public:
  static constexpr const wchar_t* kWindowClass = L"TfrmTeach";
  // The window's outer size at 96 DPI, scaled with the DPI, at most the monitor's work area.
  static constexpr int kDesignWidth = 920;
  static constexpr int kDesignHeight = 640;

  // Saves the sheet: none when it was saved, else why not (shown in the player's words,
  // SaveFaultText).
  using Save = std::function<std::optional<SaveFault>(const TeachingSheet& sheet)>;
  // Asks the player a yes-or-no question over the window; true for yes.
  using Ask = std::function<bool(HWND owner, const std::wstring& question)>;

  // Makes and shows the window, in front, captioned `caption`. Without `ask` the question is a
  // message box. Without a window (Handle() none) there is nothing to show.
  TfrmTeach(TeachingModel model, const std::wstring& caption, Save save, Ask ask = {});
  TfrmTeach(const TfrmTeach&) = delete;
  TfrmTeach& operator=(const TfrmTeach&) = delete;
  ~TfrmTeach() = default;

  // None once the window has gone: closed by the player or after a save.
  HWND Handle() const { return window_.Get(); }
  const TeachingModel& Model() const { return model_; }
  const TeachingSheet& Sheet() const { return model_.Sheet(); }
  std::size_t Selected() const { return model_.Selected(); }
  // What the window says the player is to do next, or why the last save failed (UTF-16).
  const std::wstring& AdviceShown() const { return advice_; }
  UINT Dpi() const { return dpi_; }
  int Zoom() const { return model_.Layout().zoom; }
  // Where the enlarged corner, a cell of the grid, a button are in the client area now.
  RECT CornerRect(std::size_t corner) const;
  RECT GridCellRect(int choice) const;
  RECT SaveRect() const;
  RECT CancelRect() const;
  // Scrolls so that the corner is in view.
  void ScrollTo(std::size_t corner);

  // The handlers.
  void FormClick(POINT at);
  void FormKeyDown(WPARAM key);
  void btnSaveClick();
  // "取消", Esc and the caption's ×: asks first when names would be dropped; true when closed.
  bool FormCloseQuery();

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void WindowGone() { window_.Release(); }

 private:
  void MakeFont();
  // The model laid out over the client area at the window's DPI, and the scroll bar set.
  void Layout();
  void SetScroll(int to);
  void Scrolled(WORD request);
  void Act(TeachingAction action);
  // The advice and the picture after any change.
  void Refresh();
  void Paint(HWND window);
  void PaintTexts(HDC dc);
  void PaintGrid(HDC dc);
  void PaintButtons(HDC dc);
  void PaintCorner(HDC dc, std::size_t corner);

  TeachingModel model_;
  Save save_;
  Ask ask_;
  UniqueWindow window_;
  UniqueFont font_;
  // The corners side by side, as the sheet holds them, to be enlarged from.
  DibSection cells_;
  DibSection buffer_;
  std::wstring advice_;
  bool advice_is_fault_ = false;  // shown in red
  std::wstring save_fault_;
  UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
};

}  // namespace vantrel
