// The built-in puzzle on a board and its eight pair rules: what loading shows,
// the rules in list order, and that changed stacks or counts reach the rules
// only when they are built again; block letters from engine values.
#include <string>

#include "BlockLetters.h"
#include "BuiltInFixture.h"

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

TEST_F(BuiltInPuzzleTest, LoadingShowsTheStacksAndTargets) {
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) EXPECT_EQ(board.Stacks[c][r], std::string(1, InitialStacks[6 * c + r]));
  }
  const char* targets[2][StackCount] = {{"0", "0", "0", "0"}, {"1", "1", "0", "2"}};
  for (int c = 0; c < StackCount; ++c) {
    for (int o = 0; o < 2; ++o) EXPECT_EQ(board.Targets[c][o], targets[o][c]);
  }
}

TEST_F(BuiltInPuzzleTest, RulesMatchTheBuiltInTableInOrder) { ExpectBuiltInRules(rules); }

TEST_F(BuiltInPuzzleTest, BuildingAgainGivesTheSameEightRules) {
  BuildPairRules(rules, board);
  BuildPairRules(rules, board);
  ExpectBuiltInRules(rules);
}

TEST_F(BuiltInPuzzleTest, ChangedCountsReachTheRulesOnlyAtTheNextBuild) {
  InOrderCounts[2] = 3;
  ReversedCounts[3] = 0;
  ExpectBuiltInRules(rules);

  BuildPairRules(rules, board);
  EXPECT_EQ(rules[4].Target, 3);
  EXPECT_EQ(rules[7].Target, 0);
}

TEST_F(BuiltInPuzzleTest, ChangedStacksReachTheRulesOnlyAtTheNextBuild) {
  board.SetStackCell(1, 0, 'F');
  board.SetStackCell(1, 2, 'D');
  ExpectBuiltInRules(rules);

  BuildPairRules(rules, board);
  EXPECT_EQ(std::string(&rules[2].Pairs[0][0], 10), "FCCDDAAEEB");
  EXPECT_EQ(std::string(&rules[3].Pairs[0][0], 10), "CFDCADEABE");
}

TEST(BlockLetters, EngineValuesBecomeLettersFromTheLowEightBits) {
  EXPECT_EQ(LetterOf(1), 'A');
  EXPECT_EQ(LetterOf(6), 'F');
  EXPECT_EQ(LetterOf(256 + 2), 'B');
}
