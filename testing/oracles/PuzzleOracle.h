#pragma once
// An independent count of a candidate's pairs against four stacks, written
// from the rules of the game rather than from the check under test: a pair of
// the candidate meets a stack in order where its lower letter stands directly
// below its upper one in the stack, reversed where it stands directly above.
// The orders that fit a puzzle are found by trying all 720.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oracle {

inline constexpr int Stacks = 4;

// Per stack, top to bottom: six letters, each once.
using StackLetters = std::array<std::string, Stacks>;

// A pair count per stack, in order and reversed: the targets of a puzzle or
// the tallies of a candidate.
struct PairCounts {
  std::array<std::int32_t, Stacks> inOrder{};
  std::array<std::int32_t, Stacks> reversed{};

  friend bool operator==(const PairCounts&, const PairCounts&) = default;
};

struct Puzzle {
  StackLetters stacks;
  PairCounts targets;

  friend bool operator==(const Puzzle&, const Puzzle&) = default;
};

// The built-in puzzle, written out: its stacks and targets.
Puzzle builtInPuzzle();

// Any byte other than the stacks' letters meets nothing.
PairCounts talliesOf(const StackLetters& stacks, std::string_view candidate);

// Every order of A..F, in ascending alphabetical order, whose tallies are the targets.
std::vector<std::string> solutionsOf(const Puzzle& puzzle);

}  // namespace oracle
