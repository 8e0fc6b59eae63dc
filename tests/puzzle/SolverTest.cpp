// The solver: a table of puzzles whose every fitting order it finds in
// ascending order, numbered, with its tallies; and the pair table, the rules
// folded by value pair that let it turn an order down early, against the full
// candidate check on random puzzles.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "OraclePuzzle.h"
#include "PairTable.h"
#include "Solver.h"

namespace {

struct SolverCase {
  const char* name;
  oracle::Puzzle puzzle;
  std::size_t expectedCount;  // besides the oracle, so a broken oracle cannot pass
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

class SolverTable : public ::testing::TestWithParam<SolverCase> {};

TEST_P(SolverTable, FindsEveryFittingOrderAscendingWithItsTallies) {
  const SolverCase& c = GetParam();
  const TPuzzle puzzle = PuzzleFrom(c.puzzle);
  const std::vector<std::string> expected = oracle::solutionsOf(c.puzzle);
  ASSERT_EQ(expected.size(), c.expectedCount);

  TComboSet combos{};
  for (int run = 0; run < 2; ++run) {  // a second run finds the same again
    std::vector<std::string> found;
    const std::int32_t count = FindSolutions(
        PairRulesOf(puzzle), combos, [&](std::int32_t number, const TCandidate& order, const TTallies& tallies) {
          EXPECT_EQ(number, static_cast<std::int32_t>(found.size()) + 1);
          found.emplace_back(order.begin(), order.end());
          for (int s = 0; s < StackCount; ++s) {
            EXPECT_EQ(tallies[s][0], puzzle.InOrder[s]);
            EXPECT_EQ(tallies[s][1], puzzle.Reversed[s]);
          }
        });
    EXPECT_EQ(count, static_cast<std::int32_t>(expected.size()));
    EXPECT_EQ(found, expected);
  }
  EXPECT_FALSE(combos.NextArrangement()) << "the walk is left past its last order";
}

const oracle::StackLetters BuiltInStacks = oracle::builtInPuzzle().stacks;
const oracle::StackLetters Alphabetical{"ABCDEF", "ABCDEF", "ABCDEF", "ABCDEF"};
// Five pairs in order on stack 0 allow only ABCDEF, and on stack 1 only FEDCBA, so targets of 5
// and 5 can't both be met.
const oracle::StackLetters Contradictory{"ABCDEF", "FEDCBA", "ABCDEF", "ABCDEF"};

// Four of the five alphabetical pairs with none reversed means ABCDEF cut once and its parts
// swapped, such as BCDEFA, and there are five places to cut. Five reversed pairs leave only
// FEDCBA.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, SolverTable,
    ::testing::Values(SolverCase{"BuiltIn", {BuiltInStacks, {{0, 0, 0, 0}, {1, 1, 0, 2}}}, 1},
                      SolverCase{"FiveRotations", {Alphabetical, {{4, 4, 4, 4}, {0, 0, 0, 0}}}, 5},
                      SolverCase{"AllTargetsZero", {BuiltInStacks, {{0, 0, 0, 0}, {0, 0, 0, 0}}}, 0},
                      SolverCase{"ContradictoryStacks", {Contradictory, {{5, 5, 0, 0}, {0, 0, 0, 0}}}, 0},
                      SolverCase{"UpsideDownPair", {Alphabetical, {{0, 0, 0, 0}, {5, 5, 5, 5}}}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// The table must turn down exactly the orders the full check turns down, on
// random stacks of the six letters (two of them may be equal) and on targets
// from below 0 to beyond any tally.
TEST(PairTable, AgreesWithTheCheckOnEveryOrder) {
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
    const TPairRules rules = PairRulesOf(PuzzleFrom(shown));
    const TPairTable table(rules);

    TComboSet combos{};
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
