// Reads and stamps through the game window's whole-window device context.
#include "win32/win32_capture_context.h"

namespace vantrel {

void Win32CaptureContext::Open(HWND window) {
  ReleaseCaptureContext();
  // Asked once: the reads and stamps of a watch tick then cost no look-up of the window.
  game_context_ = dpi_.WindowContext(window);
  const InWindowDpiAwareness in_game(dpi_, game_context_);
  GameDC = WindowDc(window);
  FreeScratch();
  GameCanvas = std::make_unique<DeviceCanvas>();
  GameCanvas->Handle = GameDC.Get();
}

void Win32CaptureContext::TakeGameRect() {
  const InWindowDpiAwareness in_game(dpi_, game_context_);
  RECT r{};
  // A failed call leaves the rectangle empty, so W is 0 and every read stays inside nothing.
  if (!GetWindowRect(GameWnd(), &r)) r = RECT{};
  GameRect = r;
  // The frame, caption and any menu bar above and beside the client area: where a game paints
  // its table from.
  POINT client{0, 0};
  client_origin_.reset();
  if (r.right > r.left && ClientToScreen(GameWnd(), &client)) {
    client_origin_ = Point{client.x - r.left, client.y - r.top};
  }
}

Rect Win32CaptureContext::WholeWindow() const {
  if (!IsOpen()) return Rect{};
  const InWindowDpiAwareness in_game(dpi_, game_context_);
  RECT r{};
  if (!IsWindow(GameWnd()) || !GetWindowRect(GameWnd(), &r)) return Rect{};
  return Rect{0, 0, r.right - r.left, r.bottom - r.top};
}

void Win32CaptureContext::ReleaseCaptureContext() {
  const InWindowDpiAwareness in_game(dpi_, game_context_);
  if (GameCanvas) GameCanvas->Handle = nullptr;
  GameCanvas.reset();
  FreeScratch();
  capture_.Resize(0, 0);
  stamp_.Resize(0, 0);
  GameDC.Reset();
  game_context_ = nullptr;
  client_origin_.reset();
}

void Win32CaptureContext::Repaint(const Rect& region) const {
  if (!IsOpen() || !client_origin_) return;
  const InWindowDpiAwareness in_game(dpi_, game_context_);
  // RedrawWindow counts from the client area; RDW_FRAME takes the part in the frame or caption.
  const RECT in_client{region.Left - client_origin_->x, region.Top - client_origin_->y,
                       region.Right - client_origin_->x, region.Bottom - client_origin_->y};
  RedrawWindow(GameWnd(), &in_client, nullptr,
               RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

Colour Win32CaptureContext::ReadPixel(int x, int y) {
  if (!GameCanvas || GameCanvas->Handle == nullptr) return kInvalidColour;
  const InWindowDpiAwareness in_game(dpi_, game_context_);
  return FromColorRef(GetPixel(GameCanvas->Handle, x, y));
}

bool Win32CaptureContext::CopyRegion(const Rect& region, Bitmap& into) {
  const int w = region.Width(), h = region.Height();
  capture_.Resize(w, h);
  if (capture_.Empty() || !GameCanvas || GameCanvas->Handle == nullptr) {
    // Nothing could be captured: what arrives is not black, like an unreadable window.
    into.Fill(kWhite);
    return false;
  }
  // Pixels the window cannot deliver keep what the section held; clearing it first makes them
  // white rather than a previous capture's leftovers.
  PatBlt(capture_.Dc(), 0, 0, w, h, WHITENESS);
  const InWindowDpiAwareness in_game(dpi_, game_context_);
  // A minimised window shows no pixels (its single reads give CLR_INVALID) while a copy from its
  // DC may still succeed with whatever the DC holds: the capture has failed either way.
  const bool copied = !IsIconic(GameWnd()) && BitBlt(capture_.Dc(), 0, 0, w, h, GameCanvas->Handle,
                                                     region.Left, region.Top, SRCCOPY) != FALSE;
  capture_.CopyTo(into);
  return copied;
}

void Win32CaptureContext::Stamp(const Bitmap& picture, Point at) {
  if (!GameCanvas || GameCanvas->Handle == nullptr || picture.Empty()) return;
  stamp_.Assign(picture);
  if (stamp_.Empty()) return;
  const InWindowDpiAwareness in_game(dpi_, game_context_);
  BitBlt(GameCanvas->Handle, at.x, at.y, picture.Width(), picture.Height(), stamp_.Dc(), 0, 0,
         SRCCOPY);
}

}  // namespace vantrel
