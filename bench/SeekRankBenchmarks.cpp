// Selection by rank, per call, for every kind; the ranks are drawn before
// the timing starts and are the same in every run.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "Counts.h"
#include "Suite.h"
#include "UcomboV2/UcomboV2.h"

namespace {

struct TKindName {
  TComboKind Kind;
  const char* Name;
};

constexpr TKindName Kinds[] = {
    {ckLexCombos, "ckLexCombos"},         {ckLexPerms, "ckLexPerms"},
    {ckLexCombosDesc, "ckLexCombosDesc"}, {ckLexPermsDesc, "ckLexPermsDesc"},
    {ckColexCombos, "ckColexCombos"},     {ckColexCombosDesc, "ckColexCombosDesc"},
    {ckRepPerms, "ckRepPerms"},           {ckRepPerms2, "ckRepPerms2"},
    {ckRepPermsDesc, "ckRepPermsDesc"},   {ckRepCombos, "ckRepCombos"},
    {ckRepCombos2, "ckRepCombos2"},       {ckRepCombosDesc, "ckRepCombosDesc"},
};

struct TConfig {
  int R;
  int N;
};

constexpr TConfig Configs[] = {{6, 6}, {8, 24}};
constexpr int RankCount = 1024;
// Up to this many arrangements a check selects every rank and sets it against the walk.
constexpr std::int64_t WalkedTotal = 50'000;

std::int64_t ExpectedTotal(TConfig config, TComboKind kind) {
  switch (kind) {
    case ckLexPerms:
    case ckLexPermsDesc:
      return ExactFalling(config.N, config.R);
    case ckRepPerms:
    case ckRepPerms2:
    case ckRepPermsDesc:
      return ExactPower(config.N, config.R);
    case ckRepCombos:
    case ckRepCombos2:
    case ckRepCombosDesc:
      return ExactBinomial(config.N + config.R - 1, config.R);
    default:
      return ExactBinomial(config.N, config.R);
  }
}

std::vector<std::int64_t> DrawRanks(std::int64_t total, std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_int_distribution<std::int64_t> rank(1, total);
  std::vector<std::int64_t> ranks(RankCount);
  for (std::int64_t& k : ranks) k = rank(generator);
  return ranks;
}

using TArrangement = std::vector<std::int32_t>;

TArrangement Current(const TComboSet& set) { return TArrangement(set.Selected + 1, set.Selected + 1 + set.R); }

// Small configurations: every rank against the walk. Larger ones: every drawn
// rank k is accepted, and stepping on from it gives what rank k + 1 selects.
std::string CheckSeek(TConfig config, TComboKind kind, const std::vector<std::int64_t>& ranks) {
  TComboSet walk;
  TComboSet seek;
  walk.Configure(static_cast<std::uint16_t>(config.R), static_cast<std::uint16_t>(config.N), kind);
  seek.Configure(static_cast<std::uint16_t>(config.R), static_cast<std::uint16_t>(config.N), kind);
  const std::int64_t total = ExpectedTotal(config, kind);
  if (walk.Total != total) return "Total " + std::to_string(walk.Total) + ", expected " + std::to_string(total);
  if (total <= WalkedTotal) {
    for (std::int64_t k = 1; k <= total; ++k) {
      if (!walk.NextArrangement()) return "the walk ends after " + std::to_string(k - 1);
      if (!seek.SeekRank(k) || Current(seek) != Current(walk)) return "rank " + std::to_string(k) + " is not the walk's";
    }
    return {};
  }
  for (const std::int64_t k : ranks) {
    if (!seek.SeekRank(k)) return "rank " + std::to_string(k) + " refused";
    if (k == total) continue;
    if (!seek.NextArrangement()) return "no arrangement after rank " + std::to_string(k);
    const TArrangement next = Current(seek);
    if (!seek.SeekRank(k + 1) || Current(seek) != next) {
      return "rank " + std::to_string(k + 1) + " is not the step after rank " + std::to_string(k);
    }
  }
  return {};
}

}  // namespace

void AddSeekRankBenchmarks(TSuite& suite) {
  for (const TConfig config : Configs) {
    const std::string size = std::to_string(config.R) + "of" + std::to_string(config.N);
    for (const TKindName& kind : Kinds) {
      const std::vector<std::int64_t> ranks = DrawRanks(ExpectedTotal(config, kind.Kind), 1000 + kind.Kind);
      const std::string name = "SeekRank/" + size + "/" + kind.Name;
      suite.AddBenchmark(name, RankCount, [config, kind, ranks](benchmark::State& state) {
        TComboSet set;
        set.Configure(static_cast<std::uint16_t>(config.R), static_cast<std::uint16_t>(config.N), kind.Kind);
        bool accepted = true;
        const TAllocationScope allocations;
        for (auto _ : state) {
          for (const std::int64_t rank : ranks) {
            accepted &= set.SeekRank(rank);
            benchmark::DoNotOptimize(set.Selected[config.R]);
          }
        }
        ReportAllocations(state, allocations);
        if (!accepted) state.SkipWithError("a drawn rank was refused");
        state.SetItemsProcessed(state.iterations() * RankCount);
      });
      const std::string label = std::string("SeekRank ") + kind.Name + " " + std::to_string(config.R) + " of " +
                                std::to_string(config.N);
      suite.AddCheck(label, [config, kind, ranks] { return CheckSeek(config, kind.Kind, ranks); }, true);
      suite.AddSingle({label, name});
    }
  }
}
