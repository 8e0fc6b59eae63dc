// The solver: a table of puzzles whose every fitting order it lists in
// ascending order, and what a Solve, a count without listing and a failed
// Solve leave on the board.
#include "BuiltInFixture.h"
#include "PuzzleOnBoard.h"
#include "SharedComboSet.h"
#include "Solver.h"

namespace {

struct SolverCase {
  const char* name;
  oracle::Puzzle puzzle;
  std::size_t expectedCount;  // besides the oracle, so a broken oracle cannot pass
};

void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

// Each case gets a fresh board and the built-in rules from SetUp before its own puzzle is shown.
class SolverTable : public BuiltInPuzzleTest, public ::testing::WithParamInterface<SolverCase> {};

TEST_P(SolverTable, ListsEveryFittingOrderAscending) {
  const SolverCase& c = GetParam();
  // The rules are not rebuilt here, so a case passes only if CountSolutions works from the board
  // and the global counts rather than from the rules as passed in.
  ShowPuzzle(board, c.puzzle);
  for (int r = 0; r < StackHeight; ++r) board.SetEntryCell(r, "?");
  board.Memo = {"old line"};
  const std::vector<std::string> expected = oracle::solutionsOf(c.puzzle);
  ASSERT_EQ(expected.size(), c.expectedCount);

  // One engine serves both runs, so the second starts from where the first left it and must still
  // walk every order.
  TComboSet combos;
  for (int run = 0; run < 2; ++run) {  // a second run lists the same, not twice as much
    EXPECT_EQ(CountSolutions(true, rules, combos, board), static_cast<std::int32_t>(expected.size()));
    ASSERT_EQ(board.Memo.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
      EXPECT_EQ(board.Memo[i], "Solution #" + std::to_string(i + 1) + "=" + expected[i]);
  }

  // Each listed solution overwrites the entry column, so the last one stays; with none, the
  // question marks must survive.
  const std::string entryAfter = expected.empty() ? "??????" : expected.back();
  for (int r = 0; r < StackHeight; ++r) EXPECT_EQ(board.Entry[r], std::string(1, entryAfter[r]));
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

TEST_F(BuiltInPuzzleTest, SolveShowsTheSolutionAndItsTallies) {
  EXPECT_EQ(CountSolutions(true, rules, SharedComboSet(), board), 1);
  EXPECT_EQ(board.Memo, std::vector<std::string>{"Solution #1=BDAFEC"});
  const char* tallies[2][StackCount] = {{"0", "0", "0", "0"}, {"1", "1", "0", "2"}};
  for (int c = 0; c < StackCount; ++c) {
    for (int o = 0; o < 2; ++o) EXPECT_EQ(board.Tallies[c][o], tallies[o][c]);
  }
}

// Even without listing, the old memo goes and the fitting order's tallies are shown, such as the 2
// for stack 3 reversed; only the entry column keeps its text.
TEST_F(BuiltInPuzzleTest, CountingWithoutListingClearsTheMemoAndLeavesTheEntryColumn) {
  board.Memo = {"old line"};
  for (int r = 0; r < StackHeight; ++r) board.SetEntryCell(r, "x");
  EXPECT_EQ(CountSolutions(false, rules, SharedComboSet(), board), 1);
  EXPECT_TRUE(board.Memo.empty());
  for (int r = 0; r < StackHeight; ++r) EXPECT_EQ(board.Entry[r], "x");
  EXPECT_EQ(board.Tallies[3][1], "2");
}

TEST_F(BuiltInPuzzleTest, AFailedSolveLeavesTheTalliesAsTheyWere) {
  ShowPuzzle(board, {Contradictory, {{5, 5, 0, 0}, {0, 0, 0, 0}}});
  // Question marks show whether any cell was written, even with a 0.
  for (auto& column : board.Tallies) column = {"?", "?"};
  EXPECT_EQ(CountSolutions(true, rules, SharedComboSet(), board), 0);
  // The cells are strings, so the sum joins the two marks of a column.
  for (const auto& column : board.Tallies) EXPECT_EQ(column[0] + column[1], "??");
}

}  // namespace
