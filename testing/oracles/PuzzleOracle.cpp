/*
 * Looks up each neighbouring pair of a candidate in every stack by position, and finds solutions
 * by comparing these tallies with the targets for each order.
 */
#include "PuzzleOracle.h"

#include <algorithm>

namespace oracle {

Puzzle builtInPuzzle() { return {{"AEFDCB", "DCFAEB", "CFDEBA", "ACEDBF"}, {{0, 0, 0, 0}, {1, 1, 0, 2}}}; }

PairCounts talliesOf(const StackLetters& stacks, std::string_view candidate) {
  PairCounts tallies;
  for (int s = 0; s < Stacks; ++s) {
    // Written as k + 1 < size so that an empty candidate does not wrap below zero.
    for (std::size_t k = 0; k + 1 < candidate.size(); ++k) {
      const std::size_t upper = stacks[s].find(candidate[k]);
      const std::size_t lower = stacks[s].find(candidate[k + 1]);
      if (upper == std::string::npos || lower == std::string::npos) continue;
      // In stack AEFDCB, the pair EF counts in order and FE reversed.
      tallies.inOrder[s] += lower == upper + 1;
      tallies.reversed[s] += upper == lower + 1;
    }
  }
  return tallies;
}

std::vector<std::string> solutionsOf(const Puzzle& puzzle) {
  std::vector<std::string> solutions;
  std::string order = "ABCDEF";
  do {
    if (talliesOf(puzzle.stacks, order) == puzzle.targets) solutions.push_back(order);
  } while (std::next_permutation(order.begin(), order.end()));
  return solutions;
}

}  // namespace oracle
