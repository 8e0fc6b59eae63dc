#pragma once
// Counts every allocation through the global operator new of this program, so
// a benchmark can show that an operation allocates nothing.
#include <benchmark/benchmark.h>

#include <cstdint>

std::uint64_t AllocationCount();

// The allocations made while the object lives.
class TAllocationScope {
public:
  TAllocationScope() : Start(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - Start; }

private:
  std::uint64_t Start;
};

// The allocations of a benchmark's timed loop, per iteration, as a column of the table.
inline void ReportAllocations(benchmark::State& state, const TAllocationScope& allocations) {
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(allocations.Count()), benchmark::Counter::kAvgIterations);
}
