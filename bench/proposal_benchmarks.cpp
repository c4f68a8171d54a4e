// Card proposals on the evidence Vantrel collects while a player plays the second art: at each
// deal's start the own hand and the bottom cards, then every new pile, added to a corner
// collection frame by frame. Over 64 deals, the most evidence the program keeps; and over the
// first deal alone with one card of each colour named, thin evidence, where the reasoning has
// the most positions left to try.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/benchmark_names.h"
#include "bench/benchmarks.h"
#include "capture/still_image_context.h"
#include "learning/card_proposals.h"
#include "learning/corner_collection.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "tracking/face_up_regions.h"

namespace vantrel::bench {
namespace {

constexpr std::uint64_t kSeed = 5;

struct Collected {
  ProposalEvidence evidence;
  int named = 0;  // corners named
};

// The deals' evidence; with `name_colours`, the first red and first black card of the first
// own hand named (by the game's truth) as a player would name them.
Collected Collect(int deals, bool name_colours) {
  const sim::TablePainter painter(LoadTablePictures(CardArt::kSecond));
  CornerCollection collection;
  std::vector<ProposalEvidence::Named> named;
  Bitmap window;
  for (const sim::Frame& f : sim::PlayDeals(kSeed, deals)) {
    const bool start = f.event.kind == sim::EventKind::kReveal;
    if (!start && f.event.kind != sim::EventKind::kPlay) continue;
    painter.PaintWindow(f.table, window);
    StillImageContext picture(window);
    const std::size_t rows = collection.Rows().size();
    collection.Add("frame", picture, FaceUpRegions(TableGeometry{}));
    if (!start || !name_colours || rows != 0) continue;
    const auto& hand = f.table.hands[sim::kOwnSeat];
    for (const bool red : {true, false})
      for (std::size_t i = 0; i < hand.size(); ++i)
        if (hand[i] >= 2 && IsRedKind(PokeTable[hand[i]].kind) == red) {
          named.push_back({static_cast<int>(collection.Rows()[0].corners[i]), hand[i]});
          break;
        }
  }
  Collected out{collection.Evidence(named), 0};
  out.named = static_cast<int>(out.evidence.named.size());
  return out;
}

// `names` cards named, at least `least_proposed` corners with a proposal.
void BenchPropose(benchmark::State& state, const Collected& collected, int names,
                  int least_proposed) {
  if (collected.named != names) {
    state.SkipWithError("the cards to name are not in the first hand");
    return;
  }
  int proposed = 0;
  for (const Proposal& p : ProposeCards(collected.evidence)) proposed += p.card >= 0 || p.rank >= 0;
  if (proposed < least_proposed) {
    state.SkipWithError("the evidence names fewer corners than it should");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(ProposeCards(collected.evidence));
}

}  // namespace

void RegisterProposalBenchmarks() {
  // Collected once, on first use: painting thousands of frames is no part of the figure.
  benchmark::RegisterBenchmark(kProposeCards64Deals, [](benchmark::State& state) {
    static const Collected collected = Collect(64, false);
    BenchPropose(state, collected, 0, 52);
  })->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(kProposeCardsFirstDeal, [](benchmark::State& state) {
    static const Collected collected = Collect(1, true);
    BenchPropose(state, collected, 2, 2);
  })->Unit(benchmark::kMillisecond);
}

}  // namespace vantrel::bench
