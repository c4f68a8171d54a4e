// The frame the stand-in game paints its table for, and its client area painted so. A game made
// for a frame of TOP rows above its client area and LEFT columns left of it paints each part of
// its table at the layout's outer-window place less that frame, in its client area: in a window
// whose own frame differs, the whole table lies off the layout by the difference. The stand-in
// paints for its own frame (the table where the layout has it), or for the frame it is told of
// when the window can show the table so: no region above or left of the client area, and the
// table off the layout by an offset the search for it covers (tracking/table_search.h).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>

#include "graphics/bitmap.h"
#include "simulator/table_painter.h"
#include "tools/vantrel-table/table_options.h"

namespace vantrel::table {

// The frames a window can show the table for: TOP top_low .. top_high, LEFT left_low ..
// left_high, both ends included (none when a low end is above its high end).
struct FrameRange {
  int top_low = 0;
  int top_high = -1;
  int left_low = 0;
  int left_high = -1;
  bool Contains(FrameCorner frame) const {
    return frame.top >= top_low && frame.top <= top_high && frame.left >= left_low &&
           frame.left <= left_high;
  }
};

// The frames a window whose frame is `measured` can show the table for.
FrameRange PaintableFrames(const sim::WindowFrame& measured);

// Where the table painted for `painted_for` lies off the layout in a window framed `measured`.
Point TableOffsetIn(const sim::WindowFrame& measured, FrameCorner painted_for);

// A frame the window cannot show the table for; what() names it and the range it accepts.
class FrameRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The window's outer height that keeps the foot of the table painted for `painted_for` as far
// above the window's foot as in a window of the layout's height on its own frame.
int WindowHeightFor(const sim::WindowFrame& measured, FrameCorner painted_for);

// The client area of a window framed `measured`, painted for `painted_for` or for the window's
// own frame.
class ClientPainter {
 public:
  // Throws FrameRefused for a frame outside PaintableFrames(measured), the window's own
  // included.
  ClientPainter(TablePictures pictures, const sim::WindowFrame& measured,
                std::optional<FrameCorner> painted_for);

  Bitmap Paint(const sim::TableState& table) const;

 private:
  sim::TablePainter painter_;
  // With a frame asked for: the layout's client area goes here, over felt of the client's size.
  std::optional<Point> content_at_;
  Bitmap felt_;
};

}  // namespace vantrel::table
