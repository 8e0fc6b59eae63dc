// What the program starts with, in a process of its own and without the
// fixture that restores the built-in counts: a fault in the starting values
// would open the game unsolvable.
#include <gtest/gtest.h>

#include "ArrangementOracle.h"
#include "BuiltInPuzzle.h"
#include "LoadPuzzle.h"
#include "PuzzleOnBoard.h"
#include "SharedComboSet.h"
#include "Solver.h"

namespace {

TEST(StartUp, TheSharedEngineIsNewAndTheGlobalsHoldTheBuiltInPuzzleWhichHasOneSolution) {
  StartSharedComboSet();
  const TComboSet& shared = SharedComboSet();
  EXPECT_EQ(&shared, &SharedComboSet());
  EXPECT_TRUE(oracle::sameState(shared, TComboSet{}));

  const oracle::Puzzle builtIn = oracle::builtInPuzzle();
  EXPECT_EQ(TargetsOnShow(), builtIn.targets);

  TMemoryBoard board;
  TPairRules rules;
  LoadBuiltInPuzzle(rules, board);
  EXPECT_EQ(StacksOf(board), builtIn.stacks);
  EXPECT_EQ(CountSolutions(true, rules, SharedComboSet(), board), 1);
  EXPECT_EQ(board.Memo, std::vector<std::string>{"Solution #1=BDAFEC"});
}

}  // namespace
