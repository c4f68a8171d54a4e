// The subcommands of `vantrel`. Each takes the arguments that follow its name and returns the
// process's exit code.
#pragma once

#include <string>
#include <vector>

namespace vantrel {

int RunFingerprints(const std::vector<std::string>& args);
int RunReadRow(const std::vector<std::string>& args);
int RunCountHand(const std::vector<std::string>& args);
int RunReplay(const std::vector<std::string>& args);
int RunDemo(const std::vector<std::string>& args);
int RunCheck(const std::vector<std::string>& args);
int RunLearn(const std::vector<std::string>& args);

}  // namespace vantrel
