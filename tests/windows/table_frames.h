// The frames under Wine in which the stand-in game shows its table somewhere other than where the
// layout has it: the caption height of this process's windows (SPI_SETNONCLIENTMETRICS, for this
// process only), and the stand-in painting for frames other than its window's own. The Wine tests
// of the table's search and the frame-tolerance measurement take their cases from here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "simulator/table_painter.h"
#include "tools/vantrel-table/table_options.h"

namespace vantrel::wine_test {

int CaptionHeight();
bool SetCaptionHeight(int height);

// The caption height this process started with, set again however the holder's scope ends.
class CaptionHeightKept {
 public:
  CaptionHeightKept() : height_(CaptionHeight()) {}
  ~CaptionHeightKept() { SetCaptionHeight(height_); }
  CaptionHeightKept(const CaptionHeightKept&) = delete;
  CaptionHeightKept& operator=(const CaptionHeightKept&) = delete;
  int Height() const { return height_; }

 private:
  int height_;
};

// The frame Wine gives the stand-in's window now (all zero if it could not be made).
sim::WindowFrame StandInFrameNow();

// A stepped stand-in playing one deal of `seed`, painting for the frame TOP,LEFT.
table::TableOptions PaintingFor(std::uint64_t seed, int top, int left);

struct FrameCase {
  std::string what;
  table::TableOptions options;
};

// The stand-in painting for other frames than its window's own, `base` (Wine's at the caption
// height the process started with): a table lower and further right, one higher and as far left
// as the search looks, a menu bar, and rows of frame of its own down to below the logo's old
// place with the table as far lower as the search looks.
std::vector<FrameCase> OtherFrames(const sim::WindowFrame& base, std::uint64_t seed);

}  // namespace vantrel::wine_test
