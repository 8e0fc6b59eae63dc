#pragma once
// A monotonic tick counter with a known frequency, for timing a solve.
#include <cstdint>

namespace platform {

// Ticks per second of TickCount.
std::int64_t TickFrequency();
// The current tick; only differences between two readings mean anything.
std::int64_t TickCount();

}  // namespace platform
