// The different-values filter: a matching that covers every variable, then the values that lie
// on an alternating cycle of it, or on an alternating path from a value no variable holds, are
// the ones some other covering matching gives; every other value goes.
#include "learning/all_different.h"

#include <algorithm>
#include <array>
#include <bit>

namespace vantrel {
namespace {

constexpr int kValues = 64;
constexpr int kNodes = 2 * kValues;

// Tarjan's strongly connected components of the matching's graph, with no allocation: the
// variables and values are few.
struct Components {
  Components(int variables, const std::vector<int>& value_of,
             const std::array<std::uint64_t, kValues>& takers)
      : n(variables), value_of(value_of), takers(takers) {
    index.fill(-1);
    for (int u = 0; u < n + kValues; ++u)
      if (index[u] < 0) Visit(u);
  }

  void Edge(int u, int w) {
    if (index[w] < 0) {
      Visit(w);
      low[u] = std::min(low[u], low[w]);
    } else if (on_stack[w]) {
      low[u] = std::min(low[u], index[w]);
    }
  }

  void Visit(int u) {
    index[u] = low[u] = next_index++;
    stack[depth++] = u;
    on_stack[u] = true;
    if (u < n) {
      Edge(u, n + value_of[u]);
    } else {
      for (std::uint64_t t = takers[u - n]; t; t &= t - 1) Edge(u, std::countr_zero(t));
    }
    if (low[u] == index[u]) {
      int w;
      do {
        w = stack[--depth];
        on_stack[w] = false;
        component[w] = components;
      } while (w != u);
      ++components;
    }
  }

  int n;
  const std::vector<int>& value_of;
  const std::array<std::uint64_t, kValues>& takers;
  std::array<int, kNodes> index{}, low{}, component{}, stack{};
  std::array<bool, kNodes> on_stack{};
  int next_index = 0, components = 0, depth = 0;
};

}  // namespace

AllDifferent::AllDifferent(int variables) : value_of_(variables, -1), variable_of_(kValues, -1) {}

bool AllDifferent::Augment(const std::vector<std::uint64_t>& domains, int variable,
                           std::uint64_t& seen) {
  for (std::uint64_t open = domains[variable] & ~seen; open; open &= open - 1) {
    const int v = std::countr_zero(open);
    seen |= std::uint64_t{1} << v;
    if (variable_of_[v] < 0 || Augment(domains, variable_of_[v], seen)) {
      value_of_[variable] = v;
      variable_of_[v] = variable;
      return true;
    }
  }
  return false;
}

bool AllDifferent::Narrow(std::vector<std::uint64_t>& domains, bool& narrowed) {
  narrowed = false;
  const int n = static_cast<int>(value_of_.size());
  if (n > kValues) return false;
  for (int x = 0; x < n; ++x) {
    const int v = value_of_[x];
    if (v >= 0 && !(domains[x] >> v & 1)) value_of_[x] = -1, variable_of_[v] = -1;
  }
  for (int x = 0; x < n; ++x) {
    if (value_of_[x] >= 0) continue;
    std::uint64_t seen = 0;
    if (!Augment(domains, x, seen)) return false;
  }

  // The graph: variable x -> its matched value; value v -> every other variable that may take it
  // (its takers, a bit set over the variables).
  std::array<std::uint64_t, kValues> takers{};
  for (int x = 0; x < n; ++x)
    for (std::uint64_t d = domains[x]; d; d &= d - 1) {
      const int v = std::countr_zero(d);
      if (v != value_of_[x]) takers[v] |= std::uint64_t{1} << x;
    }

  // Values reached from a free value along alternating paths.
  std::uint64_t reached = 0, open = 0;
  for (int v = 0; v < kValues; ++v)
    if (variable_of_[v] < 0 && takers[v]) open |= std::uint64_t{1} << v;
  while (open) {
    const int v = std::countr_zero(open);
    open &= open - 1;
    reached |= std::uint64_t{1} << v;
    for (std::uint64_t t = takers[v]; t; t &= t - 1) {
      const int w = value_of_[std::countr_zero(t)];
      if (!(reached >> w & 1)) open |= std::uint64_t{1} << w;
    }
  }

  // Strongly connected components over nodes 0..n-1 (variables) and n..n+63 (values).
  Components c(n, value_of_, takers);
  for (int x = 0; x < n; ++x) {
    std::uint64_t keep = 0;
    for (std::uint64_t d = domains[x]; d; d &= d - 1) {
      const int v = std::countr_zero(d);
      if (v == value_of_[x] || c.component[x] == c.component[n + v] || (reached >> v & 1))
        keep |= std::uint64_t{1} << v;
    }
    narrowed = narrowed || keep != domains[x];
    domains[x] = keep;
  }
  return true;
}

}  // namespace vantrel
