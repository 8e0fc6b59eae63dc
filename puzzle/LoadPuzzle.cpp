#include "puzzle/LoadPuzzle.h"

#include "puzzle/BuiltInPuzzle.h"

void LoadBuiltInPuzzle(TPairRules& rules, TPuzzleBoard& board) {
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) board.SetStackCell(c, r, InitialStacks[StackHeight * c + r]);
  }
  for (int c = 0; c < StackCount; ++c) {
    board.SetTargetCell(c, 0, InOrderCounts[c]);
    board.SetTargetCell(c, 1, ReversedCounts[c]);
  }
  BuildPairRules(rules, board);
}
