// For tests: why a strip does not serve, in the words the program shows the player, and empty
// when it serves.
#pragma once

#include <optional>
#include <string>

#include "recognition/template_strip.h"
#include "shell/template_choice.h"

namespace vantrel::testing {

inline std::string StripFault(const std::optional<StripProblem>& problem) {
  return problem ? StripProblemText(*problem) : std::string();
}

inline std::string StripFault(const Bitmap& strip) {
  return StripFault(CheckTemplateStrip(strip));
}

inline std::string StripFault(const LoadedStrip& loaded) {
  return StripFault(loaded.problem);
}

}  // namespace vantrel::testing
