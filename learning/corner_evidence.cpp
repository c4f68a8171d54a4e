// A corner twice in one row: counted row by row, so the row given is the first in which it is.
#include "learning/corner_evidence.h"

#include <map>

namespace vantrel {

std::vector<std::optional<std::size_t>> RowsWithTwice(std::size_t count,
                                                      const std::vector<CornerRow>& rows) {
  std::vector<std::optional<std::size_t>> twice(count);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    std::map<int, int> times;
    for (const int c : rows[r].corners) {
      if (c < 0 || static_cast<std::size_t>(c) >= count) continue;
      if (++times[c] == 2 && !twice[c]) twice[c] = r;
    }
  }
  return twice;
}

}  // namespace vantrel
