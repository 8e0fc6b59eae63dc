// The start-up benchmark program: the game and a bare Qt window started in
// turn on the X display in DISPLAY, then their ratio table. Run it with
// --benchmark_repetitions=25 --benchmark_enable_random_interleaving=true
// (as scripts/bench does), on a display of its own.
#include "Ratios.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  TBenchmarks benchmarks;
  AddStartupBenchmarks(benchmarks);
  return RunAndReport(benchmarks);
}
