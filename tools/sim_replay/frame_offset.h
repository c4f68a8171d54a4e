// How far the game's table may lie from where the table geometry expects it before a deal is lost
// or misread. Every region and probe is in outer-window coordinates, but a real game paints in its
// client area: made for a frame of F rows of caption and B columns of border, on a Windows whose
// frame is F' and B' its table lies F' - F rows lower and B' - B columns further right. Seeded
// deals are painted as the simulated game paints them, and trackers read them through a view in
// which what one region or probe reads (or the whole table) lies that far off; each tracker's
// state is set beside the ground truth after every frame. The stamped logo stays where the
// program stamps it: only the game's pixels move.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "capture/capture_context.h"
#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "simulator/table_painter.h"

namespace vantrel {

// A part of the geometry and the reads that are its: the captures of its regions and the single
// pixels of its probes (a region may hold a probe, which is another part's read), or every read.
struct GeometryPart {
  std::string name;
  std::vector<Rect> regions;  // captured whole, as the row reader and the gauge capture
  std::vector<Point> probes;  // read one pixel at a time
  bool everything = false;
};

// The nine regions, the four probes the game's pixels answer (the deal probe with the pixel below
// it), in the table geometry's order, and last "the whole table", everything at once, as a real
// game's frame moves it.
std::vector<GeometryPart> GeometryParts();

// The capture context over a painted frame, as a game whose table lies `offset` off would show
// it to the reads of `part`: there each pixel is the one `offset` up and to the left of it (what
// the game painted for that place now shows there); every other read sees the frame as painted.
// Stamps are kept apart and show over both. A pixel from outside the frame reads as
// kInvalidColour.
class OffsetView final : public CaptureContext {
 public:
  OffsetView(GeometryPart part, Point offset, int width);

  // The frame the game shows now, lent until the next Show.
  void Show(const Bitmap& frame) { frame_ = &frame; }

  Colour ReadPixel(int x, int y) override;
  void Stamp(const Bitmap& picture, Point at) override;
  int Width() const override { return width_; }

 protected:
  bool CopyRegion(const Rect& region, Bitmap& into) override;

 private:
  Colour Shown(int x, int y, bool moved) const;

  GeometryPart part_;
  Point offset_;
  int width_;
  const Bitmap* frame_ = nullptr;
  Bitmap stamp_;
  Point stamp_at_{};
};

// A direction of offset and how far it went before a frame was read wrong.
struct Tolerance {
  int tolerated = 0;           // the largest offset at which every frame was read right
  bool reached_limit = false;  // no fault up to the limit of the search
  std::string fault;  // what the first offset beyond went wrong in, "lost" or "misread: ..."
};

struct PartTolerance {
  std::string part;
  Tolerance up, down, left, right;  // the table higher, lower, further left, further right
};

struct FrameOffsetSetup {
  const ProgramPictures& pictures;
  const TemplateBank& bank;
  const sim::TablePainter& painter;
  std::uint64_t seed = 1;
  int deals = 10;
  int limit = 40;  // the largest offset tried
};

// For each part and direction, offsets 1, 2, ... up to the limit, until a frame of the deals is
// read wrong. `progress` is told of each offset tried (may be empty).
std::vector<PartTolerance> MeasureFrameTolerance(const FrameOffsetSetup& setup,
                                                 const std::function<void(int offset)>& progress);

}  // namespace vantrel
