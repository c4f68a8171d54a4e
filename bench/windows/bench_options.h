// The command lines of the Windows benchmarks: options of the form --name N, each with a
// default and a range; anything else is a usage error (exit status 2).
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vantrel::bench {

struct NumberOption {
  long long value;
  long long low;
  long long high;
  const char* help;
};
using NumberOptions = std::map<std::string, NumberOption>;

// The options with the values given on the command line; none, with `error` naming the fault,
// on an unknown option, a missing value or a value out of range.
std::optional<NumberOptions> ParseNumberOptions(int argc, char** argv, NumberOptions options,
                                                std::string& error);
// The program's entry: runs `run` with the options parsed, or prints the fault and the usage
// (one line per option) and returns 2.
int RunWithOptions(int argc, char** argv, const char* program, const NumberOptions& options,
                   const std::function<int(const NumberOptions&)>& run);

}  // namespace vantrel::bench
