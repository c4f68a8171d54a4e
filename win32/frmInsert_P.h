// The overlay form TfrmInsertType (form frmInsertType, caption "frmInsert"): a borderless child
// window of the attached game window that shows the overlay strip, stamps the logo into the game
// window and watches it, runs one deal-tracker step per detected repaint, and closes the program
// from its exit button. Everything it does apart from being a window is the portable OverlayCore
// (overlay/overlay_core.h); this unit is its Win32 edge: the window, the two timers, the paint,
// the exit button's click and cursor.
//
// The strip is a child of another program's window, and a child's default handling hands many
// input messages on to its parent (activation by a click, the context menu, the wheel, the
// cursor, application commands): the strip answers every input message itself, so that nothing
// the player does on it reaches the game. It never takes the activation or the focus, and gives
// the focus back to the game should it ever be given it. A game
// that paints its whole client area over its children (no WS_CLIPCHILDREN) would wipe the strip
// at every repaint, so after each repaint the watch sees, the strip draws itself again.
//
// Lent at construction and outliving the form: the capture context, the pictures, the template
// bank and the lasting state; given: the hiding of the program's taskbar button and the main
// form's close, which the exit button calls. The form lives on the strip's thread
// (win32_strip_thread.h) and the main form on another, so those two hand the work over to the
// main form's thread.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "overlay/overlay_core.h"
#include "win32/win32_dib.h"
#include "win32/win32_form_window.h"
#include "win32/win32_handles.h"
#include "win32/win32_timer.h"

namespace vantrel {

// The calls to Windows that tests stand in for; what is left empty is Windows' own.
struct OverlayCalls {
  // CreateWindowExW, as the strip's window is made in the game window.
  CreateWindowCall create_window;
  // The strip drawn again after a repaint of the game: InvalidateRect(overlay, none, FALSE).
  std::function<void(HWND overlay)> redraw;
  // The time the core's steps and its repaint watch happen at; the steady clock when empty.
  StepClock clock;
};

class TfrmInsertType {
 public:
  static constexpr const wchar_t* kWindowClass = L"TfrmInsertType";
  static constexpr const wchar_t* kCaption = L"frmInsert";
  // The designed client size, which never shows: the attachment sets the bounds before showing.
  static constexpr int kDesignWidth = 716;
  static constexpr int kDesignHeight = 341;

  // Creates the window as a hidden child of `parent`; FormCreate runs here, and the repaint
  // watch is enabled from this moment. When the window cannot be made (a game run as
  // administrator refuses a child from a program that is not), the form has no window, no
  // timer runs and CreationError() says why.
  TfrmInsertType(HWND parent, CaptureContext& context, const ProgramPictures& pictures,
                 const TemplateBank& bank, LastingState& lasting,
                 std::function<void()> hide_taskbar_button, std::function<void()> close_main_form,
                 OverlayCalls calls = {});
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
  // Raised after each tracker step, once the strip is up to date.
  std::function<void()> OnStepped;

  HWND Handle() const { return window_.Get(); }
  // GetLastError() of the window's failed creation; 0 when it was made.
  DWORD CreationError() const { return creation_error_; }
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
  void SetOwnCursor(HWND window);
  // Every other input message, answered here and never handed on; true when `message` was one.
  bool AnswerInput(UINT message, LRESULT& result);

  CaptureContext& context_;
  const ProgramPictures& pictures_;
  const TemplateBank& bank_;
  LastingState& lasting_;
  std::function<void()> hide_taskbar_button_;
  std::function<void()> close_main_form_;
  OverlayCalls calls_;

  UniqueWindow window_;
  DWORD creation_error_ = 0;
  std::unique_ptr<OverlayCore> core_;
  Rect exit_button_{};
  bool exit_button_pressed_ = false;
  int handler_depth_ = 0;
  std::uint64_t card_steps_ = 0;
  std::uint64_t painted_revision_ = 0;
  bool composed_ = false;
  Bitmap picture_;
  DibSection picture_dib_;
};

}  // namespace vantrel
