// The stand-in game's window: frame measurement, frames in real time or on demand, paint.
#include "tools/vantrel-table/table_window.h"

#include <algorithm>
#include <stdexcept>

#include "resources/table_pictures.h"
#include "simulator/table_layout.h"
#include "tools/vantrel-table/painted_frame.h"
#include "tools/vantrel-table/table_messages.h"
#include "win32/win32_form_window.h"

namespace vantrel::table {
namespace {

constexpr UINT_PTR kPaceTimer = 1;
constexpr UINT kExitCommand = 1;
// The frame has no sizing border and no maximize box, so the window's size changes only through
// SetWindowPos below.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

}  // namespace

// The client origin mapped to the screen gives the rows above and columns left of the client area,
// counted from the outer corner; right and bottom are what remains. For example, an outer width of
// 1000, a left of 8 and a client width of 984 give a right of 8. A menu bar or taller-frame rows
// fall into top, since they push the client origin down.
sim::WindowFrame MeasureWindowFrame(HWND window) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  sim::WindowFrame f;
  f.width = outer.right - outer.left;
  f.height = outer.bottom - outer.top;
  f.left = origin.x - outer.left;
  f.top = origin.y - outer.top;
  f.right = f.width - f.left - (client.right - client.left);
  f.bottom = f.height - f.top - (client.bottom - client.top);
  return f;
}

TableWindow::TableWindow(const TableOptions& options)
    : options_(options), frames_(sim::PlayDeals(options.seed, options.deals)) {
  // An ANSI caption is set only once the window exists: made with the wide one, it could be
  // found by that for a moment.
  window_.Reset(CreateFormWindow(*this, FormClass{kTableWindowClass}, 0,
                                 kStyle | (options_.clip_children ? WS_CLIPCHILDREN : 0),
                                 options_.ansi_caption ? L"" : options_.caption.c_str(), options_.x,
                                 options_.y, sim::kWindowWidth, sim::kWindowHeight, nullptr));
  if (!window_) throw std::runtime_error("the table window could not be made");
  SetStartCaption();
  // The menu bar goes on before the measurement because it lowers the client area, and the painter
  // must see that.
  if (options_.menu_bar) AddMenuBar();
  // The frame is measured on the window as the system made it, then the painter places the
  // table so that outer-window coordinates are right (or right for the frame asked for, in a
  // window grown or shrunk with the table, so that its foot stays in the client area).
  sim::WindowFrame frame = MeasureWindowFrame(window_.Get());
  // The window is resized to the height WindowHeightFor asks, keeping its position, and then
  // measured again so that the painter gets the frame of the resized window.
  if (options_.paint_for_frame) {
    SetWindowPos(window_.Get(), nullptr, 0, 0, frame.width,
                 WindowHeightFor(frame, *options_.paint_for_frame),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame = MeasureWindowFrame(window_.Get());
  }
  painter_ = std::make_unique<ClientPainter>(LoadTablePictures(options_.art), frame,
                                             options_.paint_for_frame);
  // The first frame is painted before the window is shown. A window with clip children only
  // invalidates here, and one without skips PaintNow while it is invisible, so the WM_PAINT from
  // UpdateWindow blits the DIB filled here.
  PaintFrame();
  ShowWindow(window_.Get(), SW_SHOWNORMAL);
  UpdateWindow(window_.Get());
  if (!options_.step) SetTimer(window_.Get(), kPaceTimer, options_.pace_ms, nullptr);
}

// The window is destroyed in the body, before the members go. Otherwise it would outlive
// client_dib_, frames_ and painter_, which are declared after it and so destroyed before it.
TableWindow::~TableWindow() {
  window_.Reset();
}

// Drops ownership of the handle without destroying it. PostQuitMessage then ends the GetMessageW
// loop in RunTableWindow.
void TableWindow::WindowGone() {
  window_.Release();
  PostQuitMessage(0);
}

void TableWindow::AddMenuBar() {
  UniqueMenu bar(CreateMenu());
  UniqueMenu game(CreatePopupMenu());
  if (!bar || !game || !AppendMenuW(game.Get(), MF_STRING, kExitCommand, L"退出(&X)") ||
      !AppendMenuW(bar.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(game.Get()), L"游戏(&G)")) {
    throw std::runtime_error("the menu bar could not be made");
  }
  game.Release();  // the bar's now
  if (!SetMenu(window_.Get(), bar.Get())) throw std::runtime_error("the menu bar could not be set");
  bar.Release();  // the window's now: it goes with the window
}

LRESULT TableWindow::CalculateClientArea(HWND window, WPARAM wparam, LPARAM lparam) {
  // The system computes its own client rectangle first, and only then is its top moved down. The
  // min keeps it from passing the bottom: a top of 31 with 100 rows added and a bottom of 600
  // gives 131.
  const LRESULT result = DefWindowProcW(window, WM_NCCALCSIZE, wparam, lparam);
  if (options_.taller_frame > 0) {
    // The client rectangle is the first of the three with wParam TRUE, the only one without.
    RECT& client = wparam ? reinterpret_cast<NCCALCSIZE_PARAMS*>(lparam)->rgrc[0]
                          : *reinterpret_cast<RECT*>(lparam);
    client.top = std::min(client.top + options_.taller_frame, client.bottom);
  }
  return result;
}

void TableWindow::PaintTallerFrame(HWND window) {
  const sim::WindowFrame f = MeasureWindowFrame(window);
  const HDC dc = GetWindowDC(window);
  if (dc == nullptr) return;
  // f.top already includes the added rows, because the client origin sits below them. The band is
  // therefore the taller_frame rows just above the client area, between the side borders, in
  // whole-window coordinates.
  const RECT band{f.left, f.top - options_.taller_frame, f.width - f.right, f.top};
  FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
  ReleaseDC(window, dc);
}

void TableWindow::SetStartCaption() {
  if (options_.ansi_caption) {
    SetWindowTextA(window_.Get(), kGameCaptionGbk);
  } else {
    SetWindowTextW(window_.Get(), options_.caption.c_str());
  }
}

void TableWindow::PaintFrame() {
  client_ = painter_->Paint(frames_[index_].table);
  // The painted bitmap is copied into the DIB section, which both WM_PAINT and PaintNow blit from.
  client_dib_.Assign(client_);
  Repaint();
}

void TableWindow::PaintNow() {
  const HDC dc = GetDC(window_.Get());
  if (dc == nullptr) return;
  if (!client_dib_.Empty()) {
    BitBlt(dc, 0, 0, client_dib_.Width(), client_dib_.Height(), client_dib_.Dc(), 0, 0, SRCCOPY);
  }
  ReleaseDC(window_.Get(), dc);
  // Flushed so the blit has reached the window before the paint is counted. A missing DC returns
  // without counting.
  GdiFlush();
  ++paints_;
}

void TableWindow::Step() {
  // At the last frame, Step stops the pace timer and leaves the index where it is. With 10 frames,
  // index 9 stays 9.
  if (index_ + 1 >= frames_.size()) {
    KillTimer(window_.Get(), kPaceTimer);
    return;
  }
  ++index_;
  PaintFrame();
}

void TableWindow::Repaint() {
  if (options_.clip_children) {
    // FALSE asks for no erase; the WM_PAINT that follows blits the whole DIB.
    InvalidateRect(window_.Get(), nullptr, FALSE);
  } else if (IsWindowVisible(window_.Get())) {
    PaintNow();
  }
}

void TableWindow::HideCaption(bool hide) {
  if (hide) {
    SetWindowTextW(window_.Get(), kHiddenCaption);
  } else {
    // Restores the caption by the same path it started with, ANSI or wide.
    SetStartCaption();
  }
}

LRESULT TableWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      const HDC dc = BeginPaint(window, &ps);
      if (dc != nullptr && !client_dib_.Empty()) {
        BitBlt(dc, 0, 0, client_dib_.Width(), client_dib_.Height(), client_dib_.Dc(), 0, 0,
               SRCCOPY);
      }
      EndPaint(window, &ps);
      // Counted even when there was nothing to blit, so the count follows completed WM_PAINTs.
      ++paints_;
      return 0;
    }
    case WM_ERASEBKGND:
      // The background is never erased; the blit paints over it.
      return 1;
    case WM_NCCALCSIZE:
      return CalculateClientArea(window, wparam, lparam);
    case WM_NCPAINT: {
      // The system draws its frame first, and the band is painted over it afterwards.
      const LRESULT result = DefWindowProcW(window, message, wparam, lparam);
      if (options_.taller_frame > 0) PaintTallerFrame(window);
      return result;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == kExitCommand) {
        // The menu's exit closes the window the same way the system close does.
        PostMessageW(window, WM_CLOSE, 0, 0);
        return 0;
      }
      break;
    case WM_TIMER:
      if (wparam == kPaceTimer) Step();
      return 0;
    default:
      break;
  }
  if (message == kStepMessage) {
    Step();
    return 0;
  }
  if (message == kRepaintMessage) {
    Repaint();
    return 0;
  }
  if (message == kHideCaptionMessage) {
    HideCaption(wparam != 0);
    return 0;
  }
  if (message == kFrameIndexMessage) return static_cast<LRESULT>(index_);
  if (message == kFrameCountMessage) return static_cast<LRESULT>(frames_.size());
  if (message == kPaintCountMessage) return static_cast<LRESULT>(paints_);
  return DefWindowProcW(window, message, wparam, lparam);
}

int RunTableWindow(const TableOptions& options, std::string& refusal) {
  std::unique_ptr<TableWindow> table;
  try {
    table = std::make_unique<TableWindow>(options);
  } catch (const FrameRefused& e) {
    refusal = e.what();
    return 2;
  } catch (const std::exception&) {
    return 1;
  }
  MSG msg;
  // GetMessageW returns 0 on WM_QUIT and -1 on failure; either one ends the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace vantrel::table
