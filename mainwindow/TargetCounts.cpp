/*
 * Defines the counts on show as writable arrays, each starting as a copy of the built-in puzzle's
 * four initial counts.
 */
#include "TargetCounts.h"

#include "Puzzle.h"

std::int32_t InOrderCounts[StackCount] = {InitialInOrderCounts[0], InitialInOrderCounts[1], InitialInOrderCounts[2],
                                          InitialInOrderCounts[3]};
std::int32_t ReversedCounts[StackCount] = {InitialReversedCounts[0], InitialReversedCounts[1],
                                           InitialReversedCounts[2], InitialReversedCounts[3]};
