/*
 * Copies each stack's targets and adjacent letters into two rules; a stack starting "AE" gives the
 * pair A, E in order and E, A reversed.
 */
#include "PairRule.h"

#include "BuiltInPuzzle.h"

void BuildPairRules(TPairRules& rules, const TPuzzleBoard& board) {
  rules.clear();
  for (int c = 0; c < StackCount; ++c) {
    TPairRule inOrder{InOrderCounts[c], c, 0, {}};
    TPairRule reversed{ReversedCounts[c], c, 1, {}};
    for (int j = 0; j < PairsPerStack; ++j) {
      const char upper = board.StackCell(c, j);
      const char lower = board.StackCell(c, j + 1);
      inOrder.Pairs[j][0] = upper;
      inOrder.Pairs[j][1] = lower;
      reversed.Pairs[j][0] = lower;
      reversed.Pairs[j][1] = upper;
    }
    // This order sets the rule's index: stack 2 gets 4 and 5.
    rules.push_back(inOrder);
    rules.push_back(reversed);
  }
}
