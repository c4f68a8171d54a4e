// The stand-in game's window: frame measurement, frames in real time or on demand, paint.
#include "tools/vantrel-table/table_window.h"

#include <stdexcept>

#include "resources/table_pictures.h"
#include "simulator/table_layout.h"
#include "tools/vantrel-table/table_messages.h"
#include "win32/win32_form_window.h"

namespace vantrel::table {
namespace {

constexpr UINT_PTR kPaceTimer = 1;
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

}  // namespace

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
  window_.Reset(CreateFormWindow(*this, FormClass{kTableWindowClass}, 0, kStyle,
                                 options_.caption.c_str(), options_.x, options_.y,
                                 sim::kWindowWidth, sim::kWindowHeight, nullptr));
  if (!window_) throw std::runtime_error("the table window could not be made");
  // The frame is measured on the window as the system made it, then the painter places the
  // table so that outer-window coordinates are right.
  painter_ = std::make_unique<sim::TablePainter>(LoadTablePictures(options_.art),
                                                 MeasureWindowFrame(window_.Get()));
  PaintFrame();
  ShowWindow(window_.Get(), SW_SHOWNORMAL);
  UpdateWindow(window_.Get());
  if (!options_.step) SetTimer(window_.Get(), kPaceTimer, options_.pace_ms, nullptr);
}

TableWindow::~TableWindow() {
  window_.Reset();
}

void TableWindow::WindowGone() {
  window_.Release();
  PostQuitMessage(0);
}

void TableWindow::PaintFrame() {
  client_ = painter_->PaintClient(frames_[index_].table);
  client_dib_.Assign(client_);
  InvalidateRect(window_.Get(), nullptr, FALSE);
}

void TableWindow::Step() {
  if (index_ + 1 >= frames_.size()) {
    KillTimer(window_.Get(), kPaceTimer);
    return;
  }
  ++index_;
  PaintFrame();
}

void TableWindow::Repaint() {
  InvalidateRect(window_.Get(), nullptr, FALSE);
}

void TableWindow::HideCaption(bool hide) {
  SetWindowTextW(window_.Get(), hide ? kHiddenCaption : options_.caption.c_str());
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
      ++paints_;
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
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

int RunTableWindow(const TableOptions& options) {
  std::unique_ptr<TableWindow> table;
  try {
    table = std::make_unique<TableWindow>(options);
  } catch (const std::exception&) {
    return 1;
  }
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}

}  // namespace vantrel::table
