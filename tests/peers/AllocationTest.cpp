// What the benchmarks time allocates nothing: the engine in every kind, and
// a silent solve of rules made beforehand.
#include <gtest/gtest.h>

#include <random>

#include "AllocationCounter.h"
#include "PuzzleSetup.h"
#include "Solver.h"
#include "Workloads.h"

namespace {

// Configure, a walk of up to 100,000 steps, 256 selections by rank with a
// few steps after each, and refused ranks, in every kind and three sizes.
TEST(Allocations, NoneInTheEngine) {
  constexpr std::uint16_t Sizes[][2] = {{6, 6}, {8, 24}, {10, 40}};
  std::mt19937_64 random(3);
  TComboSet set;
  const TAllocationScope allocations;
  for (const TComboKind kind : peers::kAllKinds) {
    for (const auto& size : Sizes) {
      set.Configure(size[0], size[1], kind);
      for (int step = 0; step < 100'000 && set.NextArrangement(); ++step) {
      }
      std::uniform_int_distribution<std::int64_t> rank(1, set.Total);
      for (int i = 0; i < 256; ++i) {
        set.SeekRank(rank(random));
        for (int step = 0; step < 4 && set.NextArrangement(); ++step) {
        }
      }
      set.SeekRank(0);
      set.SeekRank(set.Total + 1);
    }
  }
  EXPECT_EQ(allocations.Count(), 0u);
}

TEST(Allocations, NoneInASilentSolve) {
  for (const TPuzzle& puzzle : {UnsolvablePuzzle(), BuiltInPuzzle(), ManySolutionPuzzle()}) {
    const TPairRules rules = PairRulesOf(puzzle);
    TComboSet combos{};
    const TAllocationScope allocations;
    FindSolutions(rules, combos);
    EXPECT_EQ(allocations.Count(), 0u);
  }
}

// The counter itself counts.
TEST(Allocations, CounterSeesAnAllocation) {
  const TAllocationScope allocations;
  auto* value = new int(7);
  EXPECT_EQ(allocations.Count(), 1u);
  delete value;
}

}  // namespace
