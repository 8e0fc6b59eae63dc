/*
 * Turns clock ticks into a seed and engine output into bounded integers.
 */
#include "Random.h"

#include <chrono>

namespace platform {

std::uint64_t ClockSeed() {
  return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

std::int32_t Random::below(std::int32_t bound) {
  // Bound 0 would give the distribution an invalid range, 0 to -1.
  if (bound < 1) return 0;
  std::uniform_int_distribution<std::int32_t> draw(0, bound - 1);
  return draw(engine_);
}

}  // namespace platform
