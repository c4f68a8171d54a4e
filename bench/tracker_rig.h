// The deal tracker wired as the overlay wires it (overlay/overlay_core.h): a still image of the
// game window as its capture context, the overlay's drawing surface and renderer behind its
// drawing calls, the table where the layout puts it, and each deal start's check that the bottom
// cards lie there, as the overlay asks it. Unlike the overlay, the
// rig holds several pictures of the window at once, each with its own capture context, and steps
// on any of them with one tracker state, one surface and one renderer memory; and it lets a
// benchmark put the deal state back to "no deal", so that deals can start again and again without
// a deal end (which tiles the whole surface) in between.
#pragma once

#include <memory>
#include <vector>

#include "capture/still_image_context.h"
#include "graphics/bitmap.h"
#include "overlay/renderer.h"
#include "overlay/surface.h"
#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "tracking/deal_tracker.h"
#include "tracking/table_geometry.h"
#include "tracking/tracker_drawing.h"
#include "tracking/tracker_state.h"

namespace vantrel::bench {

class TrackerRig final : private TrackerDrawing {
 public:
  // Whether the tracker's drawing requests are carried out on the surface, or dropped so that a
  // step costs only what the tracker itself does.
  enum class Drawing { kOnSurface, kDropped };

  // The pictures and the bank are lent and must outlive the rig; the frames are its own.
  TrackerRig(const ProgramPictures& pictures, const TemplateBank& bank, std::vector<Bitmap> frames,
             Drawing drawing = Drawing::kOnSurface);
  TrackerRig(const TrackerRig&) = delete;
  TrackerRig& operator=(const TrackerRig&) = delete;

  // One tracker step with the window showing frames[frame].
  void Step(std::size_t frame) { trackers_[frame]->Step(); }

  OverlayTrackerState& Deal() { return deal_; }
  const ProgramTrackerState& Lasting() const { return lasting_; }
  RendererMemory& Memory() { return memory_; }
  Renderer& GetRenderer() { return renderer_; }

 private:
  void DrawUnseenRow() override {
    if (draw_) renderer_.DrawUnseenRow();
  }
  void DrawOpponentRows() override {
    if (draw_) renderer_.DrawOpponentRows();
  }
  void DrawCardCell(int index, CellMode mode, int x, int y) override {
    if (draw_) renderer_.DrawCardCell(index, mode, x, y);
  }
  void ClearSurface() override {
    if (draw_) surface_.ClearSurface(kGameWindowWidth);
  }

  // The overlay's check before a deal start, on one picture.
  class BottomCardsCheck final : public TableCheck {
   public:
    BottomCardsCheck(CaptureContext& context, const TableGeometry& table)
        : context_(context), table_(table) {}
    Answer BottomCardsInPlace() override;

   private:
    CaptureContext& context_;
    const TableGeometry& table_;
  };

  bool draw_;
  TableGeometry table_;
  Surface surface_;
  OverlayTrackerState deal_;
  ProgramTrackerState lasting_;
  RendererMemory memory_;
  Renderer renderer_;
  std::vector<std::unique_ptr<StillImageContext>> contexts_;
  std::vector<std::unique_ptr<BottomCardsCheck>> checks_;
  std::vector<std::unique_ptr<DealTracker>> trackers_;
};

}  // namespace vantrel::bench
