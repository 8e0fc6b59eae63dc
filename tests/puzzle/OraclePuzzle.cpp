/*
 * Copies a puzzle stack by stack between string stacks and fixed-height ones, each with its two
 * counts, and checks neither letters nor targets.
 */
#include "OraclePuzzle.h"

#include <algorithm>

oracle::Puzzle OraclePuzzle(const TPuzzle& puzzle) {
  oracle::Puzzle converted;
  for (int c = 0; c < StackCount; ++c) {
    converted.stacks[c].assign(puzzle.Stacks[c].begin(), puzzle.Stacks[c].end());
    converted.targets.inOrder[c] = puzzle.InOrder[c];
    converted.targets.reversed[c] = puzzle.Reversed[c];
  }
  return converted;
}

TPuzzle PuzzleFrom(const oracle::Puzzle& puzzle) {
  TPuzzle converted{{}, {}, {}};
  for (int c = 0; c < StackCount; ++c) {
    // Reads StackHeight letters whatever the string's length, so every oracle stack must hold at
    // least that many.
    std::copy_n(puzzle.stacks[c].begin(), StackHeight, converted.Stacks[c].begin());
    converted.InOrder[c] = puzzle.targets.inOrder[c];
    converted.Reversed[c] = puzzle.targets.reversed[c];
  }
  return converted;
}
