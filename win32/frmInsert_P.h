// The overlay form TfrmInsertType (form frmInsertType, caption "frmInsert"): a borderless child
// window of the attached game window that shows the overlay strip, stamps the logo into the game
// window and watches it, runs one deal-tracker step per detected repaint, and closes the program
// from its exit button. Everything it does apart from being a window is the portable OverlayCore
// (overlay/overlay_core.h); this unit is its Win32 edge: the window, the two timers, the paint,
// the exit button's click and cursor.
//
// Lent at construction and outliving the form: the capture context, the pictures, the template
// bank, the lasting state, the main form's tray icon (for hiding the taskbar button) and the
// main form's close, which the exit button calls.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "overlay/overlay_core.h"
#include "win32/win32_dib.h"
#include "win32/win32_handles.h"
#include "win32/win32_timer.h"
#include "win32/win32_tray_icon.h"

namespace vantrel {

class TfrmInsertType {
 public:
  static constexpr const wchar_t* kWindowClass = L"TfrmInsertType";
  static constexpr const wchar_t* kCaption = L"frmInsert";
  // The designed client size, which never shows: the attachment sets the bounds before showing.
  static constexpr int kDesignWidth = 716;
  static constexpr int kDesignHeight = 341;

  // Creates the window as a hidden child of `parent`; FormCreate runs here, and the repaint
  // watch is enabled from this moment.
  TfrmInsertType(HWND parent, CaptureContext& context, const ProgramPictures& pictures,
                 const TemplateBank& bank, LastingState& lasting, TCoolTrayIcon& tray_icon,
                 std::function<void()> close_main_form);
  TfrmInsertType(const TfrmInsertType&) = delete;
  TfrmInsertType& operator=(const TfrmInsertType&) = delete;
  // FormDestroy, then the window goes.
  ~TfrmInsertType();

  // Bounds in the parent's client coordinates.
  void SetPosition(int left, int top);
  void SetSize(int width, int height);
  // Runs FormShow, then shows the window at the top of its siblings without activating it.
  void Show();
  // The form has no close handler, so closing hides it.
  void Close();

  // The handlers, in the form's terms.
  void FormCreate();
  void FormShow();
  void StampLogo();
  void tmrWatchUpdateTimer();
  void tmrWatchCardTimer();
  void imgBtnQuitClick();
  void FormDestroy();

  TTimer tmrWatchUpdate{1, 100};
  TTimer tmrWatchCard{2, 10};

  HWND Handle() const { return window_.Get(); }
  // True while one of the form's own message handlers is running: the form must not be
  // destroyed then.
  bool InHandler() const { return handler_depth_ > 0; }
  const OverlayCore* Core() const { return core_.get(); }
  // The number of tracker steps run so far.
  std::uint64_t CardSteps() const { return card_steps_; }
  // The exit button's area in overlay coordinates (empty before FormShow).
  Rect ExitButton() const { return exit_button_; }

  LRESULT HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void WindowGone();

 private:
  void Paint(HWND window);
  void RepaintIfChanged();
  bool OverExitButton(POINT client) const;

  CaptureContext& context_;
  const ProgramPictures& pictures_;
  const TemplateBank& bank_;
  LastingState& lasting_;
  TCoolTrayIcon& tray_icon_;
  std::function<void()> close_main_form_;

  UniqueWindow window_;
  std::unique_ptr<OverlayCore> core_;
  Rect exit_button_{};
  bool exit_button_pressed_ = false;
  int handler_depth_ = 0;
  std::uint64_t card_steps_ = 0;
  std::uint64_t painted_revision_ = 0;
  Bitmap picture_;
  DibSection picture_dib_;
};

}  // namespace vantrel
