// The benchmark program: checks that every pair computes the same thing,
// then times them with Google Benchmark and sums up. `--smoke` cuts every
// walk to a short prefix, for a run of seconds that keeps the code honest.
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "Suite.h"
#include "Summary.h"
#include "SummaryReporter.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bool smoke = false;
  std::vector<char*> rest = {argv[0]};
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--smoke") {
      smoke = true;
    } else {
      rest.push_back(argv[i]);
    }
  }
  int restCount = static_cast<int>(rest.size());
  if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;

  TSuite suite(smoke);
  AddWalkBenchmarks(suite);
  AddSeekRankBenchmarks(suite);
  AddPuzzleBenchmarks(suite);
  AddMemoryChecks(suite);
  if (!RunChecks(suite, std::cout)) return 1;

  // Colour only on a terminal, so a log or a pipe gets plain text.
  std::vector<std::string> order;
  for (const auto& benchmark : suite.ItemsPerIteration) order.push_back(benchmark.Name);
  TSummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                  : benchmark::ConsoleReporter::OO_Tabular,
                            order);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  PrintSummary(suite, reporter.Results, std::cout);
  return reporter.AnyError ? 1 : 0;
}
