// The caption height, the stand-in's frame, and the frames it is made to paint for.
#include "tests/windows/table_frames.h"

#include <windows.h>

#include "tests/windows/game_thread.h"
#include "tools/vantrel-table/table_window.h"
#include "tracking/table_geometry.h"

namespace vantrel::wine_test {

int CaptionHeight() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  return metrics.iCaptionHeight;
}

bool SetCaptionHeight(int height) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) return false;
  metrics.iCaptionHeight = height;
  // Neither written to the registry nor broadcast: only this process's windows change.
  return SystemParametersInfoW(SPI_SETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0) != FALSE;
}

sim::WindowFrame StandInFrameNow() {
  GameThread game(SteppedTable(1, 0));
  return game.Table() ? table::MeasureWindowFrame(game.Table()->Handle()) : sim::WindowFrame{};
}

table::TableOptions PaintingFor(std::uint64_t seed, int top, int left) {
  table::TableOptions options = SteppedTable(seed);
  options.paint_for_frame = table::FrameCorner{top, left};
  return options;
}

std::vector<FrameCase> OtherFrames(const sim::WindowFrame& base, std::uint64_t seed) {
  // The logo's old place ends on the overlay's top row: a client area starting there or lower
  // has it in the frame, which the game never paints.
  static_assert(ComputeProbePoints(kGameWindowWidth).LogoPos.y + kLogoSize == kOverlayTop);
  std::vector<FrameCase> cases = {
      {"a table a row lower and further right by the side border",
       PaintingFor(seed, base.top - 1, 0)},
      {"a table 8 rows higher and 4 columns further left, as far left as the search looks",
       PaintingFor(seed, base.top + 8, base.left + 4)},
      {"a menu bar", PaintingFor(seed, base.top, base.left)},
      {"rows of frame of its own down to below the logo's old place, the table as far lower as "
       "the search looks",
       PaintingFor(seed, kOverlayTop - kTableReach, 0)},
  };
  cases[2].options.menu_bar = true;
  cases[3].options.taller_frame = kOverlayTop - base.top;
  return cases;
}

}  // namespace vantrel::wine_test
