// The puzzle: a silent solve against the pair-lane brute force, on the
// built-in puzzle and on created ones; a whole Create against one solve; the
// check of one candidate with its tallies. The peer tests check that both
// solves find the same orders.
#include <algorithm>
#include <string>
#include <vector>

#include "Check.h"
#include "Generator.h"
#include "PairLanes.h"
#include "PuzzleSetup.h"
#include "Random.h"
#include "Ratios.h"
#include "Solver.h"

namespace {

// Passed to Add for the benchmarks whose iteration goes through the orders of a puzzle, which the
// table labels "per order"; Create passes 1 because its iteration is one whole puzzle.
constexpr int Orders = 720;

// What a listing Solve does for each solution besides finding it: its line.
void ListSolution(std::int32_t number, const TCandidate& order, const TTallies&) {
  std::string line = "Solution #" + std::to_string(number) + "=";
  line.append(order.begin(), order.end());
  // Nothing reads the line, so without this the compiler could drop the string work that the
  // listing benchmark is there to time.
  benchmark::DoNotOptimize(line);
}

// A solve of the built-in puzzle, silent or listing its one solution.
void SolveBuiltIn(benchmark::State& state, bool listSolutions) {
  const TPairRules rules = PairRulesOf(BuiltInPuzzle());
  TComboSet combos{};
  // Chosen once before the loop, so that the timed part holds only the solve; the silent case
  // passes a default-constructed callback.
  const TOnSolution onSolution = listSolutions ? TOnSolution(ListSolution) : TOnSolution();
  std::int32_t count = 0;
  for (auto _ : state) {
    count = FindSolutions(rules, combos, onSolution);
    benchmark::DoNotOptimize(count);
  }
  // Checked after the loop, so the test costs no measured time; count holds the result of the last
  // iteration.
  if (count != 1) state.SkipWithError("not the one solution of the built-in puzzle");
}

void SolveSilently(benchmark::State& state) { SolveBuiltIn(state, false); }

void SolveByPairLanes(benchmark::State& state) {
  const TPuzzle puzzle = BuiltInPuzzle();
  std::int32_t count = 0;
  for (auto _ : state) {
    count = peers::CountByPairLanes(puzzle, [](const TCandidate&) {});
    benchmark::DoNotOptimize(count);
  }
  if (count != 1) state.SkipWithError("not the one solution of the built-in puzzle");
}

// One created puzzle after the other.
template <class Solve>
void SolveCreated(benchmark::State& state, Solve solve) {
  const std::vector<TPuzzle> puzzles = CreatedPuzzles();
  std::vector<TPairRules> rules;
  // Derived ahead of the timed loop and in the same order, so rules[i] belongs to puzzles[i] and
  // one index serves both.
  for (const TPuzzle& puzzle : puzzles) rules.push_back(PairRulesOf(puzzle));
  TComboSet combos{};
  std::size_t next = 0;
  std::int32_t mostSolutions = 0;
  for (auto _ : state) {
    const std::int32_t count = solve(puzzles[next], rules[next], combos);
    // Wraps round, so with 64 puzzles index 63 is followed by 0; the list must not be empty, or
    // this divides by zero.
    next = (next + 1) % puzzles.size();
    // Keeps the largest count, so one puzzle with two solutions still shows after the loop even if
    // later ones give 1.
    mostSolutions = std::max(mostSolutions, count);
    benchmark::DoNotOptimize(count);
  }
  if (mostSolutions != 1) state.SkipWithError("a created puzzle without a unique solution");
}

void SolveCreatedSilently(benchmark::State& state) {
  SolveCreated(state, [](const TPuzzle&, const TPairRules& rules, TComboSet& combos) {
    return FindSolutions(rules, combos);
  });
}

void SolveCreatedByPairLanes(benchmark::State& state) {
  SolveCreated(state, [](const TPuzzle& puzzle, const TPairRules&, TComboSet&) {
    return peers::CountByPairLanes(puzzle, [](const TCandidate&) {});
  });
}

void SolveListing(benchmark::State& state) { SolveBuiltIn(state, true); }

void Create(benchmark::State& state) {
  TComboSet combos{};
  // One generator serves the whole loop; building it inside would start each iteration again from
  // CreateSeed.
  platform::Random random(CreateSeed);
  std::int64_t attempts = 0;
  TPuzzle created = BuiltInPuzzle();
  for (auto _ : state) {
    const TCreation creation = CreatePuzzle(random, combos);
    attempts += creation.Attempts;
    created = creation.Puzzle;
  }
  // kAvgIterations divides the total by the iterations: 30 attempts over 10 iterations show as 3.
  state.counters["attempts"] = benchmark::Counter(static_cast<double>(attempts), benchmark::Counter::kAvgIterations);
  if (peers::CountByPairLanes(created, [](const TCandidate&) {}) != 1) state.SkipWithError("a Create left a puzzle without a unique solution");
}

void CheckWithTallies(benchmark::State& state) {
  const TPairRules rules = PairRulesOf(BuiltInPuzzle());
  const std::vector<TCandidate> orders = AllOrders();
  int fits = 0;
  for (auto _ : state) {
    // Starts again for each pass over the orders; otherwise ten iterations with one fit each would
    // end at 10 and fail the check below.
    fits = 0;
    for (const TCandidate& order : orders) {
      TTallies tallies;
      fits += CheckCandidate(rules, order, true, tallies);
      // Only the fit is summed, so this keeps the filling of the tallies from being optimised
      // away.
      benchmark::DoNotOptimize(tallies);
    }
    benchmark::DoNotOptimize(fits);
  }
  if (fits != 1) state.SkipWithError("not the one fitting order of the built-in puzzle");
}

}  // namespace

void AddPuzzleBenchmarks(TBenchmarks& benchmarks) {
  benchmarks.Add("Puzzle/Solve", Orders, SolveSilently);
  benchmarks.Add("Puzzle/PairLaneBruteForce", Orders, SolveByPairLanes);
  benchmarks.Add("Puzzle/SolveCreated", Orders, SolveCreatedSilently);
  benchmarks.Add("Puzzle/PairLaneCreated", Orders, SolveCreatedByPairLanes);
  benchmarks.Add("Puzzle/SolveListing", Orders, SolveListing);
  benchmarks.Add("Puzzle/Create", 1, Create);
  benchmarks.Add("Puzzle/CheckWithTallies", Orders, CheckWithTallies);
  // The two benchmark names repeat strings given to Add above, so a renamed benchmark must be
  // changed here too.
  benchmarks.Compare({"Solve, built-in puzzle (per order)", "Puzzle/Solve", "Puzzle/PairLaneBruteForce", 2.0});
  benchmarks.Compare({"Solve, 64 created (per order)", "Puzzle/SolveCreated", "Puzzle/PairLaneCreated", 2.0});
  // Its sides are registered with different counts, 1 and Orders, unlike the pairs above.
  benchmarks.Compare({"Create against one Solve", "Puzzle/Create", "Puzzle/Solve", 3.0, true});
}
