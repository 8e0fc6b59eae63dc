// Selection by rank, per call, for every kind: SeekRank against the plain
// hand-written unrank of the same order, over the same 1024 ranks drawn before
// the timing; beyond the Pascal table, against the wide unranks.
#include <string>
#include <utility>

#include "Ratios.h"
#include "Workloads.h"

namespace {

using peers::TSeekload;

// Unrank is the peer: (r, n, total, rank, out).
template <TComboKind Kind, auto Unrank>
void AddSeek(TBenchmarks& benchmarks, TSeekload load, const char* peerName) {
  // The size comes last in both names, since PrintRatios cuts the peer's name at its last slash.
  const std::string size = std::to_string(load.R) + "of" + std::to_string(load.N);
  const std::string ours = std::string("SeekRank/") + peers::kKindNames[Kind] + "/" + size;
  const std::string peer = std::string(peerName) + "/" + peers::kKindNames[Kind] + "/" + size;
  const std::int64_t total = peers::ExactCount(Kind, load.R, load.N);
  // Both bodies below copy this one vector, so the engine and the peer answer the same ranks in
  // the same order.
  const std::vector<std::int64_t> ranks = peers::DrawRanks(total, peers::RankSeed(load, Kind));
  // One iteration is a whole round of ranks, registered as that many items, so the printed time is
  // per rank. The vector has to hold exactly that many.
  benchmarks.Add(ours, peers::kRanksPerRound, [load, ranks](benchmark::State& state) {
    TComboSet set;
    // Configured once ahead of the loop, which keeps the set-up out of the time per rank.
    set.Configure(static_cast<std::uint16_t>(load.R), static_cast<std::uint16_t>(load.N), Kind);
    bool accepted = true;
    for (auto _ : state) {
      for (const std::int64_t rank : ranks) {
        // &= evaluates the call even after a refusal, where && would skip the remaining seeks and
        // shorten the measured work.
        accepted &= set.SeekRank(rank);
        // Makes the result count as used, so the compiler cannot drop the seek.
        benchmark::DoNotOptimize(set.Selected[load.R]);
      }
    }
    // Checked after the loop to keep the test out of the timing. The error makes the reporter
    // discard the run and the program exit with 1.
    if (!accepted) state.SkipWithError("a drawn rank was refused");
  });
  benchmarks.Add(peer, peers::kRanksPerRound, [load, total, ranks](benchmark::State& state) {
    // Reused for each rank and never cleared; R must not exceed its length. The peer is also
    // handed the total, so it need not count the arrangements itself.
    int values[peers::kMaxBinomialRow];
    for (auto _ : state) {
      for (const std::int64_t rank : ranks) {
        Unrank(load.R, load.N, total, rank, values);
        benchmark::DoNotOptimize(values[load.R - 1]);
      }
    }
  });
  benchmarks.Compare({std::string("SeekRank ") + peers::kKindNames[Kind] + " " + std::to_string(load.R) + " of " +
                          std::to_string(load.N),
                      ours, peer, peers::kSeekGoal});
}

// The kind is a template argument, which a run-time loop could not supply, so the index sequence
// expands to one AddSeek per entry of kAllKinds.
template <std::size_t... I>
void AddSeeks(TBenchmarks& benchmarks, TSeekload load, std::index_sequence<I...>) {
  (AddSeek<peers::kAllKinds[I], peers::UnrankOfKind<peers::kAllKinds[I]>>(benchmarks, load, "Unrank"), ...);
}

template <TComboKind Kind>
void AddWideSeek(TBenchmarks& benchmarks, peers::TWideSeekload load) {
  // The separate peer name matters: Add ignores a name it already has, so a shared one could leave
  // the wide unrank unregistered.
  AddSeek<Kind, peers::WideUnrankOfKind<Kind>>(benchmarks, {load.R, load.N}, "WideUnrank");
}

// SeekRank over the first, the last or any ranks of a configuration, held to
// its bound per rank.
void AddBoundedSeek(TBenchmarks& benchmarks, peers::TBoundedSeekload load, peers::TRankSpan span) {
  // The enum value is the index, so kRankSpanNames must keep the order of TRankSpan.
  const std::string spanName = peers::kRankSpanNames[static_cast<int>(span)];
  // The span at the end keeps the benchmarks of one configuration apart; under one name just the
  // first would be registered.
  const std::string name = std::string("SeekRank/") + peers::kKindNames[load.Kind] + "/" + std::to_string(load.R) +
                           "of" + std::to_string(load.N) + "/" + spanName;
  const std::int64_t total = peers::ExactCount(load.Kind, load.R, load.N);
  const std::vector<std::int64_t> ranks = peers::RanksIn(span, total, peers::RankSeed({load.R, load.N}, load.Kind));
  benchmarks.Add(name, peers::kRanksPerRound, [load, ranks](benchmark::State& state) {
    TComboSet set;
    set.Configure(static_cast<std::uint16_t>(load.R), static_cast<std::uint16_t>(load.N), load.Kind);
    bool accepted = true;
    for (auto _ : state) {
      for (const std::int64_t rank : ranks) {
        accepted &= set.SeekRank(rank);
        benchmark::DoNotOptimize(set.Selected[load.R]);
      }
    }
    if (!accepted) state.SkipWithError("a rank was refused");
  });
  // The bound is per rank, because PrintTimeBounds divides the round by its item count. There is
  // no peer here.
  benchmarks.Bound({std::string("SeekRank ") + peers::kKindNames[load.Kind] + " " + std::to_string(load.R) + " of " +
                        std::to_string(load.N) + ", " + spanName,
                    name, load.MaxSeconds});
}

}  // namespace

void AddSeekRankBenchmarks(TBenchmarks& benchmarks) {
  for (const TSeekload load : peers::kSeekloads) {
    AddSeeks(benchmarks, load, std::make_index_sequence<std::size(peers::kAllKinds)>());
  }
  for (const peers::TWideSeekload load : peers::kWideSeekloads) {
    // Turns the run-time kind into a template argument. A load of another kind adds no benchmark,
    // so a new wide kind needs its own case.
    switch (load.Kind) {
      case ckLexCombos: AddWideSeek<ckLexCombos>(benchmarks, load); break;
      case ckColexCombos: AddWideSeek<ckColexCombos>(benchmarks, load); break;
      case ckRepCombos: AddWideSeek<ckRepCombos>(benchmarks, load); break;
      default: break;
    }
  }
  for (const peers::TBoundedSeekload load : peers::kBoundedSeekloads) {
    // All three spans of a load are held to the same MaxSeconds.
    for (const peers::TRankSpan span : {peers::TRankSpan::First, peers::TRankSpan::Last, peers::TRankSpan::Anywhere}) {
      AddBoundedSeek(benchmarks, load, span);
    }
  }
}
