// The puzzle: a silent solve against the pair-table brute force, on the
// built-in puzzle and on created ones; a whole Create against one solve; the
// check of one candidate with its tallies.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "AttemptCountingBoard.h"
#include "PairTable.h"
#include "PuzzleSetup.h"
#include "Suite.h"
#include "platform/Random.h"
#include "puzzle/CandidateCheck.h"
#include "puzzle/Generator.h"
#include "puzzle/Solver.h"

namespace {

constexpr int Orders = 720;
constexpr std::uint64_t CreateSeed = 20240501;

struct TPuzzleRun {
  TAttemptCountingBoard Board;
  TPairRules Rules;
  TComboSet Combos;
};

// Puzzles as Create leaves them, each on its own board, with its targets.
struct TCreatedPuzzle {
  TAttemptCountingBoard Board;
  TTargetCounts InOrder;
  TTargetCounts Reversed;

  void ShowTargets() const {
    std::copy(InOrder.begin(), InOrder.end(), InOrderCounts);
    std::copy(Reversed.begin(), Reversed.end(), ReversedCounts);
  }
};

std::vector<TCreatedPuzzle> CreatedPuzzles() {
  constexpr int Count = 64;
  TPuzzleRun run;
  platform::RandomSeed(CreateSeed);
  std::vector<TCreatedPuzzle> puzzles(Count);
  for (TCreatedPuzzle& puzzle : puzzles) {
    CreatePuzzle(run.Rules, run.Combos, puzzle.Board);
    std::copy(std::begin(InOrderCounts), std::end(InOrderCounts), puzzle.InOrder.begin());
    std::copy(std::begin(ReversedCounts), std::end(ReversedCounts), puzzle.Reversed.begin());
  }
  return puzzles;
}

std::vector<TCandidate> AllOrders() {
  std::vector<TCandidate> orders;
  TCandidate order = {'A', 'B', 'C', 'D', 'E', 'F'};
  do orders.push_back(order);
  while (std::next_permutation(order.begin(), order.end()));
  return orders;
}

// A solve of the built-in puzzle, silent or listing its one solution.
void SolveBuiltIn(benchmark::State& state, bool listSolutions) {
  TPuzzleRun run;
  ShowBuiltInPuzzle(run.Rules, run.Board);
  std::int32_t count = 0;
  const TAllocationScope allocations;
  for (auto _ : state) {
    count = CountSolutions(listSolutions, run.Rules, run.Combos, run.Board);
    benchmark::DoNotOptimize(count);
  }
  ReportAllocations(state, allocations);
  if (count != 1) state.SkipWithError("not the one solution of the built-in puzzle");
  state.SetItemsProcessed(state.iterations() * Orders);
}

void SolveSilently(benchmark::State& state) { SolveBuiltIn(state, false); }

void SolveByPairTable(benchmark::State& state) {
  TPuzzleRun run;
  ShowBuiltInPuzzle(run.Rules, run.Board);
  std::int32_t count = 0;
  const TAllocationScope allocations;
  for (auto _ : state) {
    count = CountByPairTable(run.Board, [](const TCandidate&) {});
    benchmark::DoNotOptimize(count);
  }
  ReportAllocations(state, allocations);
  if (count != 1) state.SkipWithError("not the one solution of the built-in puzzle");
  state.SetItemsProcessed(state.iterations() * Orders);
}

// One puzzle after the other, with the targets put in place as a Create leaves them.
template <class Solve>
void SolveCreated(benchmark::State& state, Solve solve) {
  std::vector<TCreatedPuzzle> puzzles = CreatedPuzzles();
  TPuzzleRun run;
  std::size_t next = 0;
  std::int32_t mostSolutions = solve(run, puzzles.back().Board);  // leaves the rules at their size
  const TAllocationScope allocations;
  for (auto _ : state) {
    TCreatedPuzzle& puzzle = puzzles[next];
    next = (next + 1) % puzzles.size();
    puzzle.ShowTargets();
    const std::int32_t count = solve(run, puzzle.Board);
    mostSolutions = std::max(mostSolutions, count);
    benchmark::DoNotOptimize(count);
  }
  ReportAllocations(state, allocations);
  if (mostSolutions != 1) state.SkipWithError("a created puzzle without a unique solution");
  state.SetItemsProcessed(state.iterations() * Orders);
}

void SolveCreatedSilently(benchmark::State& state) {
  SolveCreated(state, [](TPuzzleRun& run, TPuzzleBoard& board) {
    return CountSolutions(false, run.Rules, run.Combos, board);
  });
}

void SolveCreatedByPairTable(benchmark::State& state) {
  SolveCreated(state, [](TPuzzleRun&, TPuzzleBoard& board) { return CountByPairTable(board, [](const TCandidate&) {}); });
}

void SolveListing(benchmark::State& state) { SolveBuiltIn(state, true); }

void Create(benchmark::State& state) {
  TPuzzleRun run;
  ShowBuiltInPuzzle(run.Rules, run.Board);
  platform::RandomSeed(CreateSeed);
  const TAllocationScope allocations;
  for (auto _ : state) CreatePuzzle(run.Rules, run.Combos, run.Board);
  ReportAllocations(state, allocations);
  state.counters["attempts"] =
      benchmark::Counter(static_cast<double>(run.Board.MemoClears), benchmark::Counter::kAvgIterations);
  if (CountByPairTable(run.Board, [](const TCandidate&) {}) != 1) state.SkipWithError("a Create left a puzzle without a unique solution");
}

void CheckWithTallies(benchmark::State& state) {
  TPuzzleRun run;
  ShowBuiltInPuzzle(run.Rules, run.Board);
  const std::vector<TCandidate> orders = AllOrders();
  int fits = 0;
  const TAllocationScope allocations;
  for (auto _ : state) {
    fits = 0;
    for (const TCandidate& order : orders) fits += checksolution(run.Rules, order, true, run.Board);
    benchmark::DoNotOptimize(fits);
  }
  ReportAllocations(state, allocations);
  if (fits != 1) state.SkipWithError("not the one fitting order of the built-in puzzle");
  state.SetItemsProcessed(state.iterations() * Orders);
}

std::string Describe(const TCandidate& order) { return std::string(order.begin(), order.end()); }

// The solver's list on one puzzle against the pair table's.
std::string CompareSolutions(const std::string& puzzle, TPuzzleRun& run) {
  const std::int32_t counted = CountSolutions(true, run.Rules, run.Combos, run.Board);
  std::vector<std::string> expected;
  const std::int32_t tableCount = CountByPairTable(run.Board, [&expected](const TCandidate& order) {
    expected.push_back("Solution #" + std::to_string(expected.size() + 1) + "=" + Describe(order));
  });
  if (counted != tableCount || run.Board.Memory.Memo != expected) {
    return puzzle + ": the solver counts " + std::to_string(counted) + ", the pair table " +
           std::to_string(tableCount) + (counted == tableCount ? " with other orders" : "");
  }
  return {};
}

std::string CheckSolver() {
  TPuzzleRun run;
  const struct {
    const char* Name;
    void (*Show)(TPairRules&, TPuzzleBoard&);
  } fixed[] = {{"the built-in puzzle", ShowBuiltInPuzzle},
               {"the 90-solution puzzle", ShowManySolutionPuzzle},
               {"the unsolvable puzzle", ShowUnsolvablePuzzle}};
  for (const auto& puzzle : fixed) {
    puzzle.Show(run.Rules, run.Board);
    if (std::string failure = CompareSolutions(puzzle.Name, run); !failure.empty()) return failure;
  }
  std::mt19937 random(7);
  for (int i = 0; i < 200; ++i) {
    ShowRandomPuzzle(random, run.Rules, run.Board);
    if (std::string failure = CompareSolutions("random puzzle " + std::to_string(i), run); !failure.empty()) {
      return failure;
    }
  }
  std::vector<TCreatedPuzzle> created = CreatedPuzzles();
  for (std::size_t i = 0; i < created.size(); ++i) {
    created[i].ShowTargets();
    run.Board = created[i].Board;
    const std::string name = "created puzzle " + std::to_string(i);
    if (std::string failure = CompareSolutions(name, run); !failure.empty()) return failure;
    if (run.Board.Memory.Memo.size() != 1) return name + " has no unique solution";
  }
  return {};
}

// The check's tallies of every order against the pair table's, with the
// tallies shown, on the built-in puzzle and random ones.
std::string CheckTallies() {
  TPuzzleRun run;
  const std::vector<TCandidate> orders = AllOrders();
  std::mt19937 random(11);
  for (int puzzle = 0; puzzle < 20; ++puzzle) {
    if (puzzle == 0) {
      ShowBuiltInPuzzle(run.Rules, run.Board);
    } else {
      ShowRandomPuzzle(random, run.Rules, run.Board);
    }
    const TPairTable table(run.Board);
    for (const TCandidate& order : orders) {
      TTallies tallies;
      const bool fits = CheckCandidate(run.Rules, order, true, tallies);
      const std::uint32_t expected = table.Tallies(order);
      bool same = fits == (expected == table.Targets());
      for (int c = 0; c < StackCount; ++c) {
        for (int o = 0; o < 2; ++o) same = same && tallies[c][o] == TPairTable::Lane(expected, c, o);
      }
      if (!same) return "puzzle " + std::to_string(puzzle) + ", order " + Describe(order) + ": other tallies";
    }
  }
  return {};
}

}  // namespace

void AddPuzzleBenchmarks(TSuite& suite) {
  suite.AddCheck("solver against the pair table", CheckSolver);
  suite.AddCheck("check with tallies against the pair table", CheckTallies);
  suite.AddBenchmark("Puzzle/Solve", Orders, SolveSilently);
  suite.AddBenchmark("Puzzle/PairTableBruteForce", Orders, SolveByPairTable);
  suite.AddBenchmark("Puzzle/SolveCreated", Orders, SolveCreatedSilently);
  suite.AddBenchmark("Puzzle/PairTableCreated", Orders, SolveCreatedByPairTable);
  suite.AddBenchmark("Puzzle/SolveListing", Orders, SolveListing);
  suite.AddBenchmark("Puzzle/Create", 1, Create);
  suite.AddBenchmark("Puzzle/CheckWithTallies", Orders, CheckWithTallies);
  suite.AddComparison({"Solve, silent, built-in puzzle (720 orders)", "Puzzle/Solve", "Puzzle/PairTableBruteForce",
                       TMeasure::PerItem, 2.0});
  suite.AddComparison({"Solve, silent, 64 created puzzles (720 orders)", "Puzzle/SolveCreated",
                       "Puzzle/PairTableCreated", TMeasure::PerItem, 2.0});
  suite.AddComparison({"Create against one silent Solve", "Puzzle/Create", "Puzzle/Solve", TMeasure::PerIteration, 3.0});
  suite.AddSingle({"Solve, listing, built-in puzzle (per order)", "Puzzle/SolveListing"});
  suite.AddSingle({"checksolution with tallies (per call)", "Puzzle/CheckWithTallies"});
}
