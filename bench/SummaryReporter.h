#pragma once
// Google Benchmark's console table, showing of each benchmark the fastest of
// its repetitions (on a shared machine the others carry foreign load), in the
// order the benchmarks were registered, whatever order they ran in; it keeps
// those runs' figures for the summary.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TMeasured {
  double CpuSecondsPerIteration = 0;
  std::int64_t Repetitions = 1;
  benchmark::UserCounters Counters;
};

class TSummaryReporter : public benchmark::ConsoleReporter {
public:
  TSummaryReporter(OutputOptions options, std::vector<std::string> order)
      : ConsoleReporter(options), Order(std::move(order)) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

  // By benchmark name.
  std::map<std::string, TMeasured> Results;
  bool AnyError = false;

private:
  std::vector<std::string> Order;
  std::map<std::string, Run> Fastest;
};
