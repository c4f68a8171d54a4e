// The table's place over time: when to search, and what the player is told.
#include "tracking/table_place.h"

namespace vantrel {

bool TablePlace::SearchDue(SteadyTime now) const {
  if (!offset_) return true;
  return since_ && now - *since_ >= kSearchAgainAfter;
}

void TablePlace::Searched(SteadyTime now, std::optional<Point> found) {
  last_search_ = now;
  if (!found) {
    if (!offset_ && !since_) since_ = now;
    return;
  }
  offset_ = found;
  since_ = now;
}

void TablePlace::Lost(SteadyTime now) {
  offset_.reset();
  since_ = now;
}

TableSight TablePlace::Sight() const {
  if (offset_) return TableSight::kFound;
  // Repaints seen for the whole wait: the last search (one per repaint) lies that far on.
  if (since_ && last_search_ && *last_search_ - *since_ >= kGiveUpAfter) {
    return TableSight::kNotFound;
  }
  return TableSight::kWaiting;
}

}  // namespace vantrel
