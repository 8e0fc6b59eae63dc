// Allocations counted in the engine's operations and the solver's loop. The
// engine and a silent solve must allocate nothing; the texts a listing solve
// or a Create writes are counted and reported.
#include <random>
#include <string>

#include "AllocationCounter.h"
#include "PuzzleSetup.h"
#include "Suite.h"
#include "platform/Random.h"
#include "puzzle/CandidateCheck.h"
#include "puzzle/Generator.h"
#include "puzzle/MemoryBoard.h"
#include "puzzle/Solver.h"

namespace {

// The label of the engine's line below spells out 12 kinds, so a kind added here needs that text
// changed too.
constexpr TComboKind AllKinds[] = {ckLexCombos,   ckLexPerms,        ckLexCombosDesc, ckLexPermsDesc,
                                   ckColexCombos, ckColexCombosDesc, ckRepPerms,      ckRepPerms2,
                                   ckRepPermsDesc, ckRepCombos,      ckRepCombos2,    ckRepCombosDesc};

// Configure, a walk of up to 100,000 steps, 256 selections by rank and a few
// steps after each, in every kind and three sizes.
std::uint64_t EngineAllocations() {
  // Each pair is r, then n, the order in which Configure takes them.
  constexpr std::uint16_t Sizes[][2] = {{6, 6}, {8, 24}, {10, 40}};
  std::mt19937_64 random(3);
  TComboSet set;
  // The generator and the set are built before the scope opens, so only what Configure, the steps
  // and the selections allocate is counted. One set serves every kind and size, which puts
  // reconfiguring a used set under the count as well.
  const TAllocationScope allocations;
  for (const TComboKind kind : AllKinds) {
    for (const auto& size : Sizes) {
      set.Configure(size[0], size[1], kind);
      // A small size ends early, when NextArrangement returns false; the bound keeps the large
      // ones, with far more arrangements, to a short walk.
      for (int step = 0; step < 100'000 && set.NextArrangement(); ++step) {
      }
      // Ranks count from 1, so both ends, 1 and Total, can be drawn.
      std::uniform_int_distribution<std::int64_t> rank(1, set.Total);
      for (int i = 0; i < 256; ++i) {
        set.SeekRank(rank(random));
        for (int step = 0; step < 4 && set.NextArrangement(); ++step) {
        }
      }
      // The two ranks just outside 1 to Total, so that refusing a rank is counted too.
      set.SeekRank(0);
      set.SeekRank(set.Total + 1);
    }
  }
  return allocations.Count();
}

struct TShownPuzzle {
  const char* Label;
  void (*Show)(TPairRules&, TPuzzleBoard&);
};

struct TSolveAllocations {
  std::uint64_t Allocations;
  std::int32_t Solutions;
};

// One solve after a first one, which leaves the rules and the memo at their size.
TSolveAllocations SolveAllocations(void (*show)(TPairRules&, TPuzzleBoard&), bool listSolutions) {
  // Board, rules and combos are new in each call, so no puzzle profits from the sizes an earlier
  // one left, and each needs its own uncounted first solve.
  TMemoryBoard board;
  TPairRules rules;
  TComboSet combos;
  show(rules, board);
  CountSolutions(listSolutions, rules, combos, board);
  const TAllocationScope allocations;
  const std::int32_t solutions = CountSolutions(listSolutions, rules, combos, board);
  return {allocations.Count(), solutions};
}

// Figure(12, "memo lines: 90") gives "12 allocations, memo lines: 90"; an empty second argument
// leaves the number alone, without the comma.
std::string Figure(std::uint64_t allocations, const std::string& what) {
  std::string figure = std::to_string(allocations) + " allocations";
  if (!what.empty()) figure += ", " + what;
  return figure;
}

}  // namespace

// Each check returns an empty string when it passes and the failure text otherwise. The checks
// hold the suite by reference, so it must still exist when they run. Lines that must show zero
// allocations carry two more values, true and whether the count was zero; the purely informative
// ones leave them out.
void AddMemoryChecks(TSuite& suite) {
  suite.AddCheck("no allocation in the engine", [&suite] {
    const std::uint64_t count = EngineAllocations();
    suite.AddMemoryLine({"engine: Configure, NextArrangement, SeekRank, 12 kinds", Figure(count, ""), true, count == 0});
    return count == 0 ? std::string() : Figure(count, "");
  });

  suite.AddCheck("no allocation in a silent solve", [&suite] {
    std::string failure;
    const TShownPuzzle puzzles[] = {{"silent solve, unsolvable puzzle", ShowUnsolvablePuzzle},
                                    {"silent solve, built-in puzzle", ShowBuiltInPuzzle},
                                    {"silent solve, 90-solution puzzle", ShowManySolutionPuzzle}};
    for (const auto& puzzle : puzzles) {
      const TSolveAllocations solve = SolveAllocations(puzzle.Show, false);
      const std::string figure = Figure(solve.Allocations, "fitting orders: " + std::to_string(solve.Solutions));
      suite.AddMemoryLine({puzzle.Label, figure, true, solve.Allocations == 0});
      // Only the first failure is kept as the result, but the loop goes on so that every puzzle
      // still gets its line.
      if (solve.Allocations != 0 && failure.empty()) failure = std::string(puzzle.Label) + ": " + figure;
    }
    return failure;
  });

  suite.AddCheck("allocations of a listing solve, a check and a Create", [&suite] {
    const TShownPuzzle listed[] = {{"listing solve, built-in puzzle", ShowBuiltInPuzzle},
                                   {"listing solve, 90-solution puzzle", ShowManySolutionPuzzle}};
    for (const TShownPuzzle& puzzle : listed) {
      const TSolveAllocations solve = SolveAllocations(puzzle.Show, true);
      suite.AddMemoryLine(
          {puzzle.Label, Figure(solve.Allocations, "memo lines: " + std::to_string(solve.Solutions))});
    }

    TMemoryBoard board;
    TPairRules rules;
    TComboSet combos;
    ShowBuiltInPuzzle(rules, board);
    const TCandidate candidate = {'A', 'B', 'C', 'D', 'E', 'F'};
    // One call before the scope opens, so that storage set up by a first check stays out of the
    // figure.
    checksolution(rules, candidate, true, board);
    std::uint64_t count = 0;
    {
      const TAllocationScope allocations;
      // The same candidate 720 times, as many calls as six letters have orders (6! = 720).
      for (int i = 0; i < 720; ++i) checksolution(rules, candidate, true, board);
      count = allocations.Count();
    }
    suite.AddMemoryLine({"checksolution with tallies, 720 calls", Figure(count, "")});

    constexpr int Presses = 20;
    // The fixed seed makes the counted presses start from the same random state in every run; the
    // first Create below is left uncounted.
    platform::RandomSeed(99);
    CreatePuzzle(rules, combos, board);
    {
      const TAllocationScope allocations;
      for (int i = 0; i < Presses; ++i) CreatePuzzle(rules, combos, board);
      count = allocations.Count();
    }
    suite.AddMemoryLine({"Create, 20 presses", Figure(count, "")});
    // These figures are only reported, so this check has no count that fails it.
    return std::string();
  });
}
