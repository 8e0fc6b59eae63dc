/*
 * Draws random puzzles, deriving each one's targets from a hidden order, until the solver counts a
 * single fit.
 */
#include "Generator.h"

#include "Solver.h"

namespace {

TCandidate DrawOrder(platform::Random& random, TComboSet& combos) {
  // Needs an engine already configured, since Total bounds the draw; ranks start at 1, hence the +
  // 1.
  combos.SeekRank(random.below(static_cast<std::int32_t>(combos.Total)) + 1);
  return LettersOf(combos);
}

}  // namespace

TAttempt DrawAttempt(platform::Random& random, TComboSet& combos) {
  // Must come before the first DrawOrder, which runs in the initialiser of attempt.
  combos.Configure(StackHeight, StackHeight, ckLexPerms);
  TAttempt attempt{{{}, {}, {}}, DrawOrder(random, combos)};
  const TCandidate& hidden = attempt.Hidden;
  TPuzzle& puzzle = attempt.Puzzle;
  for (int s = 0; s < StackCount; ++s) {
    const TCandidate stack = DrawOrder(random, combos);
    puzzle.Stacks[s] = stack;
    for (int r = 0; r < PairsPerStack; ++r) {
      for (int k = 0; k < PairsPerStack; ++k) {
        // With hidden ABCDEF, a stack pair C, D counts in order at k = 2, and D, C counts as
        // reversed there.
        if (hidden[k] == stack[r] && hidden[k + 1] == stack[r + 1]) {
          ++puzzle.InOrder[s];
        } else if (hidden[k] == stack[r + 1] && hidden[k + 1] == stack[r]) {
          ++puzzle.Reversed[s];
        }
      }
    }
  }
  return attempt;
}

TCreation CreatePuzzle(platform::Random& random, TComboSet& combos) {
  TCreation creation{{}, 0};
  do {
    // FindSolutions leaves the engine past its last order; DrawAttempt configures it again for the
    // next round.
    creation.Puzzle = DrawAttempt(random, combos).Puzzle;
    ++creation.Attempts;
  } while (FindSolutions(PairRulesOf(creation.Puzzle), combos) != 1);
  return creation;
}
