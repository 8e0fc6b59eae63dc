// The solver and the candidate check against the pair-lane brute force that
// the benchmarks time them against: the same fitting orders on fixed, random
// and created puzzles, and the same tallies for every order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "CandidateCheck.h"
#include "peers/PairLanes.h"
#include "PuzzleSetup.h"
#include "Solver.h"

namespace {

std::string Describe(const TCandidate& order) { return std::string(order.begin(), order.end()); }

// The solver's memo lines on the puzzle shown, against the pair lanes' list.
void ExpectSameSolutions(const std::string& puzzle, TPuzzleRun& run) {
  // The solve runs first because it fills the memo, and the pair lanes then count on the same
  // board. The whole memo is compared, so it must hold the lines of this solve alone although
  // callers reuse one run for many puzzles.
  const std::int32_t counted = CountSolutions(true, run.Rules, run.Combos, run.Board);
  std::vector<std::string> expected;
  const std::int32_t laneCount = peers::CountByPairLanes(run.Board, [&expected](const TCandidate& order) {
    // The size is read before the line is added, so the first order found becomes "Solution #1=".
    // Both sides must therefore find the orders in the same sequence, not just the same set.
    expected.push_back("Solution #" + std::to_string(expected.size() + 1) + "=" + Describe(order));
  });
  EXPECT_EQ(counted, laneCount) << puzzle;
  EXPECT_EQ(run.Board.Memory.Memo, expected) << puzzle;
}

TEST(PuzzlePeers, SolverListsThePairLanesOrdersOnFixedPuzzles) {
  const struct {
    const char* Name;
    void (*Show)(TPairRules&, TPuzzleBoard&);
    std::int32_t Solutions;
  } fixed[] = {{"the built-in puzzle", ShowBuiltInPuzzle, 1},
               {"the 90-solution puzzle", ShowManySolutionPuzzle, 90},
               {"the unsolvable puzzle", ShowUnsolvablePuzzle, 0}};
  TPuzzleRun run;
  for (const auto& puzzle : fixed) {
    puzzle.Show(run.Rules, run.Board);
    // The known count holds the brute force itself to account; otherwise an error shared with the
    // solver would pass the comparison that follows.
    EXPECT_EQ(peers::CountByPairLanes(run.Board, [](const TCandidate&) {}), puzzle.Solutions) << puzzle.Name;
    ExpectSameSolutions(puzzle.Name, run);
  }
}

TEST(PuzzlePeers, SolverListsThePairLanesOrdersOnRandomPuzzles) {
  TPuzzleRun run;
  // One generator runs through all the puzzles, so random puzzle 57 comes up again only after the
  // 57 draws before it.
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    ShowRandomPuzzle(random, run.Rules, run.Board);
    ExpectSameSolutions("random puzzle " + std::to_string(i), run);
  }
}

TEST(PuzzlePeers, CreatedPuzzlesHaveOneSolutionByBoth) {
  TPuzzleRun run;
  const std::vector<TCreatedPuzzle> created = CreatedPuzzles();
  for (std::size_t i = 0; i < created.size(); ++i) {
    // The run takes over only the board, while its rules and combos stay from the previous pass,
    // so the targets are shown anew before each solve.
    created[i].ShowTargets();
    run.Board = created[i].Board;
    const std::string name = "created puzzle " + std::to_string(i);
    ExpectSameSolutions(name, run);
    EXPECT_EQ(run.Board.Memory.Memo.size(), 1u) << name;
  }
}

TEST(PuzzlePeers, CheckTalliesAreThePairLanes) {
  TPuzzleRun run;
  const std::vector<TCandidate> orders = AllOrders();
  std::mt19937 random(11);
  for (int puzzle = 0; puzzle < 20; ++puzzle) {
    if (puzzle == 0) {
      ShowBuiltInPuzzle(run.Rules, run.Board);
    } else {
      ShowRandomPuzzle(random, run.Rules, run.Board);
    }
    // Built once the puzzle is on the board, then reused for every order of that puzzle.
    const peers::TPairLaneTable table(run.Board);
    for (const TCandidate& order : orders) {
      TTallies tallies;
      const bool fits = CheckCandidate(run.Rules, order, true, tallies);
      const std::uint32_t expected = table.Tallies(order);
      // The expected tallies are packed into one integer, so a single comparison with the targets
      // covers every stack and orientation at once. The loops below unpack the lanes to name the
      // one that differs.
      ASSERT_EQ(fits, expected == table.Targets()) << "puzzle " << puzzle << ", order " << Describe(order);
      for (int c = 0; c < StackCount; ++c) {
        for (int o = 0; o < 2; ++o) {
          ASSERT_EQ(tallies[c][o], peers::TPairLaneTable::Lane(expected, c, o))
              << "puzzle " << puzzle << ", order " << Describe(order) << ", stack " << c << ", orientation " << o;
        }
      }
    }
  }
}

}  // namespace
