// `vantrel sim`: plays seeded deals of the simulated game and writes every frame as a picture of
// the game window, with the tracker state each frame must leave.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

// `args` are what follows "vantrel sim"; returns the exit code.
int RunSim(const std::vector<std::string>& args);

}  // namespace vantrel
