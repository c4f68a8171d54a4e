// The frames the stand-in can paint for, and the painting of its client area for one.
#include "tools/vantrel-table/painted_frame.h"

#include <algorithm>

#include "graphics/canvas.h"
#include "simulator/table_layout.h"
#include "tracking/table_search.h"

namespace vantrel::table {
namespace {

// The layout's highest and leftmost region edges: a game made for a frame taller or wider than
// these paints a part of its table above or left of its client area, where nothing is painted.
constexpr Point TableCorner() {
  const Rect regions[] = {layout::OwnHandRect, layout::LeftPlayRect, layout::RightPlayRect,
                          layout::OwnPlayRect, layout::LeftHandRect, layout::RightHandRect,
                          layout::BottomRect1, layout::BottomRect2,  layout::BottomRect3};
  Point corner{regions[0].Left, regions[0].Top};
  for (const Rect& r : regions) {
    corner.x = std::min(corner.x, r.Left);
    corner.y = std::min(corner.y, r.Top);
  }
  return corner;
}

std::string Corner(int top, int left) {
  return std::to_string(top) + "," + std::to_string(left);
}

std::string RangeText(const FrameRange& range) {
  if (range.top_low > range.top_high || range.left_low > range.left_high) return "no frame";
  return "TOP " + std::to_string(range.top_low) + ".." + std::to_string(range.top_high) +
         " and LEFT " + std::to_string(range.left_low) + ".." + std::to_string(range.left_high);
}

}  // namespace

FrameRange PaintableFrames(const sim::WindowFrame& measured) {
  // The table lies measured - painted_for off the layout; the search covers the offsets in
  // TableOffsetRange(), so the frame painted for lies within measured - that range.
  const Rect offsets = TableOffsetRange();
  const Point corner = TableCorner();
  return FrameRange{std::max(0, measured.top - (offsets.Bottom - 1)),
                    std::min(corner.y, measured.top - offsets.Top),
                    std::max(0, measured.left - (offsets.Right - 1)),
                    std::min(corner.x, measured.left - offsets.Left)};
}

Point TableOffsetIn(const sim::WindowFrame& measured, FrameCorner painted_for) {
  return {measured.left - painted_for.left, measured.top - painted_for.top};
}

int WindowHeightFor(const sim::WindowFrame& measured, FrameCorner painted_for) {
  // The table lies that many rows lower, and its foot with it.
  return sim::kWindowHeight + TableOffsetIn(measured, painted_for).y;
}

namespace {

// The frame the painter paints its whole window for: the window's own, or the layout's, whose
// client area then goes where the frame asked for puts it. Throws FrameRefused.
sim::WindowFrame PainterFrame(const sim::WindowFrame& measured,
                              std::optional<FrameCorner> painted_for) {
  const FrameRange range = PaintableFrames(measured);
  const std::string frame = Corner(measured.top, measured.left);
  if (!painted_for) {
    if (range.Contains({measured.top, measured.left})) return measured;
    throw FrameRefused("the table cannot be painted for this window's own frame " + frame +
                       " (rows above the client area, columns left of it): give "
                       "--paint-for-frame TOP,LEFT with " +
                       RangeText(range));
  }
  if (!range.Contains(*painted_for)) {
    throw FrameRefused("--paint-for-frame " + Corner(painted_for->top, painted_for->left) +
                       ": this window's frame is " + frame +
                       " (rows above the client area, columns left of it); the table can be "
                       "painted for " +
                       RangeText(range));
  }
  static_assert(sim::WindowFrame{}.left == kLayoutFrame.x &&
                sim::WindowFrame{}.top == kLayoutFrame.y);
  return sim::WindowFrame{};
}

}  // namespace

ClientPainter::ClientPainter(TablePictures pictures, const sim::WindowFrame& measured,
                             std::optional<FrameCorner> painted_for)
    : painter_(std::move(pictures), PainterFrame(measured, painted_for)) {
  if (!painted_for) return;
  const Rect client = measured.Client();
  content_at_ =
      Point{painter_.Frame().left - painted_for->left, painter_.Frame().top - painted_for->top};
  felt_ = Bitmap(client.Width(), client.Height());
  FillTiled(felt_, Rect{0, 0, felt_.Width(), felt_.Height()}, painter_.Pictures().felt);
}

Bitmap ClientPainter::Paint(const sim::TableState& table) const {
  if (!content_at_) return painter_.PaintClient(table);
  Bitmap client = felt_;
  const Bitmap content = painter_.PaintClient(table);
  CopyRect(client, *content_at_, content, Rect{0, 0, content.Width(), content.Height()});
  return client;
}

}  // namespace vantrel::table
