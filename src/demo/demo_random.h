// The demo data's own random numbers: SplitMix64, a fixed algorithm in integers only, so that a
// seed gives the same numbers with every compiler and standard library.
#pragma once

#include <cstdint>

namespace glucoplan {

class DemoRandom {
 public:
  explicit DemoRandom(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next();
  // A whole number from 0 to n - 1 (n at least 1).
  int Below(int n);
  // A whole number from low to high inclusive.
  int Between(int low, int high);
  // True with the given chance in percent.
  bool Chance(int percent);
  // A bell-shaped spread around 0: the sum of three even draws from -spread to spread, whose
  // standard deviation is spread.
  int Noise(int spread);

 private:
  std::uint64_t state_;
};

}  // namespace glucoplan
