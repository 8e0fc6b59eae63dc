#pragma once
// The puzzle shown when the window opens, and the target counts of the puzzle
// on show. The counts start as the built-in puzzle's; Create overwrites them.
#include <cstdint>

#include "BlockLetters.h"

// Characters 6c to 6c + 5 are stack c, top to bottom.
inline constexpr char InitialStacks[] = "AEFDCBDCFAEBCFDEBAACEDBF";

// Per stack: how many of its adjacent pairs stand adjacent in the solution in
// the same order, and in the opposite order.
extern std::int32_t InOrderCounts[StackCount];
extern std::int32_t ReversedCounts[StackCount];

// The starting values, for whoever needs to restore them (tests).
inline constexpr std::int32_t InitialInOrderCounts[StackCount] = {0, 0, 0, 0};
inline constexpr std::int32_t InitialReversedCounts[StackCount] = {1, 1, 0, 2};
