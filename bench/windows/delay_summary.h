// The summary of a list of delays in milliseconds: best, median, 90th percentile, worst, mean.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

namespace vantrel::bench {

struct DelaySummary {
  double best = 0;
  double median = 0;
  double p90 = 0;
  double worst = 0;
  double mean = 0;
};

inline DelaySummary Summarise(std::vector<double> ms) {
  DelaySummary s;
  if (ms.empty()) return s;
  std::sort(ms.begin(), ms.end());
  const std::size_t n = ms.size();
  s.best = ms.front();
  s.worst = ms.back();
  s.median = n % 2 == 1 ? ms[n / 2] : (ms[n / 2 - 1] + ms[n / 2]) / 2;
  // The nearest-rank percentile: the smallest value with at least 90 % of them at or below it.
  s.p90 = ms[(9 * n + 9) / 10 - 1];
  s.mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(n);
  return s;
}

}  // namespace vantrel::bench
