/*
 * Serves every draw from one shared engine, so any seeding affects all later draws.
 */
#include "Random.h"

#include <chrono>
#include <random>

namespace platform {
namespace {

std::mt19937_64& generator() {
  // Until seeded, the sequence is that of seed 0.
  static std::mt19937_64 engine{0};
  return engine;
}

}  // namespace

void Randomize() {
  RandomSeed(static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

void RandomSeed(std::uint64_t seed) { generator().seed(seed); }

std::int32_t RandomBelow(std::int32_t bound) {
  if (bound < 1) return 0;
  // Both ends are inclusive: bound 6 gives 0 to 5.
  std::uniform_int_distribution<std::int32_t> below(0, bound - 1);
  return below(generator());
}

}  // namespace platform
