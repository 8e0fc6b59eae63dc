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
  void Compare(TRatio ratio) { Ratios.push_back(std::move(ratio)); }

  std::vector<TRatio> Ratios;
  std::map<std::string, std::int64_t> Items;

private:
  static double Fastest(const std::vector<double>& values);
  std::set<std::string> Names;
};

// Google Benchmark's console table; it also keeps each benchmark's fastest
// CPU time per iteration, in seconds: the `min` aggregate, or the fastest
// single run where there is no aggregate (a single repetition).
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  using ConsoleReporter::ConsoleReporter;
  void ReportRuns(const std::vector<Run>& runs) override;

  std::map<std::string, double> FastestSeconds;
  bool AnyError = false;

private:
  std::set<std::string> FromAggregate;
};

// One line per pair: both times per item, the ratio, the goal and how far the
// ratio is from it, and the engine's time per item in clock cycles.
void PrintRatios(const TBenchmarks& benchmarks, const TRatioReporter& reporter, std::ostream& out);

// The groups of benchmarks, each in its own file.
void AddWalkBenchmarks(TBenchmarks& benchmarks);
void AddSeekRankBenchmarks(TBenchmarks& benchmarks);
void AddPuzzleBenchmarks(TBenchmarks& benchmarks);
