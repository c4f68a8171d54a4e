// The table's place over time: searched while unfound and again only after a long wait without a
// deal start; the player told it is not found only after repaints for the whole wait.
#include "tracking/table_place.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

const SteadyTime kStart{};

TEST(TablePlace, UnfoundIsSearchedAtEveryRepaintAndToldNotFoundOnlyAfterTheWholeWait) {
  TablePlace place;
  EXPECT_EQ(place.Sight(), TableSight::kWaiting);
  EXPECT_TRUE(place.SearchDue(kStart));
  place.Searched(kStart, std::nullopt);
  place.Searched(kStart + TablePlace::kGiveUpAfter - seconds(1), std::nullopt);
  EXPECT_EQ(place.Sight(), TableSight::kWaiting);
  EXPECT_TRUE(place.SearchDue(kStart + TablePlace::kGiveUpAfter));
  place.Searched(kStart + TablePlace::kGiveUpAfter, std::nullopt);
  EXPECT_EQ(place.Sight(), TableSight::kNotFound);
  EXPECT_FALSE(place.Found());

  place.Searched(kStart + minutes(4), Point{4, 1});
  EXPECT_EQ(place.Sight(), TableSight::kFound);
  EXPECT_EQ(place.Offset(), (Point{4, 1}));
}

TEST(TablePlace, FoundIsSearchedAgainOnlyWhenNoDealStartCameForTheLongWait) {
  TablePlace place;
  place.Searched(kStart, Point{4, 1});
  EXPECT_FALSE(place.SearchDue(kStart + TablePlace::kSearchAgainAfter - seconds(1)));
  place.DealStarted(kStart + minutes(2));
  EXPECT_FALSE(place.SearchDue(kStart + TablePlace::kSearchAgainAfter));
  const SteadyTime due = kStart + minutes(2) + TablePlace::kSearchAgainAfter;
  EXPECT_TRUE(place.SearchDue(due));
  // Nothing found then: the place stays and is searched at the next repaint again.
  place.Searched(due, std::nullopt);
  EXPECT_EQ(place.Offset(), (Point{4, 1}));
  EXPECT_TRUE(place.SearchDue(due + seconds(1)));
  // Found, moved by a row: the new place, and the wait starts again.
  place.Searched(due + seconds(1), Point{4, 2});
  EXPECT_EQ(place.Offset(), (Point{4, 2}));
  EXPECT_FALSE(place.SearchDue(due + seconds(2)));
}

TEST(TablePlace, LostIsUnfoundAndTheWaitToTellStartsAgain) {
  TablePlace place;
  place.Searched(kStart, Point{});
  place.Lost(kStart + minutes(10));
  EXPECT_FALSE(place.Found());
  EXPECT_TRUE(place.SearchDue(kStart + minutes(10)));
  place.Searched(kStart + minutes(12), std::nullopt);
  EXPECT_EQ(place.Sight(), TableSight::kWaiting);
  place.Searched(kStart + minutes(13), std::nullopt);
  EXPECT_EQ(place.Sight(), TableSight::kNotFound);
}

}  // namespace
}  // namespace vantrel
