// Create: seeded presses each give a puzzle with exactly one solution, found
// by the oracle rather than the solver, with sound targets; an attempt's
// targets are its stacks' pairs counted against its hidden solution; the same
// seed gives the same puzzles, seeds from the clock different ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "Generator.h"
#include "OraclePuzzle.h"
#include "Random.h"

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

// Many seeded presses: each gives a puzzle that exactly one order solves, by
// a count independent of the solver, with sound targets.
TEST(Generator, EveryPressGivesAPuzzleWithExactlyOneSolution) {
  platform::Random random(20261222);
  TComboSet combos{};
  constexpr int Presses = 20000;
  // How often each rank was drawn for the hidden solution and each stack.
  std::array<std::array<int, 721>, 1 + StackCount> drawn{};
  for (int press = 1; press <= Presses; ++press) {
    const TCreation creation = CreatePuzzle(random, combos);
    ASSERT_GE(creation.Attempts, 1);
    const oracle::Puzzle puzzle = OraclePuzzle(creation.Puzzle);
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
      ++drawn[1 + s][RankOf(stacks[s])];
    }
    ASSERT_TRUE(anyTarget);
    ++drawn[0][RankOf(solutions[0])];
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

// The in-order count of a stack is that of its pairs standing in the hidden
// solution in the same order, the reversed count that of the others: counts
// swapped between the two would still leave one solution, the upside-down one.
TEST(Generator, AnAttemptsTargetsAreItsStacksPairsInTheHiddenSolution) {
  platform::Random random(17);
  TComboSet combos{};
  for (int attempt = 0; attempt < 2000; ++attempt) {
    const TAttempt drawn = DrawAttempt(random, combos);
    const oracle::Puzzle puzzle = OraclePuzzle(drawn.Puzzle);
    const oracle::PairCounts expected =
        oracle::talliesOf(puzzle.stacks, std::string(drawn.Hidden.begin(), drawn.Hidden.end()));
    ASSERT_EQ(puzzle.targets, expected) << "attempt " << attempt;
  }
}

TEST(Generator, TheSameSeedGivesTheSamePuzzles) {
  platform::Random first(5);
  platform::Random second(5);
  TComboSet combos{};
  for (int press = 0; press < 3; ++press) {
    const TPuzzle one = CreatePuzzle(first, combos).Puzzle;
    EXPECT_EQ(CreatePuzzle(second, combos).Puzzle, one) << "press " << press;
  }
}

// Two starts seed from the clock, each its own source.
TEST(Generator, SeedsFromTheClockGiveDifferentPuzzles) {
  const std::uint64_t seed = platform::ClockSeed();
  std::uint64_t later = platform::ClockSeed();
  while (later == seed) later = platform::ClockSeed();
  platform::Random first(seed);
  platform::Random second(later);
  TComboSet combos{};
  EXPECT_NE(CreatePuzzle(first, combos).Puzzle, CreatePuzzle(second, combos).Puzzle);
}

}  // namespace
