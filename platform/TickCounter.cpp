/*
 * Reads the steady clock; a period of 1/1000000000 second gives a frequency of 1000000000.
 */
#include "TickCounter.h"

#include <chrono>

namespace platform {

using Clock = std::chrono::steady_clock;

std::int64_t TickFrequency() { return Clock::period::den / Clock::period::num; }

std::int64_t TickCount() { return Clock::now().time_since_epoch().count(); }

}  // namespace platform
