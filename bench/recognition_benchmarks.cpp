// Recognition on the simulated game's pictures: one card corner, whole rows of the own hand, and
// the gauge on the landlord's stack. Each row read includes its capture of the region, as in the
// program.
#include <benchmark/benchmark.h>

#include "bench/benchmark_names.h"
#include "bench/benchmarks.h"
#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "simulator/table_layout.h"
#include "tracking/table_geometry.h"

namespace vantrel::bench {
namespace {

void BenchReadCardRow(benchmark::State& state, const TemplateBank& bank, const Bitmap& frame,
                      const CodeList& expected) {
  StillImageContext context(frame);
  if (ReadCardRow(context, bank, layout::OwnHandRect) != expected) {
    state.SkipWithError("the own hand does not read as painted");
    return;
  }
  for (auto _ : state) {
    CodeList row = ReadCardRow(context, bank, layout::OwnHandRect);
    benchmark::DoNotOptimize(row);
  }
}

}  // namespace

void RegisterRecognitionBenchmarks(BenchWorld& world) {
  benchmark::RegisterBenchmark(kMatchCardCell, [&world](benchmark::State& state) {
    // The first card of the hand of 17, cut as the row reader cuts it but kept in colour.
    const int x = sim::CentredRowLeft(layout::OwnHandRect, 17);
    Bitmap colour(kCellWidth, kCellHeight);
    CopyRect(colour, {0, 0}, world.deal_start_left_frame,
             Rect{x, sim::kOwnHandTop, x + kCellWidth, sim::kOwnHandTop + kCellHeight});
    Bitmap cell = colour;
    if (CardCode(MatchCardCell(world.bank, cell)) != world.hand17[0]) {
      state.SkipWithError("the cell does not match its card");
      return;
    }
    // Matching leaves the cell two-coloured, so every round starts from the colour cell again
    // (a copy of 600 pixels into the same storage, part of the figure).
    for (auto _ : state) {
      cell = colour;
      benchmark::DoNotOptimize(MatchCardCell(world.bank, cell));
    }
  })->Unit(benchmark::kNanosecond);

  benchmark::RegisterBenchmark(kReadCardRow17, [&world](benchmark::State& state) {
    BenchReadCardRow(state, world.bank, world.deal_start_left_frame, world.hand17);
  })->Unit(benchmark::kMicrosecond);

  benchmark::RegisterBenchmark(kReadCardRow17Learned, [&world](benchmark::State& state) {
    BenchReadCardRow(state, world.learned_bank, world.learned_frame, world.learned_hand17);
  })->Unit(benchmark::kMicrosecond);

  benchmark::RegisterBenchmark(kReadCardRow20, [&world](benchmark::State& state) {
    BenchReadCardRow(state, world.bank, world.own_landlord_frame, world.hand20);
  })->Unit(benchmark::kMicrosecond);

  benchmark::RegisterBenchmark(kCountHandCards20, [&world](benchmark::State& state) {
    StillImageContext context(world.deal_start_left_frame);
    if (CountHandCards(context, layout::LeftHandRect) != 20) {
      state.SkipWithError("the landlord's stack does not count 20");
      return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(CountHandCards(context, layout::LeftHandRect));
  })->Unit(benchmark::kMicrosecond);
}

}  // namespace vantrel::bench
