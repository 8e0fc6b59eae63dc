// The solver and the candidate check against the pair-lane brute force that
// the benchmarks time them against: the same fitting orders on fixed, random
// and created puzzles, and the same tallies for every order.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Check.h"
#include "PairLanes.h"
#include "PuzzleSetup.h"
#include "Solver.h"

namespace {

// Turns the order's characters into a string, so that lists compare as text and failure messages
// can print them.
std::string Describe(const TCandidate& order) { return std::string(order.begin(), order.end()); }

// The solver's solutions of a puzzle, numbered, against the pair lanes' list.
void ExpectSameSolutions(const std::string& name, const TPuzzle& puzzle) {
  // A combo set of its own for each call, so nothing is carried over from the puzzle before.
  TComboSet combos{};
  std::vector<std::string> found;
  const std::int32_t counted =
      FindSolutions(PairRulesOf(puzzle), combos, [&found](std::int32_t number, const TCandidate& order, const TTallies&) {
        // The solver's own number goes into the text, so a skipped or repeated number fails the
        // comparison just as a wrong order does.
        found.push_back("Solution #" + std::to_string(number) + "=" + Describe(order));
      });
  std::vector<std::string> expected;
  const std::int32_t laneCount = peers::CountByPairLanes(puzzle, [&expected](const TCandidate& order) {
    // The pair lanes pass no number, so it comes from the list's length before the push: the first
    // order sees size 0 and becomes #1.
    expected.push_back("Solution #" + std::to_string(expected.size() + 1) + "=" + Describe(order));
  });
  EXPECT_EQ(counted, laneCount) << name;
  // Vectors compare element by element, so the same orders in another sequence fail too.
  EXPECT_EQ(found, expected) << name;
}

TEST(PuzzlePeers, SolverListsThePairLanesOrdersOnFixedPuzzles) {
  const struct {
    const char* Name;
    TPuzzle Puzzle;
    std::int32_t Solutions;
  } fixed[] = {{"the built-in puzzle", BuiltInPuzzle(), 1},
               {"the 90-solution puzzle", ManySolutionPuzzle(), 90},
               {"the unsolvable puzzle", UnsolvablePuzzle(), 0}};
  for (const auto& puzzle : fixed) {
    // The peer's count is held to the known number first, since the comparison below shows only
    // that the two agree. The empty callback is there because only the count matters.
    EXPECT_EQ(peers::CountByPairLanes(puzzle.Puzzle, [](const TCandidate&) {}), puzzle.Solutions) << puzzle.Name;
    ExpectSameSolutions(puzzle.Name, puzzle.Puzzle);
  }
}

TEST(PuzzlePeers, SolverListsThePairLanesOrdersOnRandomPuzzles) {
  std::mt19937 random(7);
  // The one generator runs on through the loop, so puzzle i depends on the draws before it; the
  // index in the name tells which one failed.
  for (int i = 0; i < 200; ++i) ExpectSameSolutions("random puzzle " + std::to_string(i), RandomPuzzle(random));
}

TEST(PuzzlePeers, CreatedPuzzlesHaveOneSolutionByBoth) {
  const std::vector<TPuzzle> created = CreatedPuzzles();
  for (std::size_t i = 0; i < created.size(); ++i) {
    const std::string name = "created puzzle " + std::to_string(i);
    ExpectSameSolutions(name, created[i]);
    // Agreement alone would also pass with both at 0 or 2, so the count itself is held to one.
    EXPECT_EQ(peers::CountByPairLanes(created[i], [](const TCandidate&) {}), 1) << name;
  }
}

TEST(PuzzlePeers, CheckTalliesAreThePairLanes) {
  const std::vector<TCandidate> orders = AllOrders();
  std::mt19937 random(11);
  for (int puzzle = 0; puzzle < 20; ++puzzle) {
    // Puzzle 0 is the built-in one and draws nothing from the generator; 1 to 19 are random.
    const TPuzzle shown = puzzle == 0 ? BuiltInPuzzle() : RandomPuzzle(random);
    const TPairRules rules = PairRulesOf(shown);
    const peers::TPairLaneTable table(shown);
    for (const TCandidate& order : orders) {
      TTallies tallies;
      // With true the count goes on to the end even when the order cannot fit, so the tallies are
      // complete and can be compared below.
      const bool fits = CheckCandidate(rules, order, true, tallies);
      const std::uint32_t expected = table.Tallies(order);
      // The lanes are packed into one 32-bit word, so a single comparison with the targets covers
      // all columns and orientations at once.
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
