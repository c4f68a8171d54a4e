// Tracker state to JSON.
#include "tools/vantrel/state_json.h"

namespace vantrel::cli {

// ordered_json keeps keys in the order assigned, so the state's keys follow whatever the object
// already holds; a key it already holds is overwritten in its place.
void AppendStateJson(nlohmann::ordered_json& object, const TrackerSnapshot& s) {
  object["DealState"] = s.DealState;
  object["UnseenList"] = s.UnseenList.Items();
  object["LeftPlayedList"] = s.LeftPlayedList.Items();
  object["RightPlayedList"] = s.RightPlayedList.Items();
  object["LeftHandSize"] = s.LeftHandSize;
  object["RightHandSize"] = s.RightHandSize;
  object["LandlordSeat"] = s.LandlordSeat;
  object["BottomCard1"] = s.BottomCard1;
  object["BottomCard2"] = s.BottomCard2;
  object["BottomCard3"] = s.BottomCard3;
}

}  // namespace vantrel::cli
