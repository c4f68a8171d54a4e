// Registration of the benchmarks, by subject. Each benchmark borrows the world, which must outlive
// the run; whatever a benchmark sets up beyond it (capture contexts, a tracker, working images) is
// made before its timing loop, and checked there too where a wrong set-up could hide behind a fast
// figure: a failed check ends that benchmark with an error instead of a figure.
#pragma once

#include "bench/bench_world.h"

namespace vantrel::bench {

// MatchCardCell, ReadCardRow on 17 and on 20 cards, CountHandCards on a stack of 20.
void RegisterRecognitionBenchmarks(BenchWorld& world);
// Tracker steps (a deal start, a table read with three piles), the unseen row's full redraw and
// the painting of one frame of the simulated game.
void RegisterTrackerBenchmarks(BenchWorld& world);
// Card proposals on the evidence of 64 deals, and of the first deal with two cards named.
void RegisterProposalBenchmarks();
// The template-matching baseline and the plain copies of the regions our operations read.
void RegisterYardstickBenchmarks(BenchWorld& world);

}  // namespace vantrel::bench
