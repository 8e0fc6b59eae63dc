// The benchmark program: the engine against its peers, the solver against a
// minimal brute force, then the ratio table. Run it with Google Benchmark's
// flags, e.g. --benchmark_repetitions=10 --benchmark_enable_random_interleaving=true
// (as scripts/bench does); the streams compared here are checked by the peer tests.
#include "Ratios.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  TBenchmarks benchmarks;
  AddWalkBenchmarks(benchmarks);
  AddSeekRankBenchmarks(benchmarks);
  AddPuzzleBenchmarks(benchmarks);
  return RunAndReport(benchmarks);
}
