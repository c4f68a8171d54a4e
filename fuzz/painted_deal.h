// The simulated deal whose painted frames the tracker target starts from; the seed corpus picks
// frames of the same deal by their events.
#pragma once

#include <vector>

#include "simulator/game.h"

namespace vantrel::fuzz {

// The opening table and one seeded deal, frame by frame.
std::vector<sim::Frame> PaintedDeal();

}  // namespace vantrel::fuzz
