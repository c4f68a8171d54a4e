// The simulator's own random numbers: xoshiro256** seeded through splitmix64, with an unbiased
// bounded draw and a Fisher-Yates shuffle built on it. Everything is plain 64-bit integer
// arithmetic, so one seed gives the same deals with every compiler and standard library (the
// standard distributions and std::shuffle do not promise that).
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace vantrel::sim {

class Rng {
 public:
  explicit Rng(std::uint64_t seed);

  std::uint64_t Next();
  // A value in 0 .. bound - 1, every value equally likely; 0 for a bound of 1 or less.
  int Below(int bound);

  template <typename T>
  void Shuffle(std::vector<T>& items) {
    for (std::size_t i = items.size(); i > 1; --i) {
      const std::size_t j = static_cast<std::size_t>(Below(static_cast<int>(i)));
      std::swap(items[i - 1], items[j]);
    }
  }

 private:
  std::array<std::uint64_t, 4> s_{};
};

}  // namespace vantrel::sim
