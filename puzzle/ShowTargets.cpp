/*
 * Fills the target grid stack by stack, replacing both counts of each.
 */
#include "ShowTargets.h"

#include "BuiltInPuzzle.h"

void ShowTargets(TPuzzleBoard& board) {
  for (int c = 0; c < StackCount; ++c) {
    board.SetTargetCell(c, 0, InOrderCounts[c]);
    board.SetTargetCell(c, 1, ReversedCounts[c]);
  }
}
