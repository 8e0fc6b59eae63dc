// The puzzle: a silent solve against the pair-lane brute force, on the
// built-in puzzle and on created ones; a whole Create against one solve; the
// check of one candidate with its tallies. The peer tests check that both
// solves find the same orders.
#include <algorithm>
#include <string>
#include <vector>

#include "CandidateCheck.h"
#include "Generator.h"
#include "peers/PairLanes.h"
#include "PuzzleSetup.h"
#include "Random.h"
#include "Ratios.h"
#include "Solver.h"

namespace {

constexpr int Orders = 720;
// A solve of the built-in puzzle, silent or listing its one solution.
void SolveBuiltIn(benchmark::State& state, bool listSolutions) {
  TPuzzleRun run;
  ShowBuiltInPuzzle(run.Rules, run.Board);
  std::int32_t count = 0;
  for (auto _ : state) {
    count = CountSolutions(listSolutions, run.Rules, run.Combos, run.Board);
    benchmark::DoNotOptimize(count);
  }
  if (count != 1) state.SkipWithError("not the one solution of the built-in puzzle");
}

void SolveSilently(benchmark::State& state) { SolveBuiltIn(state, false); }

void SolveByPairLanes(benchmark::State& state) {
  TPuzzleRun run;
  ShowBuiltInPuzzle(run.Rules, run.Board);
  std::int32_t count = 0;
  for (auto _ : state) {
    count = peers::CountByPairLanes(run.Board, [](const TCandidate&) {});
    benchmark::DoNotOptimize(count);
  }
  if (count != 1) state.SkipWithError("not the one solution of the built-in puzzle");
}

// One puzzle after the other, with the targets put in place as a Create leaves them.
template <class Solve>
void SolveCreated(benchmark::State& state, Solve solve) {
  std::vector<TCreatedPuzzle> puzzles = CreatedPuzzles();
  TPuzzleRun run;
  std::size_t next = 0;
  std::int32_t mostSolutions = solve(run, puzzles.back().Board);  // leaves the rules at their size
  for (auto _ : state) {
    TCreatedPuzzle& puzzle = puzzles[next];
    next = (next + 1) % puzzles.size();
    puzzle.ShowTargets();
    const std::int32_t count = solve(run, puzzle.Board);
    mostSolutions = std::max(mostSolutions, count);
    benchmark::DoNotOptimize(count);
  }
  if (mostSolutions != 1) state.SkipWithError("a created puzzle without a unique solution");
}

void SolveCreatedSilently(benchmark::State& state) {
  SolveCreated(state, [](TPuzzleRun& run, TPuzzleBoard& board) {
    return CountSolutions(false, run.Rules, run.Combos, board);
  });
}

void SolveCreatedByPairLanes(benchmark::State& state) {
  SolveCreated(state, [](TPuzzleRun&, TPuzzleBoard& board) { return peers::CountByPairLanes(board, [](const TCandidate&) {}); });
}

void SolveListing(benchmark::State& state) { SolveBuiltIn(state, true); }

void Create(benchmark::State& state) {
  TPuzzleRun run;
  ShowBuiltInPuzzle(run.Rules, run.Board);
  platform::RandomSeed(CreateSeed);
  for (auto _ : state) CreatePuzzle(run.Rules, run.Combos, run.Board);
  state.counters["attempts"] =
      benchmark::Counter(static_cast<double>(run.Board.MemoClears), benchmark::Counter::kAvgIterations);
  if (peers::CountByPairLanes(run.Board, [](const TCandidate&) {}) != 1) state.SkipWithError("a Create left a puzzle without a unique solution");
}

void CheckWithTallies(benchmark::State& state) {
  TPuzzleRun run;
  ShowBuiltInPuzzle(run.Rules, run.Board);
  const std::vector<TCandidate> orders = AllOrders();
  int fits = 0;
  for (auto _ : state) {
    fits = 0;
    for (const TCandidate& order : orders) fits += checksolution(run.Rules, order, true, run.Board);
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
  benchmarks.Compare({"Solve, built-in puzzle (per order)", "Puzzle/Solve", "Puzzle/PairLaneBruteForce", 2.0});
  benchmarks.Compare({"Solve, 64 created (per order)", "Puzzle/SolveCreated", "Puzzle/PairLaneCreated", 2.0});
  benchmarks.Compare({"Create against one Solve", "Puzzle/Create", "Puzzle/Solve", 3.0, true});
}
