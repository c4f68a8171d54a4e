// The view through which the frame's tolerance is measured: only the reads of the part it moves
// see the table offset, the stamp shows over everything; with no offset every part reads a deal
// as the truth has it, and the one-pixel probes lose or misread it one row off.
#include "tools/sim_replay/frame_offset.h"

#include <gtest/gtest.h>

#include "resources/table_pictures.h"
#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

GeometryPart Named(const std::string& name) {
  for (const GeometryPart& p : GeometryParts()) {
    if (p.name == name) return p;
  }
  ADD_FAILURE() << "no part " << name;
  return {};
}

TEST(OffsetView, MovesTheReadsOfItsPartOnlyAndShowsTheStampOverAll) {
  // Every pixel tells where it lies: x in red-green, y in blue.
  Bitmap frame(1000, 720);
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) {
      frame.SetPixel(x, y,
                     Rgb(static_cast<std::uint8_t>(x >> 8), static_cast<std::uint8_t>(x),
                         static_cast<std::uint8_t>(y & 0xFF)));
    }
  }
  const Point deal = ComputeProbePoints(1000).DealProbe;
  OffsetView view(Named("DealProbe"), Point{3, -2}, 1000);
  view.Show(frame);
  EXPECT_EQ(view.Width(), 1000);
  // The probe and the pixel below it show what lies 3 left and 2 below.
  EXPECT_EQ(view.ReadPixel(deal.x, deal.y), frame.Pixel(deal.x - 3, deal.y + 2));
  EXPECT_EQ(view.ReadPixel(deal.x, deal.y + 1), frame.Pixel(deal.x - 3, deal.y + 3));
  // Another pixel, and the region that holds the probe, captured whole, are as painted.
  EXPECT_EQ(view.ReadPixel(deal.x + 1, deal.y), frame.Pixel(deal.x + 1, deal.y));
  EXPECT_EQ(view.CaptureRegion(layout::BottomRect2)
                .Pixel(deal.x - layout::BottomRect2.Left, deal.y - layout::BottomRect2.Top),
            frame.Pixel(deal.x, deal.y));

  OffsetView region(Named("BottomRect2"), Point{0, 4}, 1000);
  region.Show(frame);
  EXPECT_EQ(region.CaptureRegion(layout::BottomRect2).Pixel(0, 10),
            frame.Pixel(layout::BottomRect2.Left, layout::BottomRect2.Top + 6));
  EXPECT_EQ(region.CaptureRegion(layout::BottomRect1).Pixel(0, 10),
            frame.Pixel(layout::BottomRect1.Left, layout::BottomRect1.Top + 10));
  // The stamp lies where it was put, over the moved reads too; beyond the frame, invalid.
  const Bitmap logo(2, 2, kBlack);
  region.Stamp(logo, Point{layout::BottomRect2.Left, layout::BottomRect2.Top});
  const Bitmap& stamped = region.CaptureRegion(layout::BottomRect2);
  EXPECT_EQ(stamped.Pixel(1, 1), kBlack);
  EXPECT_NE(stamped.Pixel(2, 2), kBlack);
  OffsetView whole(Named("the whole table"), Point{5, 0}, 1000);
  whole.Show(frame);
  EXPECT_EQ(whole.ReadPixel(2, 100), kInvalidColour);
  EXPECT_EQ(whole.ReadPixel(7, 100), frame.Pixel(2, 100));
}

TEST(FrameTolerance, EveryPartReadsRightInPlaceAndTheOnePixelProbesNotOneRowOff) {
  const ProgramPictures pictures = LoadProgramPictures();
  const TemplateBank bank = BuildTemplateBank(pictures.imgTemplet);
  const sim::TablePainter painter(LoadTablePictures());
  const FrameOffsetSetup setup{pictures, bank, painter, 3, 2, 1};
  const std::vector<PartTolerance> results = MeasureFrameTolerance(setup, {});
  ASSERT_EQ(results.size(), GeometryParts().size());
  for (const PartTolerance& r : results) {
    SCOPED_TRACE(r.part);
    // One row higher or lower: the probes that must hit a one-pixel outline miss it, alone; the
    // whole table moved is found where it lies, and every probe moves with it.
    const bool on_an_outline =
        r.part == "DealProbe" || r.part == "LeftPlayProbe" || r.part == "RightPlayProbe";
    EXPECT_EQ(r.up.tolerated, on_an_outline ? 0 : 1);
    EXPECT_EQ(r.down.tolerated, on_an_outline ? 0 : 1);
    if (on_an_outline) {
      EXPECT_FALSE(r.up.fault.empty());
      EXPECT_FALSE(r.down.fault.empty());
    }
    // One column either way every part still reads right.
    EXPECT_EQ(r.left.tolerated, 1);
    EXPECT_EQ(r.right.tolerated, 1);
  }
  ASSERT_EQ(results[9].part, "DealProbe");
  EXPECT_EQ(results[9].up.fault, "lost") << "the deal probe one row off loses the deal";
  EXPECT_EQ(results.back().part, "the whole table");
}

}  // namespace
}  // namespace vantrel
