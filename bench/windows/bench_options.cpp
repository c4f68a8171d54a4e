// Parsing --name N options.
#include "bench/windows/bench_options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace vantrel::bench {

std::optional<NumberOptions> ParseNumberOptions(int argc, char** argv, NumberOptions options,
                                                std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto found = arg.rfind("--", 0) == 0 ? options.find(arg.substr(2)) : options.end();
    if (found == options.end()) {
      error = "unknown option " + arg;
      return std::nullopt;
    }
    if (i + 1 >= argc) {
      error = arg + " needs a value";
      return std::nullopt;
    }
    const std::string text = argv[++i];
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    NumberOption& option = found->second;
    if (text.empty() || errno != 0 || *end != '\0' || v < option.low || v > option.high) {
      error = "bad value for " + arg + ": " + text;
      return std::nullopt;
    }
    option.value = v;
  }
  return options;
}

int RunWithOptions(int argc, char** argv, const char* program, const NumberOptions& options,
                   const std::function<int(const NumberOptions&)>& run) {
  std::string error;
  const std::optional<NumberOptions> parsed = ParseNumberOptions(argc, argv, options, error);
  if (parsed) return run(*parsed);
  std::fprintf(stderr, "%s: %s\nusage: %s [options]\n", program, error.c_str(), program);
  for (const auto& [name, option] : options) {
    std::fprintf(stderr, "  --%s N\t%s (default %lld)\n", name.c_str(), option.help, option.value);
  }
  return 2;
}

}  // namespace vantrel::bench
