// Create: seeded presses each leave a puzzle with exactly one solution, found
// by the oracle rather than the solver, with its targets shown and ruled; and
// the same seed gives the same puzzle.
#include <algorithm>
#include <map>

#include "BuiltInFixture.h"
#include "Generator.h"
#include "PuzzleOnBoard.h"
#include "Random.h"
#include "SharedComboSet.h"

namespace {

// The 1-based rank of an order of A..F in ascending alphabetical order.
int RankOf(const std::string& order) {
  static const std::map<std::string, int> ranks = [] {
    std::map<std::string, int> m;
    std::string o = "ABCDEF";
    int rank = 1;
    do m[o] = rank++;
    while (std::next_permutation(o.begin(), o.end()));
    return m;
  }();
  return ranks.at(order);
}

using GeneratorTest = BuiltInPuzzleTest;

// Many seeded presses: each leaves a puzzle that exactly one order solves, by
// a count independent of the solver, with sound targets shown and ruled.
TEST_F(GeneratorTest, EveryPressLeavesAPuzzleWithExactlyOneSolution) {
  platform::RandomSeed(20261222);
  constexpr int Presses = 20000;
  // How often each rank was drawn for the hidden solution and each stack.
  std::array<std::array<int, 721>, 1 + StackCount> drawn{};
  for (int press = 1; press <= Presses; ++press) {
    for (int r = 0; r < StackHeight; ++r) board.SetEntryCell(r, "X");
    board.Memo = {"old"};
    CreatePuzzle(rules, SharedComboSet(), board);

    const oracle::Puzzle puzzle = PuzzleOnShow(board);
    const oracle::StackLetters& stacks = puzzle.stacks;
    const auto& [inOrder, reversed] = puzzle.targets;
    const std::vector<std::string> solutions = oracle::solutionsOf(puzzle);
    ASSERT_EQ(solutions.size(), 1u) << "press " << press;

    bool anyTarget = false;
    for (int s = 0; s < StackCount; ++s) {
      ASSERT_GE(inOrder[s], 0);
      ASSERT_GE(reversed[s], 0);
      ASSERT_LE(inOrder[s] + reversed[s], 5);
      anyTarget = anyTarget || inOrder[s] != 0 || reversed[s] != 0;
      ASSERT_EQ(board.Targets[s][0], std::to_string(inOrder[s]));
      ASSERT_EQ(board.Targets[s][1], std::to_string(reversed[s]));
      ++drawn[1 + s][RankOf(stacks[s])];
    }
    ASSERT_TRUE(anyTarget);
    ++drawn[0][RankOf(solutions[0])];

    ASSERT_TRUE(board.Memo.empty());
    for (const std::string& cell : board.Entry) ASSERT_EQ(cell, "");
    // The last silent check that fitted was the solution's, so the tally
    // cells show the targets; testing the entry column is the caller's part.
    for (int s = 0; s < StackCount; ++s) {
      ASSERT_EQ(board.Tallies[s][0], std::to_string(inOrder[s]));
      ASSERT_EQ(board.Tallies[s][1], std::to_string(reversed[s]));
    }

    TPairRules rebuilt;
    BuildPairRules(rebuilt, board);
    ASSERT_EQ(rules.size(), rebuilt.size());
    for (std::size_t i = 0; i < rules.size(); ++i) {
      ASSERT_EQ(rules[i].Target, rebuilt[i].Target);
      ASSERT_TRUE(std::equal(&rules[i].Pairs[0][0], &rules[i].Pairs[0][0] + 10, &rebuilt[i].Pairs[0][0]));
    }
  }

  // Every order can come up in every draw, the first and the last included,
  // and none comes up far more often than its share.
  const char* draws[] = {"hidden solution", "stack 0", "stack 1", "stack 2", "stack 3"};
  for (int d = 0; d < 1 + StackCount; ++d) {
    SCOPED_TRACE(draws[d]);
    const auto& counts = drawn[d];
    EXPECT_EQ(std::count(counts.begin() + 1, counts.end(), 0), 0);
    EXPECT_LT(*std::max_element(counts.begin() + 1, counts.end()), 4 * Presses / 720);
  }
}

TEST_F(GeneratorTest, TheSameSeedGivesTheSamePuzzle) {
  platform::RandomSeed(5);
  CreatePuzzle(rules, SharedComboSet(), board);
  const oracle::Puzzle first = PuzzleOnShow(board);

  platform::RandomSeed(5);
  CreatePuzzle(rules, SharedComboSet(), board);
  const oracle::Puzzle second = PuzzleOnShow(board);
  EXPECT_EQ(second.stacks, first.stacks);
  EXPECT_EQ(second.targets.inOrder, first.targets.inOrder);
  EXPECT_EQ(second.targets.reversed, first.targets.reversed);
}

}  // namespace
