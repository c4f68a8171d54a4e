// Parsing --name N options.
#include "bench/windows/bench_options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>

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
  // Figures go out as they are printed: this C runtime buffers all of stdout when it is a pipe
  // or a file, and a benchmark that then fails loses every figure it had printed.
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::string error;
  const std::optional<NumberOptions> parsed = ParseNumberOptions(argc, argv, options, error);
  if (parsed) {
    try {
      return run(*parsed);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", program, e.what());
      return 1;
    }
  }
  std::fprintf(stderr, "%s: %s\nusage: %s [options]\n", program, error.c_str(), program);
  for (const auto& [name, option] : options) {
    std::fprintf(stderr, "  --%s N\t%s (default %lld)\n", name.c_str(), option.help, option.value);
  }
  return 2;
}

}  // namespace vantrel::bench
