#pragma once
// What Google Benchmark lacks: pairs of benchmarks set against each other.
// Every benchmark registers with a `min` statistic over its repetitions (on a
// shared machine other load only ever adds time); the reporter keeps those
// minima while the console shows Google Benchmark's own table, and the ratio
// table at the end divides ours by the peer's per item.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

struct TRatio {
  std::string Label;
  std::string Ours;
  std::string Peer;
  double Goal = 0;  // the largest ratio ours/peer aimed at; 0: none
  bool PerIteration = false;  // whole operations set against each other, not items
  // Runs timed by hand on the wall clock (whole programs), set against each
  // other by their fastest and by their median run.
  bool WallClock = false;
};

// A benchmark held to a time of its own per item rather than to a peer.
struct TTimeBound {
  std::string Label;
  std::string Ours;
  double MaxSeconds = 0;
};

class TBenchmarks {
public:
  // Registers a benchmark once under its name (pairs may share a peer), with
  // the number of items (arrangements, ranks, orders) one iteration handles.
  template <class Body>
  void Add(const std::string& name, std::int64_t items, Body body) {
    if (!Names.insert(name).second) return;
    Items[name] = items;
    benchmark::RegisterBenchmark(name.c_str(), [items, body](benchmark::State& state) {
      body(state);
      state.SetItemsProcessed(state.iterations() * items);
    })->ComputeStatistics("min", Fastest);
  }
  // Registers a benchmark of one timed run per repetition: body times its
  // iteration itself (SetIterationTime).
  template <class Body>
  void AddTimedRun(const std::string& name, Body body) {
    if (!Names.insert(name).second) return;
    Items[name] = 1;
    benchmark::RegisterBenchmark(name.c_str(), body)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->ComputeStatistics("min", Fastest);
  }
  void Compare(TRatio ratio) { Ratios.push_back(std::move(ratio)); }
  void Bound(TTimeBound bound) { TimeBounds.push_back(std::move(bound)); }

  std::vector<TRatio> Ratios;
  std::vector<TTimeBound> TimeBounds;
  std::map<std::string, std::int64_t> Items;

private:
  static double Fastest(const std::vector<double>& values);
  std::set<std::string> Names;
};

// Google Benchmark's console table; it also keeps each benchmark's fastest
// CPU time per iteration, in seconds: the `min` aggregate, or the fastest
// single run where there is no aggregate (a single repetition); and likewise
// the fastest and the median wall-clock time.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override;

  std::map<std::string, double> FastestSeconds;
  std::map<std::string, double> FastestWallSeconds;
  std::map<std::string, double> MedianWallSeconds;
  bool AnyError = false;

private:
  std::set<std::string> FromAggregate;
};

// One line per pair: both times per item, the ratio, the goal and how far the
// ratio is from it, and the engine's time per item in clock cycles; a pair on
// the wall clock has a line for the fastest runs and one for the medians.
void PrintRatios(const TBenchmarks& benchmarks, const TRatioReporter& reporter, std::ostream& out);
// One line per bounded benchmark, after the ratios: its fastest time per
// item against its bound.
void PrintTimeBounds(const TBenchmarks& benchmarks, const TRatioReporter& reporter, std::ostream& out);
// Runs the benchmarks that Google Benchmark's flags select, with colour only on
// a terminal, then prints the ratios and the bounds on standard output; the
// program's exit status: 1 when a run reported an error.
int RunAndReport(const TBenchmarks& benchmarks);

// The groups of benchmarks, each in its own file.
void AddWalkBenchmarks(TBenchmarks& benchmarks);
void AddSeekRankBenchmarks(TBenchmarks& benchmarks);
void AddPuzzleBenchmarks(TBenchmarks& benchmarks);
void AddStartupBenchmarks(TBenchmarks& benchmarks);
void AddPythonBenchmarks(TBenchmarks& benchmarks);
