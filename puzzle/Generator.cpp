#include "Generator.h"

#include "BuiltInPuzzle.h"
#include "Random.h"
#include "ShowTargets.h"
#include "Solver.h"

namespace {

// Selects a uniformly drawn order of the six letters.
TCandidate DrawOrder(TComboSet& combos) {
  combos.SeekRank(platform::RandomBelow(static_cast<std::int32_t>(combos.Total)) + 1);
  return LettersOf(combos);
}

// Counts the pairs of stack s, read back from the board, against the hidden solution.
void CountStackPairs(int s, const TCandidate& hidden, const TPuzzleBoard& board) {
  for (int r = 0; r < PairsPerStack; ++r) {
    const char a = board.StackCell(s, r);
    const char b = board.StackCell(s, r + 1);
    for (int k = 0; k < PairsPerStack; ++k) {
      const char x = hidden[k];
      const char y = hidden[k + 1];
      if (x == a && y == b) {
        ++InOrderCounts[s];
      } else if (x == b && y == a) {
        ++ReversedCounts[s];
      }
    }
  }
}

}  // namespace

void CreatePuzzle(TPairRules& rules, TComboSet& combos, TPuzzleBoard& board) {
  combos.Configure(StackHeight, StackHeight, ckLexPerms);
  for (int r = 0; r < StackHeight; ++r) board.SetEntryCell(r, "");
  do {
    const TCandidate hidden = DrawOrder(combos);
    for (int s = 0; s < StackCount; ++s) {
      InOrderCounts[s] = 0;
      ReversedCounts[s] = 0;
    }
    for (int s = 0; s < StackCount; ++s) {
      const TCandidate stack = DrawOrder(combos);
      for (int r = 0; r < StackHeight; ++r) board.SetStackCell(s, r, stack[r]);
      CountStackPairs(s, hidden, board);
    }
    // The target cells are written once per attempt, after the last stack,
    // not once per stack: nothing reads them and the window does not repaint
    // while Create runs, so they end up holding the same counts.
    ShowTargets(board);
  } while (CountSolutions(false, rules, combos, board) != 1);
  BuildPairRules(rules, board);
}
