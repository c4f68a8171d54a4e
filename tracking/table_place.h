// What the program knows of where one game window shows its table: unfound from attachment until
// a search finds it, then found at one offset, which every read is counted from. It lives as long
// as the program's attachment to one window (a new overlay on the same window keeps it; another
// window starts unfound) and is told of the searches and deal starts with the time they happened,
// so that it can say when to search again and what to tell the player.
#pragma once

#include <chrono>
#include <optional>

#include "graphics/geometry.h"

namespace vantrel {

using SteadyTime = std::chrono::steady_clock::time_point;

// What the player is told of the table.
enum class TableSight {
  kWaiting,   // attached, the table not found yet
  kNotFound,  // repaints seen for kGiveUpAfter and the table still unfound
  kFound,
};

class TablePlace {
 public:
  // Repaints seen this long with the table unfound: the game's layout is not this one.
  static constexpr std::chrono::minutes kGiveUpAfter{3};
  // Repaints seen this long since the last deal start at the found place: the table may have
  // moved (by one row it never gives a deal start), so every repaint searches again.
  static constexpr std::chrono::minutes kSearchAgainAfter{5};

  bool Found() const { return offset_.has_value(); }
  // The found offset; the layout's place while unfound.
  Point Offset() const { return offset_.value_or(Point{}); }

  // Whether the repaint at `now` is to be searched: always while unfound, and once found only
  // when no deal start has come for kSearchAgainAfter.
  bool SearchDue(SteadyTime now) const;
  // A search at `now` and what it found. Finding nothing leaves a found place as it was.
  void Searched(SteadyTime now, std::optional<Point> found);
  // A deal start at the found place, at `now`.
  void DealStarted(SteadyTime now) { since_ = now; }
  // The bottom cards are no longer where the place says: unfound again, searched from now on.
  void Lost(SteadyTime now);

  TableSight Sight() const;

 private:
  std::optional<Point> offset_;
  // Unfound: the first search since attachment or since the place was lost. Found: the last deal
  // start, or the finding.
  std::optional<SteadyTime> since_;
  std::optional<SteadyTime> last_search_;
};

}  // namespace vantrel
