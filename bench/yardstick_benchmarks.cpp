// The yardsticks, on the same pictures as our figures: template matching over the own hand's
// region, and plain copies of the pixels of the regions our operations read - one memcpy per row
// into one buffer that every copy reuses, as every capture reuses ScratchBitmap. Nothing that
// reads a region can take less than copying it once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "bench/benchmark_names.h"
#include "bench/benchmarks.h"
#include "bench/template_matcher.h"
#include "tracking/table_geometry.h"

namespace vantrel::bench {
namespace {

// The threshold card-reading programs commonly take for normalised correlation.
constexpr double kMatchThreshold = 0.9;

// Copies the regions out of the pictures, one picture per round in turn.
void BenchCopies(benchmark::State& state, std::initializer_list<const Bitmap*> images,
                 std::initializer_list<Rect> rects) {
  std::size_t largest = 0;
  for (const Bitmap* image : images) {
    for (const Rect& r : rects) {
      if (r.Left < 0 || r.Top < 0 || r.Right > image->Width() || r.Bottom > image->Height()) {
        state.SkipWithError("a region lies outside the picture");
        return;
      }
      largest = std::max(largest, static_cast<std::size_t>(r.Width()) * r.Height());
    }
  }
  std::vector<Colour> buffer(largest);
  const std::vector<const Bitmap*> pictures(images);
  std::size_t round = 0;
  for (auto _ : state) {
    const Bitmap& image = *pictures[round++ % pictures.size()];
    for (const Rect& r : rects) {
      const std::size_t w = static_cast<std::size_t>(r.Width());
      Colour* out = buffer.data();
      for (int y = r.Top; y < r.Bottom; ++y, out += w) {
        std::memcpy(out, image.Row(y) + r.Left, w * sizeof(Colour));
      }
      benchmark::DoNotOptimize(buffer.data());
      benchmark::ClobberMemory();
    }
  }
}

}  // namespace

void RegisterYardstickBenchmarks(BenchWorld& world) {
  benchmark::RegisterBenchmark(kTemplateMatchOwnHandRect, [&world](benchmark::State& state) {
    TemplateMatcher matcher(world.program.imgTemplet, kMatchThreshold);
    // The baseline must find what we find, or its figure would flatter us.
    const CodeList found =
        TemplateMatcher::Codes(matcher.Find(world.deal_start_left_frame, layout::OwnHandRect));
    if (found != world.hand17) {
      const std::string fault = "template matching finds " + found.CommaText();
      state.SkipWithError(fault.c_str());
      return;
    }
    for (auto _ : state) {
      auto matches = matcher.Find(world.deal_start_left_frame, layout::OwnHandRect);
      benchmark::DoNotOptimize(matches);
    }
  })->Unit(benchmark::kMillisecond);

  const Bitmap* frame = &world.deal_start_left_frame;
  benchmark::RegisterBenchmark(kCopyOwnHandRect, [frame](benchmark::State& state) {
    BenchCopies(state, {frame}, {layout::OwnHandRect});
  })->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(kCopyLeftHandRect, [frame](benchmark::State& state) {
    BenchCopies(state, {frame}, {layout::LeftHandRect});
  })->Unit(benchmark::kMicrosecond);
  // A deal start captures both stacks, the own hand and the three bottom cards; the deal-start
  // benchmarks alternate between two deals, and so does this copy.
  const Bitmap* second = &world.deal_start_right_frame;
  benchmark::RegisterBenchmark(kCopyDealStartRegions, [frame, second](benchmark::State& state) {
    BenchCopies(state, {frame, second},
                {layout::LeftHandRect, layout::RightHandRect, layout::OwnHandRect,
                 layout::BottomRect1, layout::BottomRect2, layout::BottomRect3});
  })->Unit(benchmark::kMicrosecond);
  // A table read with three piles captures the three play areas.
  const Bitmap* piles = &world.three_piles_frame;
  benchmark::RegisterBenchmark(kCopyTableReadRegions, [piles](benchmark::State& state) {
    BenchCopies(state, {piles}, {layout::LeftPlayRect, layout::OwnPlayRect, layout::RightPlayRect});
  })->Unit(benchmark::kMicrosecond);
}

}  // namespace vantrel::bench
