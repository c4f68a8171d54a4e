// The overlay form's window: creation, show, timers, paint and the exit button.
#include "win32/frmInsert_P.h"

namespace vantrel {
namespace {

// The client position a mouse message carries, signed as the message defines it.
POINT MousePoint(LPARAM lparam) {
  return POINT{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
}

}  // namespace

TfrmInsertType::TfrmInsertType(HWND parent, CaptureContext& context,
                               const ProgramPictures& pictures, const TemplateBank& bank,
                               LastingState& lasting, std::function<void()> hide_taskbar_button,
                               std::function<void()> close_main_form, OverlayCalls calls)
    : context_(context),
      pictures_(pictures),
      bank_(bank),
      lasting_(lasting),
      hide_taskbar_button_(std::move(hide_taskbar_button)),
      close_main_form_(std::move(close_main_form)),
      calls_(std::move(calls)) {
  // WS_EX_NOPARENTNOTIFY: creating and destroying the strip, and a button pressed on it, send
  // the game nothing (a child without it tells its parent of both).
  SetLastError(ERROR_SUCCESS);
  window_.Reset(CreateFormWindow(*this, FormClass{kWindowClass}, WS_EX_NOPARENTNOTIFY,
                                 WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, kCaption, 0, 0,
                                 kDesignWidth, kDesignHeight, parent, calls_.create_window));
  if (!window_) {
    const DWORD error = GetLastError();
    creation_error_ = error != ERROR_SUCCESS ? error : ERROR_CANNOT_MAKE;
    return;
  }
  tmrWatchUpdate.SetEnabled(true);
  tmrWatchUpdate.Attach(window_.Get());
  tmrWatchCard.Attach(window_.Get());
  FormCreate();
}

TfrmInsertType::~TfrmInsertType() {
  FormDestroy();
  tmrWatchUpdate.SetEnabled(false);
  tmrWatchCard.SetEnabled(false);
  window_.Reset();
}

void TfrmInsertType::FormCreate() {
  core_ = std::make_unique<OverlayCore>(context_, pictures_, bank_, lasting_,
                                        GetSystemMetrics(SM_CXSCREEN), calls_.clock);
}

void TfrmInsertType::FormDestroy() {
  core_.reset();
}

void TfrmInsertType::SetPosition(int left, int top) {
  SetWindowPos(window_.Get(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TfrmInsertType::SetSize(int width, int height) {
  SetWindowPos(window_.Get(), nullptr, 0, 0, width, height,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TfrmInsertType::Show() {
  FormShow();
  SetWindowPos(window_.Get(), HWND_TOP, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TfrmInsertType::Close() {
  ShowWindow(window_.Get(), SW_HIDE);
}

void TfrmInsertType::FormShow() {
  if (!core_) return;
  // ClearSurface, the probe points, the stamp and the exit button's place.
  core_->FormShow();
  if (hide_taskbar_button_) hide_taskbar_button_();
  exit_button_ = core_->ExitButtonRect();
  InvalidateRect(window_.Get(), nullptr, FALSE);
}

void TfrmInsertType::StampLogo() {
  if (core_) core_->StampLogo();
}

void TfrmInsertType::tmrWatchUpdateTimer() {
  if (!core_ || !core_->tmrWatchUpdateTimer()) return;
  tmrWatchCard.SetEnabled(true);
  // The game has painted: if it painted over its children too, the strip is gone from the
  // screen until it is drawn again, whether or not the tracker step changes it.
  if (calls_.redraw) {
    calls_.redraw(window_.Get());
  } else {
    InvalidateRect(window_.Get(), nullptr, FALSE);
  }
}

void TfrmInsertType::tmrWatchCardTimer() {
  tmrWatchCard.SetEnabled(false);
  if (!core_) return;
  core_->tmrWatchCardTimer();
  ++card_steps_;
  RepaintIfChanged();
  if (OnStepped) OnStepped();
}

void TfrmInsertType::imgBtnQuitClick() {
  Close();
  // The main form's close query releases this form too; its destruction waits until this
  // handler has returned.
  if (close_main_form_) close_main_form_();
}

void TfrmInsertType::RepaintIfChanged() {
  if (core_ && core_->GetSurface().Revision() != painted_revision_) {
    InvalidateRect(window_.Get(), nullptr, FALSE);
  }
}

bool TfrmInsertType::OverExitButton(POINT client) const {
  return exit_button_.Contains(client.x, client.y);
}

void TfrmInsertType::SetOwnCursor(HWND window) {
  POINT p{};
  GetCursorPos(&p);
  ScreenToClient(window, &p);
  SetCursor(LoadCursorW(nullptr, OverExitButton(p) ? IDC_HAND : IDC_ARROW));
}

bool TfrmInsertType::AnswerInput(UINT message, LRESULT& result) {
  switch (message) {
    case WM_MOUSEACTIVATE:
      // Asked of the parent by DefWindowProc, whose answer would activate the game; a click on
      // the strip activates nothing.
      result = MA_NOACTIVATE;
      return true;
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
    case WM_HELP:
      // Each handed to the parent by DefWindowProc: the game's own menu, its scrolling, its help.
      result = 0;
      return true;
    case WM_APPCOMMAND:
    case WM_XBUTTONDOWN:
    case WM_XBUTTONUP:
    case WM_XBUTTONDBLCLK:
      // The side buttons become application commands (back, forward), which DefWindowProc hands
      // to the parent; TRUE says they were taken.
      result = TRUE;
      return true;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
      // A right release would become WM_CONTEXTMENU in DefWindowProc.
      result = 0;
      return true;
    default:
      return false;
  }
}

void TfrmInsertType::Paint(HWND window) {
  PAINTSTRUCT ps;
  const HDC dc = BeginPaint(window, &ps);
  if (dc != nullptr && core_) {
    // Composed again only when the surface has changed: most paints follow a repaint of the game
    // and show the same strip again.
    if (!composed_ || core_->GetSurface().Revision() != painted_revision_) {
      core_->ComposePicture(picture_);
      painted_revision_ = core_->GetSurface().Revision();
      picture_dib_.Assign(picture_);
      composed_ = true;
    }
    if (!picture_dib_.Empty()) {
      BitBlt(dc, 0, 0, picture_dib_.Width(), picture_dib_.Height(), picture_dib_.Dc(), 0, 0,
             SRCCOPY);
    }
  }
  EndPaint(window, &ps);
}

void TfrmInsertType::WindowGone() {
  // The window went, possibly with its foreign parent: its timers went with it.
  window_.Release();
  tmrWatchUpdate.Detach();
  tmrWatchCard.Detach();
}

LRESULT TfrmInsertType::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(handler_depth_);

  switch (message) {
    case WM_TIMER:
      // A tick may already be queued when its timer is disabled: only an enabled timer's counts.
      if (wparam == tmrWatchUpdate.Id() && tmrWatchUpdate.Enabled()) {
        tmrWatchUpdateTimer();
      } else if (wparam == tmrWatchCard.Id() && tmrWatchCard.Enabled()) {
        tmrWatchCardTimer();
      }
      return 0;
    case WM_PAINT:
      Paint(window);
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the paint covers every pixel
    case WM_SETCURSOR:
      // Whatever the hit test: DefWindowProc would ask the game first.
      SetOwnCursor(window);
      return TRUE;
    case WM_LBUTTONDOWN:
      // A press on the button holds the mouse, so that its release is ours wherever it
      // happens: a release off the button cancels the click.
      exit_button_pressed_ = OverExitButton(MousePoint(lparam));
      if (exit_button_pressed_) SetCapture(window);
      return 0;
    case WM_LBUTTONUP: {
      const bool click = exit_button_pressed_ && OverExitButton(MousePoint(lparam));
      exit_button_pressed_ = false;
      if (GetCapture() == window) ReleaseCapture();
      if (click) imgBtnQuitClick();
      return 0;
    }
    case WM_SETFOCUS: {
      // A dialog-based game may hand the focus to its first child: the strip gives it back to
      // the window that had it when that is the game's, else to the game's window itself.
      const HWND game = GetParent(window);
      const HWND from = reinterpret_cast<HWND>(wparam);
      SetFocus(from != nullptr && (from == game || IsChild(game, from)) ? from : game);
      return 0;
    }
    case WM_CAPTURECHANGED:
      // The mouse was taken away (another window, a menu, a system key): no click follows.
      exit_button_pressed_ = false;
      return 0;
    case WM_CANCELMODE:
      exit_button_pressed_ = false;
      if (GetCapture() == window) ReleaseCapture();
      break;
    default: {
      LRESULT result = 0;
      if (AnswerInput(message, result)) return result;
      break;
    }
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace vantrel
