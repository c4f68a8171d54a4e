// Tracker steps as the overlay runs them, with the renderer drawing on the overlay's surface, and
// the painting of one frame of the simulated game.
//
// A deal start alternates between two deals, so that each start finds an unseen row that differs
// from the one drawn last and redraws it, as the first step of every real deal does. It is
// measured twice: as the program runs it, drawing on the overlay's surface, and with the drawing
// requests dropped, which leaves what the tracker itself costs: probes, captures, reading, lists. A
// table read repeats over one picture with three piles, as the steps between two plays do: the
// piles are read and merged, and the rows, unchanged, are not redrawn.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/benchmark_names.h"
#include "bench/benchmarks.h"
#include "bench/tracker_rig.h"
#include "capture/still_image_context.h"
#include "simulator/table_state.h"
#include "tracking/table_search.h"

namespace vantrel::bench {
namespace {

// What a deal start on `table` must leave; empty when it did.
std::string DealStartFault(TrackerRig& rig, const sim::TableState& table, int landlord_seat) {
  const auto& lasting = rig.Lasting();
  if (rig.Deal().DealState != kDealUnderWay) return "no deal start";
  if (lasting.LandlordSeat != landlord_seat) return "wrong landlord";
  const int left = static_cast<int>(table.hands[sim::kLeftSeat].size());
  const int right = static_cast<int>(table.hands[sim::kRightSeat].size());
  if (lasting.LeftHandSize != left || lasting.RightHandSize != right) return "wrong hand sizes";
  if (rig.Deal().UnseenList.Count() != kCardCount - table.hands[sim::kOwnSeat].size()) {
    return "own hand not taken off the unseen cards";
  }
  for (int k = 1; k <= 3; ++k) {
    if (lasting.BottomCard(k) != CardCode(table.bottom[k - 1])) return "wrong bottom cards";
  }
  return {};
}

// Deal starts, alternating between the two deals.
void BenchDealStart(benchmark::State& state, const BenchWorld& world, TrackerRig::Drawing drawing) {
  TrackerRig rig(world.program, world.bank,
                 {world.deal_start_left_frame, world.deal_start_right_frame}, drawing);
  rig.Step(0);
  std::string fault = DealStartFault(rig, world.deal_start_left, kLandlordLeft);
  if (fault.empty()) {
    rig.Deal().DealState = kNoDeal;
    rig.Step(1);
    fault = DealStartFault(rig, world.deal_start_right, kLandlordRight);
  }
  if (!fault.empty()) {
    state.SkipWithError(fault.c_str());
    return;
  }
  std::size_t frame = 1;
  for (auto _ : state) {
    frame ^= 1;
    rig.Deal().DealState = kNoDeal;
    rig.Step(frame);
  }
}

}  // namespace

void RegisterTrackerBenchmarks(BenchWorld& world) {
  // The search over a Windows 10 window with a menu bar, from the layout's place: what a repaint
  // costs while the table is unfound.
  const sim::OtherFrame menu_bar{51, 8};
  for (const auto& [name, face_up] :
       {std::pair{kTableSearchNothing, false}, std::pair{kTableSearchFinds, true}}) {
    benchmark::RegisterBenchmark(name, [&world, menu_bar, face_up](benchmark::State& state) {
      sim::TableState table = world.deal_start_left;
      if (!face_up) table.phase = sim::Phase::kBidding;
      StillImageContext context(world.painter.PaintWindowInFrame(table, menu_bar));
      const std::optional<Point> want =
          face_up ? std::optional<Point>(menu_bar.TableOffset()) : std::nullopt;
      if (FindTable(context, world.bank, {}) != want) {
        state.SkipWithError("the search does not find what the window shows");
        return;
      }
      for (auto _ : state) benchmark::DoNotOptimize(FindTable(context, world.bank, {}));
    })->Unit(benchmark::kMicrosecond);
  }

  for (const auto& [name, drawing] :
       {std::pair{kDealStartStep, TrackerRig::Drawing::kOnSurface},
        std::pair{kDealStartReading, TrackerRig::Drawing::kDropped}}) {
    benchmark::RegisterBenchmark(name, [&world, drawing](benchmark::State& state) {
      BenchDealStart(state, world, drawing);
    })->Unit(benchmark::kMicrosecond);
  }

  benchmark::RegisterBenchmark(kTableReadStep, [&world](benchmark::State& state) {
    TrackerRig rig(world.program, world.bank,
                   {world.deal_start_left_frame, world.three_piles_frame});
    rig.Step(0);
    rig.Step(1);
    const auto& areas = world.three_piles.areas;
    const std::size_t unseen = kCardCount - world.deal_start_left.hands[sim::kOwnSeat].size() -
                               areas[sim::kLeftSeat].cards.size() -
                               areas[sim::kRightSeat].cards.size();
    if (rig.Deal().LeftPlayedList != Codes(areas[sim::kLeftSeat].cards) ||
        rig.Deal().RightPlayedList != Codes(areas[sim::kRightSeat].cards) ||
        rig.Deal().UnseenList.Count() != unseen) {
      state.SkipWithError("the piles do not read as painted");
      return;
    }
    for (auto _ : state) rig.Step(1);
  })->Unit(benchmark::kMicrosecond);

  benchmark::RegisterBenchmark(kDrawUnseenRow, [&world](benchmark::State& state) {
    TrackerRig rig(world.program, world.bank, {world.deal_start_left_frame});
    rig.Step(0);
    if (rig.Deal().UnseenList.Count() != 37) {
      state.SkipWithError("the deal start left the wrong unseen cards");
      return;
    }
    for (auto _ : state) {
      // Forgetting the last text makes the row count as changed.
      rig.Memory().LastUnseenText.clear();
      rig.GetRenderer().DrawUnseenRow();
    }
  })->Unit(benchmark::kMicrosecond);

  benchmark::RegisterBenchmark(kPaintFrame, [&world](benchmark::State& state) {
    Bitmap image;
    for (auto _ : state) {
      world.painter.PaintWindow(world.three_piles, image);
      benchmark::DoNotOptimize(image.Pixels().data());
    }
  })->Unit(benchmark::kMicrosecond);
}

}  // namespace vantrel::bench
