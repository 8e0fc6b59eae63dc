// Stepping: the engine against std::next_permutation, std::prev_permutation,
// an odometer and GSL, each walking as many arrangements to the end of its
// order and touching the last position of each.
#include <string>
#include <utility>

#include "Ratios.h"
#include "Workloads.h"

namespace {

using peers::kWalkloads;
using peers::TWalkload;

// A walk shorter than the whole order says so: R 5, N 10 and a Count of 100 below the full count
// give "5of10-last100", a full walk "5of10".
std::string SizeOf(const TWalkload& w) {
  std::string size = std::to_string(w.R) + "of" + std::to_string(w.N);
  if (w.Count < peers::ExactCount(w.Kind, w.R, w.N)) size += "-last" + std::to_string(w.Count);
  return size;
}

template <TWalkload W>
void AddWalk(TBenchmarks& benchmarks) {
  const std::string size = SizeOf(W);
  const std::string ours = std::string("Walk/") + peers::kKindNames[W.Kind] + "/" + size;
  const std::string peer = std::string("Walk/") + peers::PeerName(W.Peer) + "/" + size;
  benchmarks.Add(ours, W.Count, [](benchmark::State& state) {
    TComboSet set;
    for (auto _ : state) {
      std::int64_t sum = 0;
      // Adding up the last values makes each arrangement count as used; without the sum the
      // compiler could drop the walk.
      peers::WalkEngine(set, W.R, W.N, W.Kind, W.Count, [&sum](const std::int32_t* v) { sum += v[W.R - 1]; });
      benchmark::DoNotOptimize(sum);
    }
  });
  // Found before the timing, in the peer's own order. The body's copy is const, so every iteration
  // sets out from the same arrangement.
  const std::vector<int> start = peers::StartOf(peers::OrderOf(W.Peer), W.R, W.N, W.Count);
  benchmarks.Add(peer, W.Count, [start](benchmark::State& state) {
    auto walk = peers::MakePeer<W>();
    for (auto _ : state) {
      std::int64_t sum = 0;
      // The element type varies by peer, so each value is widened to the type of the sum.
      walk.Walk(start.data(), [&sum](const auto* v) { sum += static_cast<std::int64_t>(v[W.R - 1]); });
      benchmark::DoNotOptimize(sum);
    }
  });
  benchmarks.Compare({std::string(peers::kKindNames[W.Kind]) + " " + std::to_string(W.R) + " of " + std::to_string(W.N),
                      ours, peer, W.Goal});
}

// Each load is a template argument, so the table is expanded at compile time, in its own order.
template <std::size_t... I>
void AddWalks(TBenchmarks& benchmarks, std::index_sequence<I...>) {
  (AddWalk<kWalkloads[I]>(benchmarks), ...);
}

}  // namespace

void AddWalkBenchmarks(TBenchmarks& benchmarks) {
  AddWalks(benchmarks, std::make_index_sequence<std::size(kWalkloads)>());
}
