#pragma once
// Puzzles for the peer tests and the benchmarks, as values: given stacks and
// targets, random ones whose targets come from a random hidden order, and
// ones that Create made from a fixed seed.
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "BlockLetters.h"
#include "Puzzle.h"

using TStackLetters = std::array<std::string, StackCount>;

TPuzzle MakePuzzle(const TStackLetters& stacks, const TTargetCounts& inOrder, const TTargetCounts& reversed);
TPuzzle RandomPuzzle(std::mt19937& random);

// Four stacks A B C D E F with every target 0: the orders in which no two
// neighbouring letters of the alphabet stand next to each other, 90 of them.
TPuzzle ManySolutionPuzzle();

// Stacks A B C D E F throughout, stack 0 asking for all five pairs in order and
// stack 1 for none: no order fits.
TPuzzle UnsolvablePuzzle();

inline constexpr std::uint64_t CreateSeed = 20240501;

// 64 puzzles of as many Creates, from the fixed seed.
std::vector<TPuzzle> CreatedPuzzles();

// Every order of the letters A to F, ascending.
std::vector<TCandidate> AllOrders();
