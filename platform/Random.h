#pragma once
// The program's pseudo-random generator: one generator for the whole run,
// seeded from the clock at start-up and again when the window first activates.
#include <cstdint>

namespace platform {

// Seeds the generator from the clock.
void Randomize();
// Seeds the generator with a fixed value, so a run can be reproduced.
void RandomSeed(std::uint64_t seed);
// A uniform integer from 0 to bound - 1; 0 when bound is below 1.
std::int32_t RandomBelow(std::int32_t bound);

}  // namespace platform
