/*
 * Fills the stack cells before building the rules, since BuildPairRules reads the letters back
 * from the board.
 */
#include "LoadPuzzle.h"

#include "BuiltInPuzzle.h"
#include "ShowTargets.h"

void LoadBuiltInPuzzle(TPairRules& rules, TPuzzleBoard& board) {
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) board.SetStackCell(c, r, InitialStacks[StackHeight * c + r]);
  }
  ShowTargets(board);
  BuildPairRules(rules, board);
}
