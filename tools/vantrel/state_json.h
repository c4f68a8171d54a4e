// The tracker state as one JSON object, with the state's own names as keys: lists as arrays of
// code strings, sizes and seat as numbers, bottom cards as strings. `vantrel sim` writes the
// ground truth in this form and `vantrel replay --json` the tracker's, so the two compare line
// for line.
#pragma once

#include <nlohmann/json.hpp>

#include "tracking/tracker_snapshot.h"

namespace vantrel::cli {

// Adds the state's keys, in a fixed order, after whatever `object` already holds.
void AppendStateJson(nlohmann::ordered_json& object, const TrackerSnapshot& state);

}  // namespace vantrel::cli
