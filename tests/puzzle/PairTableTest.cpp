// The pair table, the rules folded by value pair that let the solver turn an
// order down early, against the full candidate check on random puzzles.
#include <random>

#include "BuiltInFixture.h"
#include "CandidateCheck.h"
#include "PairTable.h"
#include "PuzzleOnBoard.h"
#include "UcomboV2.h"

namespace {

// The table must turn down exactly the orders the full check turns down, on
// random stacks (repeats and the upside-down stack included) and on targets
// from below 0 to beyond any tally.
TEST_F(BuiltInPuzzleTest, PairTableAgreesWithTheCheckOnEveryOrder) {
  std::mt19937 random(11);
  const std::int32_t targetChoices[] = {-1, 0, 1, 2, 3, 5, 26, 300};
  int fitting = 0;
  for (int puzzle = 0; puzzle < 300; ++puzzle) {
    oracle::Puzzle shown;
    for (std::string& stack : shown.stacks) {
      stack = "ABCDEF";
      std::shuffle(stack.begin(), stack.end(), random);
    }
    for (int s = 0; s < StackCount; ++s) {
      // Mostly 0 or 1, so that some orders fit.
      const auto target = [&random, &targetChoices] {
        return random() % 4 == 0 ? targetChoices[random() % 8] : static_cast<std::int32_t>(random() % 2);
      };
      shown.targets.inOrder[s] = target();
      shown.targets.reversed[s] = target();
    }
    ShowPuzzle(board, shown);
    BuildPairRules(rules, board);
    const TPairTable table(rules);

    TComboSet combos;
    combos.Configure(StackHeight, StackHeight, ckLexPerms);
    while (combos.NextArrangement()) {
      TTallies tallies;
      const bool fits = CheckCandidate(rules, LettersOf(combos), false, tallies);
      ASSERT_EQ(table.MayFit(combos.Selected), fits) << "puzzle " << puzzle;
      fitting += fits;
    }
  }
  EXPECT_GT(fitting, 0);
}

}  // namespace
