// The offset view, and the search: one pass over the deals per offset, every part and direction
// still standing read by a tracker of its own from the same painted frames.
#include "tools/sim_replay/frame_offset.h"

#include <memory>

#include "overlay/overlay_core.h"
#include "simulator/game.h"
#include "simulator/ground_truth.h"
#include "tools/sim_replay/deal_check.h"
#include "tracking/table_geometry.h"
#include "tracking/tracker_snapshot.h"

namespace vantrel {

// The parts are built from the table at offset zero, so every region and probe is in the layout's
// own coordinates. The deal probe's part also carries the pixel below it, and "the whole table"
// lists no reads because its `everything` flag moves them all.
std::vector<GeometryPart> GeometryParts() {
  const TableGeometry t = TableAt({});
  const ProbePoints& p = t.probes;
  const Point below_deal{p.DealProbe.x, p.DealProbe.y + 1};
  return {
      {"OwnHandRect", {t.OwnHandRect}, {}},     {"LeftPlayRect", {t.LeftPlayRect}, {}},
      {"RightPlayRect", {t.RightPlayRect}, {}}, {"OwnPlayRect", {t.OwnPlayRect}, {}},
      {"LeftHandRect", {t.LeftHandRect}, {}},   {"RightHandRect", {t.RightHandRect}, {}},
      {"BottomRect1", {t.BottomRect1}, {}},     {"BottomRect2", {t.BottomRect2}, {}},
      {"BottomRect3", {t.BottomRect3}, {}},     {"DealProbe", {}, {p.DealProbe, below_deal}},
      {"LeftPlayProbe", {}, {p.LeftPlayProbe}}, {"RightPlayProbe", {}, {p.RightPlayProbe}},
      {"OwnPlayProbe", {}, {p.OwnPlayProbe}},   {"the whole table", {}, {}, true},
  };
}

OffsetView::OffsetView(GeometryPart part, Point offset, int width)
    : part_(std::move(part)), offset_(offset), width_(width) {}

// The stamp is tested before the frame and before any shift, so the logo shows where it was
// stamped even before the first Show. A moved read takes the pixel `offset` back from where it
// asks: with offset (0, 1), the table one row lower, a read at y shows what was painted at y - 1.
Colour OffsetView::Shown(int x, int y, bool moved) const {
  if (stamp_at_.x <= x && x < stamp_at_.x + stamp_.Width() && stamp_at_.y <= y &&
      y < stamp_at_.y + stamp_.Height()) {
    return stamp_.Pixel(x - stamp_at_.x, y - stamp_at_.y);
  }
  if (frame_ == nullptr) return kInvalidColour;
  if (moved) {
    x -= offset_.x;
    y -= offset_.y;
  }
  if (x < 0 || y < 0 || x >= frame_->Width() || y >= frame_->Height()) return kInvalidColour;
  return frame_->Pixel(x, y);
}

// A single-pixel read is shifted only when it hits one of the part's probes exactly; every other
// pixel read sees the frame as painted.
Colour OffsetView::ReadPixel(int x, int y) {
  bool moved = part_.everything;
  for (const Point& q : part_.probes) moved = moved || (q.x == x && q.y == y);
  return Shown(x, y, moved);
}

// A capture is shifted only when it asks for exactly one of the part's regions; an overlapping or
// larger capture is not. `into` is written row by row at the region's size without resizing, so it
// must already be at least that big.
bool OffsetView::CopyRegion(const Rect& region, Bitmap& into) {
  bool moved = part_.everything;
  for (const Rect& r : part_.regions) moved = moved || r == region;
  for (int y = 0; y < region.Height(); ++y) {
    Colour* row = into.Row(y);
    for (int x = 0; x < region.Width(); ++x) {
      row[x] = Shown(region.Left + x, region.Top + y, moved);
    }
  }
  return true;
}

void OffsetView::Stamp(const Bitmap& picture, Point at) {
  // The program stamps one picture, the logo, always at one place.
  stamp_ = picture;
  stamp_at_ = at;
}

namespace {

// One tracker reading the deals through its own view, as the shell attaches and repaints.
class OffsetReader {
 public:
  // `view_` and `lasting_` are declared before `core_`, so both are built before the core that is
  // handed references to them.
  OffsetReader(const FrameOffsetSetup& setup, const GeometryPart& part, Point offset)
      : view_(part, offset, setup.painter.Frame().width),
        core_(view_, setup.pictures, setup.bank, lasting_, setup.painter.Frame().width) {}

  // One repaint showing `frame`; false when the tracker then disagrees with `truth`, with the
  // fault in `fault`.
  bool Read(const Bitmap& frame, const TrackerSnapshot& truth, std::string& fault) {
    // The first read attaches, as the shell's form show does; each later one is an update tick.
    // Every read then runs the card tick, so one call is one repaint.
    view_.Show(frame);
    if (!shown_) {
      core_.FormShow();
      shown_ = true;
    } else {
      core_.tmrWatchUpdateTimer();
    }
    core_.tmrWatchCardTimer();
    const TrackerSnapshot got = Snapshot(core_.DealPart(), lasting_.tracker);
    if (got == truth) return true;
    const std::vector<std::string> fields = DifferingFields(got, truth);
    // A differing deal state counts as "lost"; otherwise the first differing field is named.
    fault = got.DealState != truth.DealState ? "lost" : "misread: " + fields.front();
    return false;
  }

 private:
  OffsetView view_;
  LastingState lasting_;
  OverlayCore core_;
  bool shown_ = false;
};

// `tolerance` points into the results vector. That vector is sized before any Search is made and
// never resized, so the pointers stay valid.
struct Search {
  std::size_t part;
  Point direction;
  Tolerance* tolerance;
  bool alive = true;
};

}  // namespace

std::vector<PartTolerance> MeasureFrameTolerance(const FrameOffsetSetup& setup,
                                                 const std::function<void(int)>& progress) {
  const std::vector<GeometryPart> parts = GeometryParts();
  std::vector<PartTolerance> results(parts.size());
  std::vector<Search> searches;
  // Each part gets four searches, one per direction: 14 parts give 56.
  for (std::size_t i = 0; i < parts.size(); ++i) {
    results[i].part = parts[i].name;
    searches.push_back({i, {0, -1}, &results[i].up});
    searches.push_back({i, {0, 1}, &results[i].down});
    searches.push_back({i, {-1, 0}, &results[i].left});
    searches.push_back({i, {1, 0}, &results[i].right});
  }
  // Each offset builds new readers for the searches still standing, so every tracker starts empty
  // and replays all the deals. A search that passes offsets 1 to 7 and fails at 8 ends with
  // tolerated 7 and the fault seen at 8.
  for (int offset = 1; offset <= setup.limit; ++offset) {
    std::vector<Search*> alive;
    std::vector<std::unique_ptr<OffsetReader>> readers;
    for (Search& s : searches) {
      if (!s.alive) continue;
      alive.push_back(&s);
      readers.push_back(std::make_unique<OffsetReader>(
          setup, parts[s.part], Point{s.direction.x * offset, s.direction.y * offset}));
    }
    if (alive.empty()) break;
    if (progress) progress(offset);
    std::vector<bool> failed(alive.size(), false);
    sim::TruthFollower truth;
    // The game is built again from the same seed for each offset, so every offset is tried on the
    // same deals.
    sim::Game game(setup.seed);
    Bitmap image;
    std::vector<sim::Frame> frames{sim::Game::Opening()};
    for (int d = 0; d <= setup.deals; ++d) {
      if (d > 0) frames = game.NextDeal();
      for (const sim::Frame& frame : frames) {
        // Each frame is painted and the truth stepped once, and every live reader reads that one
        // image.
        setup.painter.PaintWindow(frame.table, image);
        const TrackerSnapshot& want = truth.Step(frame.table);
        for (std::size_t k = 0; k < alive.size(); ++k) {
          // A reader that has failed is skipped for the rest of the pass, so its fault stays the
          // first one it met.
          if (failed[k]) continue;
          std::string fault;
          if (!readers[k]->Read(image, want, fault)) {
            failed[k] = true;
            alive[k]->tolerance->fault = fault;
          }
        }
      }
    }
    for (std::size_t k = 0; k < alive.size(); ++k) {
      if (failed[k]) {
        alive[k]->alive = false;
      } else {
        alive[k]->tolerance->tolerated = offset;
      }
    }
  }
  // A search still standing never failed up to the limit. With a limit below 1 no offset is tried,
  // so every search reaches the limit with 0.
  for (Search& s : searches) s.tolerance->reached_limit = s.alive;
  return results;
}

}  // namespace vantrel
