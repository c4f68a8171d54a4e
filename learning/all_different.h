// The rule that different variables take different values, as a filter on their domains: a value
// stays in a variable's domain only if some assignment of pairwise different values, each from
// its variable's domain, gives it that value. Values are 0..63, a domain their bit set. The
// filter keeps one such assignment (a matching of variables to values) from call to call, so
// narrowing a few domains costs little.
#pragma once

#include <cstdint>
#include <vector>

namespace vantrel {

class AllDifferent {
 public:
  explicit AllDifferent(int variables);

  // Narrows domains[0 .. variables - 1], telling in `narrowed` whether any domain lost a value;
  // false when no assignment of different values is left.
  bool Narrow(std::vector<std::uint64_t>& domains, bool& narrowed);

 private:
  bool Augment(const std::vector<std::uint64_t>& domains, int variable, std::uint64_t& seen);

  std::vector<int> value_of_;     // by variable, -1 unmatched
  std::vector<int> variable_of_;  // by value, -1 free
};

}  // namespace vantrel
