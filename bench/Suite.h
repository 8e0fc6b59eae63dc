#pragma once
// What every group of benchmarks hands to the run: the checks that must pass
// before anything is timed, the benchmarks themselves, and the comparisons
// that the summary prints. A smoke run shortens every walk, so the whole
// suite passes in seconds and still runs every line of its code.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

// Empty when the check passed, otherwise what went wrong.
using TCheck = std::function<std::string()>;

// How two benchmarks of a comparison are set against each other.
enum class TMeasure {
  PerItem,       // time per arrangement (or per order checked)
  PerIteration,  // time of one whole operation
};

struct TComparison {
  std::string Label;
  std::string Ours;
  std::string Peer;
  TMeasure Measure = TMeasure::PerItem;
  double Limit = 0;  // the largest acceptable ratio ours/peer; 0: no target
};

// A benchmark that stands alone; the summary prints its time per item.
struct TSingle {
  std::string Label;
  std::string Name;
};

// A line of the memory report: allocations counted in a run of an operation.
struct TMemoryLine {
  std::string Label;
  std::string Figure;
  bool Required = false;  // must be zero
  bool Passed = true;
};

class TSuite {
public:
  explicit TSuite(bool smoke) : Smoke(smoke) {}

  bool IsSmoke() const { return Smoke; }
  // The number of arrangements a walk takes: all it asks for, or a short prefix in a smoke run.
  std::int64_t WalkLength(std::int64_t items) const { return Smoke && items > SmokeItems ? SmokeItems : items; }

  // An independent check touches nothing shared, so it may run beside others;
  // the rest run one after the other, after those.
  void AddCheck(std::string name, TCheck check, bool independent = false) {
    Checks.push_back({std::move(name), std::move(check), independent});
  }

  // Registers a benchmark under its name once; pairs may share a peer.
  template <class Body>
  void AddBenchmark(const std::string& name, std::int64_t itemsPerIteration, Body body) {
    if (!Registered.insert(name).second) return;
    ItemsPerIteration.push_back({name, itemsPerIteration});
    benchmark::RegisterBenchmark(name.c_str(), body);
  }

  void AddComparison(TComparison comparison) { Comparisons.push_back(std::move(comparison)); }
  void AddSingle(TSingle single) { Singles.push_back(std::move(single)); }
  void AddMemoryLine(TMemoryLine line) { MemoryLines.push_back(std::move(line)); }

  struct TNamedCheck {
    std::string Name;
    TCheck Run;
    bool Independent;
  };
  struct TItems {
    std::string Name;
    std::int64_t Count;
  };

  std::vector<TNamedCheck> Checks;
  std::vector<TComparison> Comparisons;
  std::vector<TSingle> Singles;
  std::vector<TMemoryLine> MemoryLines;
  std::vector<TItems> ItemsPerIteration;

private:
  static constexpr std::int64_t SmokeItems = 5000;
  bool Smoke;
  std::set<std::string> Registered;
};

// The groups, each in its own file.
void AddWalkBenchmarks(TSuite& suite);
void AddSeekRankBenchmarks(TSuite& suite);
void AddPuzzleBenchmarks(TSuite& suite);
void AddMemoryChecks(TSuite& suite);
