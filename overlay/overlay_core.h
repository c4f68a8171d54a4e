// The portable part of the overlay form: everything the overlay does except being a window. The
// Win32 overlay (TfrmInsertType) owns one OverlayCore and forwards its handlers to it:
//
//   FormCreate           construct the OverlayCore (surface set-up, fresh OverlayTrackerState)
//   FormShow             core.FormShow(), and hide the taskbar button; then place the exit
//                        button at core.ExitButtonRect() and repaint
//   tmrWatchUpdateTimer  if (core.tmrWatchUpdateTimer()) enable tmrWatchCard
//   tmrWatchCardTimer    disable tmrWatchCard, then core.tmrWatchCardTimer()
// Until the table is found (TablePlace), each card step searches the window for it and reads
// nothing else; the step that finds it moves the logo with the table and takes the deal start.
//   WM_PAINT             core.ComposePicture(bitmap) and blit it at (0, 0)
//   FormDestroy          destroy the OverlayCore
// After FormShow and after every card step, the window repaints when Surface().Revision() has
// changed. A click inside ExitButtonRect() (overlay coordinates) is imgBtnQuitClick.
//
// Lifetimes: the capture context, the pictures, the template bank and the LastingState are lent
// and must outlive every call but the destructor (which touches none of them). The LastingState
// lives as long as the program and is handed to every new overlay; all else starts fresh.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "capture/capture_context.h"
#include "graphics/bitmap.h"
#include "learning/corner_collection.h"
#include "overlay/renderer.h"
#include "overlay/surface.h"
#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"

#include "tracking/deal_tracker.h"
#include "tracking/table_geometry.h"
#include "tracking/table_place.h"
#include "tracking/tracker_state.h"

namespace vantrel {

// The state that outlives every overlay.
struct LastingState {
  ProgramTrackerState tracker;
  RendererMemory renderer;
  // The corners of the player's card art that the bank does not know, to be learned.
  CornerCollection corners;
  // Where the attached window shows its table. The attachment starts it afresh for another window.
  TablePlace table;
};

// The time a step happens at: the steady clock, or a test's.
using StepClock = std::function<SteadyTime()>;

class OverlayCore final : private TrackerDrawing, private TableCheck {
 public:
  // FormCreate: the surface (screen_width x 339, tiled with pictures.imgBG) and a fresh
  // overlay tracker state. W is not known yet; it is read from the context when needed.
  OverlayCore(CaptureContext& context, const ProgramPictures& pictures, const TemplateBank& bank,
              LastingState& lasting, int screen_width, StepClock clock = {});
  OverlayCore(const OverlayCore&) = delete;
  OverlayCore& operator=(const OverlayCore&) = delete;

  // ClearSurface, the table's geometry (where it was found, else where the client area suggests,
  // else the layout's place) with the logo's width, StampLogo, and the exit button's place.
  void FormShow();
  // Copies imgLogo into the game window at LogoPos.
  void StampLogo();
  // The repaint watch: true when the pixel at LogoProbe is not exactly black, after stamping the
  // logo again - the caller then arms tmrWatchCard. False (nothing done) while it is black. A
  // probe that cannot be read (a minimised window) counts as not black here, but is no repaint.
  bool tmrWatchUpdateTimer();
  // No repaint at all seen since FormShow, for kNoPictureAfter of watching a window that shows
  // its pixels (the time a minimised window spends unreadable does not count, and starts the
  // wait again): a game that draws without GDI (DirectX's flip model) never paints over the
  // stamped logo. False from the first repaint on, so a game idle after it is not told.
  bool NoPicture() const;
  static constexpr std::chrono::minutes kNoPictureAfter{1};
  // One card step; the caller has disabled tmrWatchCard. While the table is unfound (or a search
  // is due again) the window is searched first; the tracker steps only over a found table.
  void tmrWatchCardTimer();

  // The strip as the window shows it, W x 137 (W the context's width).
  void ComposePicture(Bitmap& out) const;
  Bitmap ComposePicture() const;

  const Surface& GetSurface() const { return surface_; }
  const ProbePoints& Probes() const { return table_.probes; }
  // The table as every read takes it now: where it was found, or, while unfound, where the logo
  // is stamped.
  const TableGeometry& Table() const { return table_; }
  // Where the logo is stamped, in window coordinates.
  Rect LogoRect() const;
  // The exit button in overlay coordinates, as FormShow placed it.
  Rect ExitButtonRect() const;
  const OverlayTrackerState& DealPart() const { return deal_; }
  DealTracker& Tracker() { return tracker_; }
  Renderer& GetRenderer() { return renderer_; }

 private:
  void DrawUnseenRow() override { renderer_.DrawUnseenRow(); }
  void DrawOpponentRows() override { renderer_.DrawOpponentRows(); }
  void DrawCardCell(int index, CellMode mode, int x, int y) override {
    renderer_.DrawCardCell(index, mode, x, y);
  }
  void ClearSurface() override { surface_.ClearSurface(context_.Width()); }
  Answer BottomCardsInPlace() override;

  // The table at `offset`, with the logo's width.
  TableGeometry GeometryAt(Point offset) const;
  // The offset the client area suggests, else the layout's place.
  Point ClientOffset() const;
  // What the search must not read: the stamped logo, and the strip where the client area has it.
  std::vector<Rect> Unread() const;
  // The table found at `offset`: the geometry moves, and the logo with it.
  void MoveTable(Point offset);

  CaptureContext& context_;
  const ProgramPictures& pictures_;
  const TemplateBank& bank_;
  TablePlace& place_;
  StepClock clock_;
  Surface surface_;
  OverlayTrackerState deal_;
  TableGeometry table_{};
  // The watch has seen the game repaint since FormShow.
  bool repainted_ = false;
  // Since when the watch has read the window's pixels without a break and seen no repaint.
  std::optional<SteadyTime> unrepainted_since_;
  // What the game showed under the logo when it was stamped, kept while the logo may move.
  Bitmap under_logo_;
  Point exit_button_{};
  Renderer renderer_;
  DealTracker tracker_;
};

}  // namespace vantrel
