// What the tracker may read on a painted table, checked against what was painted: the deal probe
// and the pixel below it, the three play probes, the logo's place, every row of face-up cards
// through the row reader and both stacks of backs through the hand-size gauge. Shared by the
// painter's tests and the long check over many deals.
#pragma once

#include <string>
#include <vector>

#include "capture/capture_context.h"
#include "graphics/bitmap.h"
#include "recognition/fingerprint.h"
#include "simulator/table_state.h"

namespace vantrel::sim::test {

// A picture of the game window seen through the capture context in place, without a copy (the
// long check paints tens of thousands of frames). Reads and captures behave as a still image's;
// stamping draws into the picture, and is refused (std::logic_error) on a picture lent read-only.
class BitmapView final : public CaptureContext {
 public:
  explicit BitmapView(Bitmap& image) : image_(image), writable_(&image) {}
  explicit BitmapView(const Bitmap& image) : image_(image) {}
  Colour ReadPixel(int x, int y) override { return image_.Pixel(x, y); }
  void CaptureRegion(const Rect& region) override;
  void Stamp(const Bitmap& picture, Point at) override;
  int Width() const override { return image_.Width(); }

 private:
  const Bitmap& image_;
  Bitmap* writable_ = nullptr;
};

// The template bank of the program's own template strip, built once.
const TemplateBank& ProgramBank();

// Every way in which `image` fails to show `table` as the tracker reads it; empty when it shows
// it exactly.
std::vector<std::string> ReadBackFaults(const Bitmap& image, const TableState& table);

}  // namespace vantrel::sim::test
