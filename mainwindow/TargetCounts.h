#pragma once
// The target counts of the puzzle on show, per stack: how many of its adjacent
// pairs stand adjacent in the solution in the same order, and in the opposite
// order. They start as the built-in puzzle's; a Create overwrites them. Only
// the window reads and writes them, and StringGrid2 shows them.
#include <cstdint>

#include "BlockLetters.h"

extern std::int32_t InOrderCounts[StackCount];
extern std::int32_t ReversedCounts[StackCount];
