// Which figure is compared with which copy, and the goals. A figure that did not run (a filtered
// run) is left out of the summary rather than compared with nothing.
#include "bench/summary.h"

#include <algorithm>
#include <cstdio>

#include "bench/benchmark_names.h"

namespace vantrel::bench {
namespace {

struct Figure {
  const char* name;
  const char* copy;  // the copy of the regions the figure reads, or none
};

constexpr Figure kFigures[] = {
    {kMatchCardCell, nullptr},
    {kReadCardRow17, kCopyOwnHandRect},
    {kReadCardRow17Learned, kCopyOwnHandRect},
    {kReadCardRow20, kCopyOwnHandRect},
    {kCountHandCards20, kCopyLeftHandRect},
    {kDealStartStep, kCopyDealStartRegions},
    {kDealStartReading, kCopyDealStartRegions},
    {kTableReadStep, kCopyTableReadRegions},
    {kDrawUnseenRow, nullptr},
    {kPaintFrame, nullptr},
    {kProposeCards64Deals, nullptr},
    {kTableSearchNothing, nullptr},
    {kTableSearchFinds, nullptr},
    {kProposeCardsFirstDeal, nullptr},
};

struct Goal {
  const char* text;
  const char* figure;
  const char* yardstick;
  bool at_most;  // figure / yardstick at most `limit`; else yardstick / figure at least `limit`
  double limit;
};

constexpr Goal kGoals[] = {
    {"a row of 17 within 2x the copy of its region", kReadCardRow17, kCopyOwnHandRect, true, 2.0},
    {"a row of 17 with a learned strip in colour within 2x the built-in strip's",
     kReadCardRow17Learned, kReadCardRow17, true, 2.0},
    {"a deal start's reading within 2x the copies of its regions", kDealStartReading,
     kCopyDealStartRegions, true, 2.0},
    {"a row of 17 at least 1000x ahead of template matching", kReadCardRow17,
     kTemplateMatchOwnHandRect, false, 1000.0},
};

std::string Time(double ns) {
  char text[32];
  if (ns < 1e3) {
    std::snprintf(text, sizeof text, "%.0f ns", ns);
  } else if (ns < 1e6) {
    std::snprintf(text, sizeof text, "%.2f us", ns / 1e3);
  } else {
    std::snprintf(text, sizeof text, "%.2f ms", ns / 1e6);
  }
  return text;
}

std::string Ratio(double r) {
  char text[32];
  std::snprintf(text, sizeof text, r >= 100 ? "%.0fx" : "%.2fx", r);
  return text;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  // With repetitions the console shows only their statistics (and any error); the summary takes
  // its own median over the single runs.
  std::vector<Run> shown;
  for (const Run& run : runs) {
    if (run.repetitions <= 1 || run.run_type == Run::RT_Aggregate || run.error_occurred) {
      shown.push_back(run);
    }
    if (run.error_occurred) ++errors_;
    if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
    times_[run.run_name.function_name].push_back(run.cpu_accumulated_time * 1e9 /
                                                 static_cast<double>(run.iterations));
  }
  ConsoleReporter::ReportRuns(shown);
}

std::optional<double> SummaryReporter::Nanoseconds(const std::string& name) const {
  const auto it = times_.find(name);
  if (it == times_.end() || it->second.empty()) return std::nullopt;
  return Median(it->second);
}

void SummaryReporter::PrintSummary(std::ostream& out) const {
  const auto baseline = Nanoseconds(kTemplateMatchOwnHandRect);
  const auto hand_copy = Nanoseconds(kCopyOwnHandRect);
  char line[256];
  out << "\nSummary: CPU time per operation (median of the repetitions), and ratios\n";
  std::snprintf(line, sizeof line, "%-26s %10s  %-34s %14s %14s\n", "figure", "time",
                "/ copy of the regions it reads", "/ CopyOwnHand", "baseline / it");
  out << line;
  for (const Figure& f : kFigures) {
    const auto t = Nanoseconds(f.name);
    if (!t) continue;
    std::string own = "-";
    if (f.copy != nullptr) {
      if (const auto c = Nanoseconds(f.copy)) own = Ratio(*t / *c) + " (" + f.copy + ")";
    }
    const std::string to_hand = hand_copy ? Ratio(*t / *hand_copy) : "-";
    const std::string ahead = baseline ? Ratio(*baseline / *t) : "-";
    std::snprintf(line, sizeof line, "%-26s %10s  %-34s %14s %14s\n", f.name, Time(*t).c_str(),
                  own.c_str(), to_hand.c_str(), ahead.c_str());
    out << line;
  }
  std::snprintf(line, sizeof line, "%-26s %10s\n", "yardstick", "time");
  out << "\n" << line;
  for (const char* yardstick : {kTemplateMatchOwnHandRect, kCopyOwnHandRect, kCopyLeftHandRect,
                                kCopyDealStartRegions, kCopyTableReadRegions}) {
    if (const auto t = Nanoseconds(yardstick)) {
      std::snprintf(line, sizeof line, "%-26s %10s\n", yardstick, Time(*t).c_str());
      out << line;
    }
  }

  out << "\nGoals\n";
  for (const Goal& g : kGoals) {
    const auto figure = Nanoseconds(g.figure);
    const auto yardstick = Nanoseconds(g.yardstick);
    if (!figure || !yardstick) continue;
    const double r = g.at_most ? *figure / *yardstick : *yardstick / *figure;
    const bool met = g.at_most ? r <= g.limit : r >= g.limit;
    std::snprintf(line, sizeof line, "  %-60s %10s  %s\n", g.text, Ratio(r).c_str(),
                  met ? "met" : "NOT MET");
    out << line;
  }
  // The whole step also draws: the unseen row and both opponents' backs, 74 cells of the face
  // strip copied onto the overlay's surface, more than half as many pixels again as it reads.
  const auto drawn = Nanoseconds(kDealStartStep);
  const auto copies = Nanoseconds(kCopyDealStartRegions);
  if (drawn && copies) {
    std::snprintf(line, sizeof line, "  %-60s %10s\n",
                  "(the whole deal start, drawing its 74 cells too, against them)",
                  Ratio(*drawn / *copies).c_str());
    out << line;
  }
}

}  // namespace vantrel::bench
