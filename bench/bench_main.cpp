// vantrel_bench: our recognition, tracking and drawing beside the template-matching baseline and
// plain copies of the pixels they read, on pictures painted by the simulated game. Takes Google
// Benchmark's own flags (--benchmark_out=FILE --benchmark_out_format=json leaves the results in a
// file); prints Google Benchmark's table, then the summary of ratios and goals. Exits 1 when the
// pictures or a benchmark's set-up fail their checks, 2 on an unknown flag, else 0, whether or not
// the goals were met.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <opencv2/core.hpp>

#include "bench/bench_world.h"
#include "bench/benchmarks.h"
#include "bench/summary.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  // Both sides on one core: our reading is single-threaded, and so is the program's timer step.
  cv::setNumThreads(1);

  std::unique_ptr<vantrel::bench::BenchWorld> world;
  try {
    world = std::make_unique<vantrel::bench::BenchWorld>();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel_bench: %s\n", e.what());
    return 1;
  }
  vantrel::bench::RegisterRecognitionBenchmarks(*world);
  vantrel::bench::RegisterTrackerBenchmarks(*world);
  vantrel::bench::RegisterProposalBenchmarks();
  vantrel::bench::RegisterYardstickBenchmarks(*world);

  vantrel::bench::SummaryReporter display(isatty(STDOUT_FILENO)
                                              ? benchmark::ConsoleReporter::OO_Defaults
                                              : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&display);
  display.PrintSummary(std::cout);
  benchmark::Shutdown();
  return display.Errors() > 0 ? 1 : 0;
}
