/*
 * Advances one 64-bit state and cuts the mixed result down to small ranges, so the order of calls
 * decides what a seed yields.
 */
#include "demo/demo_random.h"

namespace glucoplan {

std::uint64_t DemoRandom::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// A range of one value gives 0 without advancing the state.
int DemoRandom::Below(int n) { return n <= 1 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

int DemoRandom::Between(int low, int high) { return low + Below(high - low + 1); }

bool DemoRandom::Chance(int percent) { return Below(100) < percent; }

int DemoRandom::Noise(int spread) {
  return Between(-spread, spread) + Between(-spread, spread) + Between(-spread, spread);
}

}  // namespace glucoplan
