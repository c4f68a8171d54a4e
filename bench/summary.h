// The bench's console output: Google Benchmark's own table while the benchmarks run, then a short
// summary of our figures against the two yardsticks run beside them - the template-matching
// baseline on the own hand's region, and plain copies of the pixels each operation reads - and
// the three goals those comparisons set. Times are CPU time per operation, the median over the
// repetitions of a run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vantrel::bench {

class SummaryReporter final : public benchmark::ConsoleReporter {
 public:
  using benchmark::ConsoleReporter::ConsoleReporter;

  void ReportRuns(const std::vector<Run>& runs) override;

  // Prints the summary of what ran; figures and goals whose benchmarks did not run are left out.
  void PrintSummary(std::ostream& out) const;

  // How many benchmarks ended with an error instead of a figure.
  int Errors() const { return errors_; }
  // The median CPU time of one operation of the named benchmark, in nanoseconds.
  std::optional<double> Nanoseconds(const std::string& name) const;

 private:
  std::map<std::string, std::vector<double>> times_;
  int errors_ = 0;
};

}  // namespace vantrel::bench
