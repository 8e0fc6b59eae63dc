// The built-in puzzle and its eight pair rules: the puzzle against the
// oracle's, the rules in list order, and that changed stacks or counts reach
// the rules only when they are made again; block letters from engine values.
#include <gtest/gtest.h>

#include <string>

#include "BlockLetters.h"
#include "OraclePuzzle.h"
#include "Puzzle.h"

namespace {

struct ExpectedRule {
  std::int32_t column, orientation, target;
  const char* pairs;  // the five pairs, two letters each, top pair first
};

// The eight rules of the built-in puzzle, in list order.
constexpr ExpectedRule BuiltInRules[PairRuleCount] = {
    {0, 0, 0, "AEEFFDDCCB"}, {0, 1, 1, "EAFEDFCDBC"}, {1, 0, 0, "DCCFFAAEEB"}, {1, 1, 1, "CDFCAFEABE"},
    {2, 0, 0, "CFFDDEEBBA"}, {2, 1, 0, "FCDFEDBEAB"}, {3, 0, 0, "ACCEEDDBBF"}, {3, 1, 2, "CAECDEBDFB"},
};

void ExpectBuiltInRules(const TPairRules& rules) {
  ASSERT_EQ(rules.size(), static_cast<std::size_t>(PairRuleCount));
  for (int i = 0; i < PairRuleCount; ++i) {
    SCOPED_TRACE("rule " + std::to_string(i));
    EXPECT_EQ(rules[i].Column, BuiltInRules[i].column);
    EXPECT_EQ(rules[i].Orientation, BuiltInRules[i].orientation);
    EXPECT_EQ(rules[i].Target, BuiltInRules[i].target);
    EXPECT_EQ(std::string(&rules[i].Pairs[0][0], 2 * PairsPerStack), BuiltInRules[i].pairs);
  }
}

}  // namespace

TEST(BuiltInPuzzle, IsTheInitialStacksWithTheirCounts) {
  const TPuzzle builtIn = BuiltInPuzzle();
  EXPECT_EQ(OraclePuzzle(builtIn), oracle::builtInPuzzle());
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) EXPECT_EQ(builtIn.Stacks[c][r], InitialStacks[6 * c + r]);
  }
}

TEST(BuiltInPuzzle, RulesMatchTheBuiltInTableInOrder) { ExpectBuiltInRules(PairRulesOf(BuiltInPuzzle())); }

TEST(BuiltInPuzzle, ChangedCountsReachTheRulesOnlyWhenMadeAgain) {
  TPuzzle puzzle = BuiltInPuzzle();
  const TPairRules rules = PairRulesOf(puzzle);
  puzzle.InOrder[2] = 3;
  puzzle.Reversed[3] = 0;
  ExpectBuiltInRules(rules);

  const TPairRules again = PairRulesOf(puzzle);
  EXPECT_EQ(again[4].Target, 3);
  EXPECT_EQ(again[7].Target, 0);
}

TEST(BuiltInPuzzle, ChangedStacksReachTheRulesOnlyWhenMadeAgain) {
  TPuzzle puzzle = BuiltInPuzzle();
  const TPairRules rules = PairRulesOf(puzzle);
  puzzle.Stacks[1][0] = 'F';
  puzzle.Stacks[1][2] = 'D';
  ExpectBuiltInRules(rules);

  const TPairRules again = PairRulesOf(puzzle);
  EXPECT_EQ(std::string(&again[2].Pairs[0][0], 10), "FCCDDAAEEB");
  EXPECT_EQ(std::string(&again[3].Pairs[0][0], 10), "CFDCADEABE");
}

TEST(BlockLetters, EngineValuesBecomeLettersFromTheLowEightBits) {
  EXPECT_EQ(LetterOf(1), 'A');
  EXPECT_EQ(LetterOf(6), 'F');
  EXPECT_EQ(LetterOf(256 + 2), 'B');
}
