/*
 * Builds the opening puzzle from its constants and turns a puzzle into the rules that candidates
 * are tallied against.
 */
#include "Puzzle.h"

TPuzzle BuiltInPuzzle() {
  TPuzzle puzzle{{}, InitialInOrderCounts, InitialReversedCounts};
  for (int c = 0; c < StackCount; ++c) {
    // Stack 1, row 2 is character 6 * 1 + 2 = 8, an F.
    for (int r = 0; r < StackHeight; ++r) puzzle.Stacks[c][r] = InitialStacks[StackHeight * c + r];
  }
  return puzzle;
}

TPairRules PairRulesOf(const TPuzzle& puzzle) {
  TPairRules rules;
  rules.reserve(PairRuleCount);
  for (int c = 0; c < StackCount; ++c) {
    TPairRule inOrder{puzzle.InOrder[c], c, 0, {}};
    TPairRule reversed{puzzle.Reversed[c], c, 1, {}};
    const TCandidate& stack = puzzle.Stacks[c];
    for (int j = 0; j < PairsPerStack; ++j) {
      inOrder.Pairs[j][0] = stack[j];
      inOrder.Pairs[j][1] = stack[j + 1];
      reversed.Pairs[j][0] = stack[j + 1];
      reversed.Pairs[j][1] = stack[j];
    }
    // The push order gives rule 2c + o its index: stack 1 reversed becomes rule 3.
    rules.push_back(inOrder);
    rules.push_back(reversed);
  }
  return rules;
}
