#pragma once
// An independent count of a candidate's pairs against four stacks, written
// from the rules of the game rather than from the check under test: a table per
// stack of which letter stands directly above which, looked up for each of the
// candidate's pairs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/BlockLetters.h"
#include "puzzle/MemoryBoard.h"

using TStacks = std::array<std::string, StackCount>;

struct TOracleTallies {
  std::array<std::int32_t, StackCount> inOrder{};
  std::array<std::int32_t, StackCount> reversed{};
};

TOracleTallies OracleTallies(const TStacks& stacks, const std::string& candidate);

// Every order of A..F, in ascending alphabetical order, that meets the targets.
std::vector<std::string> OracleSolutions(const TStacks& stacks, const std::array<std::int32_t, StackCount>& inOrder,
                                         const std::array<std::int32_t, StackCount>& reversed);

// The stacks a board shows, one string per column.
TStacks StacksOf(const TMemoryBoard& board);

// Puts stacks on a board and the given targets into the global count arrays.
void ShowPuzzle(TMemoryBoard& board, const TStacks& stacks, const std::array<std::int32_t, StackCount>& inOrder,
                const std::array<std::int32_t, StackCount>& reversed);
