#pragma once
// A pseudo-random source: uniform integers below a bound, from a seed. Which
// numbers follow from a seed is fixed for the run, not between versions.
#include <cstdint>
#include <random>

namespace platform {

// A seed from the clock, different from one call to the next.
std::uint64_t ClockSeed();

class Random {
public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  void seed(std::uint64_t seed) { engine_.seed(seed); }
  // A uniform integer from 0 to bound - 1; 0 when bound is below 1.
  std::int32_t below(std::int32_t bound);

private:
  std::mt19937_64 engine_;
};

}  // namespace platform
