/*
 * Carries puzzles between a board and the oracle's terms. Stacks go through the board's cells but
 * targets only through the global count arrays, so ShowPuzzle leaves pair rules built earlier
 * unchanged.
 */
#include "PuzzleOnBoard.h"

#include <algorithm>

#include "BuiltInPuzzle.h"

oracle::StackLetters StacksOf(const TMemoryBoard& board) {
  oracle::StackLetters stacks;
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) stacks[c] += board.Stacks[c][r];
  }
  return stacks;
}

// Takes no board: the result is whatever the global arrays hold at the time of the call.
oracle::PairCounts TargetsOnShow() {
  oracle::PairCounts targets;
  for (int c = 0; c < StackCount; ++c) {
    targets.inOrder[c] = InOrderCounts[c];
    targets.reversed[c] = ReversedCounts[c];
  }
  return targets;
}

oracle::Puzzle PuzzleOnShow(const TMemoryBoard& board) { return {StacksOf(board), TargetsOnShow()}; }

void ShowPuzzle(TMemoryBoard& board, const oracle::Puzzle& puzzle) {
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) board.SetStackCell(c, r, puzzle.stacks[c][r]);
    InOrderCounts[c] = puzzle.targets.inOrder[c];
    ReversedCounts[c] = puzzle.targets.reversed[c];
  }
}

void RestoreBuiltInCounts() {
  // The lengths come from the initial arrays.
  std::copy(std::begin(InitialInOrderCounts), std::end(InitialInOrderCounts), InOrderCounts);
  std::copy(std::begin(InitialReversedCounts), std::end(InitialReversedCounts), ReversedCounts);
}
