#pragma once
// The work the benchmarks time and the peer tests check, in one list: each
// walk with the peer it is set against and the largest ratio ours/peer it
// aims at, and the configurations of selection by rank.
#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "Counts.h"
#include "UcomboV2.h"
#include "Unranks.h"
#include "Walks.h"

namespace peers {

inline constexpr const char* kKindNames[] = {
    "ckLexCombos",   "ckLexPerms",        "ckLexCombosDesc", "ckLexPermsDesc", "ckColexCombos", "ckColexCombosDesc",
    "ckRepPerms",    "ckRepPerms2",       "ckRepPermsDesc",  "ckRepCombos",    "ckRepCombos2",  "ckRepCombosDesc",
};

inline constexpr TComboKind kAllKinds[] = {ckLexCombos,   ckLexPerms,        ckLexCombosDesc, ckLexPermsDesc,
                                           ckColexCombos, ckColexCombosDesc, ckRepPerms,      ckRepPerms2,
                                           ckRepPermsDesc, ckRepCombos,      ckRepCombos2,    ckRepCombosDesc};

enum class TPeer {
  NextPermutation,
  PrevPermutation,
  Odometer,
  OdometerDown,
  GslCombinationNext,
  GslCombinationPrev,
  GslMultisetNext,
};

inline constexpr const char* PeerName(TPeer peer) {
  constexpr const char* names[] = {"std::next_permutation", "std::prev_permutation", "odometer",
                                   "odometer-down",         "gsl_combination_next",  "gsl_combination_prev",
                                   "gsl_multiset_next"};
  return names[static_cast<int>(peer)];
}

// The kind whose order the peer walks.
inline constexpr TComboKind OrderOf(TPeer peer) {
  constexpr TComboKind orders[] = {ckLexPerms,  ckLexPermsDesc,  ckRepPerms, ckRepPermsDesc,
                                   ckLexCombos, ckLexCombosDesc, ckRepCombos};
  return orders[static_cast<int>(peer)];
}

inline constexpr std::int64_t ExactCount(TComboKind kind, int r, int n) {
  switch (kind) {
    case ckLexPerms:
    case ckLexPermsDesc: return ExactFalling(n, r);
    case ckRepPerms:
    case ckRepPerms2:
    case ckRepPermsDesc: return ExactPower(n, r);
    case ckRepCombos:
    case ckRepCombos2:
    case ckRepCombosDesc: return ExactBinomial(n + r - 1, r);
    default: return ExactBinomial(n, r);
  }
}

struct TWalkload {
  TComboKind Kind;
  int R;
  int N;
  // The walk takes the last Count arrangements of the kind's order: all of
  // them, or the tail of a configuration too large to walk whole. The peer
  // walks as many, to the end of its own order.
  std::int64_t Count;
  TPeer Peer;
  double Goal;  // the largest ratio ours/peer aimed at; 0: none
};

inline constexpr TWalkload kWalkloads[] = {
    {ckLexPerms, 6, 6, 720, TPeer::NextPermutation, 0.8},
    {ckLexPerms, 12, 12, ExactFalling(11, 11), TPeer::NextPermutation, 0.8},
    {ckLexPermsDesc, 6, 6, 720, TPeer::PrevPermutation, 0.8},
    {ckLexPermsDesc, 12, 12, ExactFalling(11, 11), TPeer::PrevPermutation, 0},
    {ckRepPerms, 12, 3, ExactPower(3, 12), TPeer::Odometer, 1.0},
    {ckRepPerms, 6, 10, ExactPower(10, 6), TPeer::Odometer, 1.0},
    {ckRepPermsDesc, 12, 3, ExactPower(3, 12), TPeer::OdometerDown, 1.0},
    {ckRepPermsDesc, 6, 10, ExactPower(10, 6), TPeer::OdometerDown, 1.0},
    {ckLexCombos, 16, 32, 10'000'000, TPeer::GslCombinationNext, 0.6},
    {ckColexCombos, 16, 32, 10'000'000, TPeer::GslCombinationNext, 0.6},
    {ckLexCombosDesc, 16, 32, 10'000'000, TPeer::GslCombinationPrev, 0.6},
    {ckRepCombos, 8, 20, ExactBinomial(27, 8), TPeer::GslMultisetNext, 0.6},
    {ckLexCombos, 5, 60, ExactBinomial(60, 5), TPeer::GslCombinationNext, 0},
    {ckRepCombos, 5, 40, ExactBinomial(44, 5), TPeer::GslMultisetNext, 0},
};

// The peer of a walk, ready to walk.
template <TWalkload W>
auto MakePeer() {
  if constexpr (W.Peer == TPeer::NextPermutation) {
    return TNextPermutation<W.N>{};
  } else if constexpr (W.Peer == TPeer::PrevPermutation) {
    return TPrevPermutation<W.N>{};
  } else if constexpr (W.Peer == TPeer::Odometer || W.Peer == TPeer::OdometerDown) {
    return TOdometer<W.Peer == TPeer::OdometerDown>{AtRunTime(W.R), AtRunTime(W.N), AtRunTime(W.Count)};
  } else if constexpr (W.Peer == TPeer::GslCombinationNext) {
    return TGslCombinations<W.R, W.N, true>{};
  } else if constexpr (W.Peer == TPeer::GslCombinationPrev) {
    return TGslCombinations<W.R, W.N, false>{};
  } else {
    return TGslMultisets<W.R, W.N>{};
  }
}

// The arrangement of a 1-based rank in the order of a kind (descending kinds
// mirror the rank), through the hand-written unranks.
template <TComboKind Kind>
void UnrankOfKind(int r, int n, std::int64_t total, std::int64_t rank, int* out) {
  if constexpr (Kind == ckLexCombos) {
    UnrankLexCombo(r, n, rank - 1, out);
  } else if constexpr (Kind == ckLexCombosDesc) {
    UnrankLexCombo(r, n, total - rank, out);
  } else if constexpr (Kind == ckLexPerms) {
    UnrankLexPerm(r, n, rank - 1, out);
  } else if constexpr (Kind == ckLexPermsDesc) {
    UnrankLexPerm(r, n, total - rank, out);
  } else if constexpr (Kind == ckColexCombos) {
    UnrankColexCombo(r, n, rank - 1, out);
  } else if constexpr (Kind == ckColexCombosDesc) {
    UnrankColexCombo(r, n, total - rank, out);
  } else if constexpr (Kind == ckRepPerms || Kind == ckRepPerms2) {
    UnrankRepPerm(r, n, rank - 1, out);
  } else if constexpr (Kind == ckRepPermsDesc) {
    UnrankRepPerm(r, n, total - rank, out);
  } else if constexpr (Kind == ckRepCombos || Kind == ckRepCombos2) {
    UnrankRepCombo(r, n, rank - 1, out);
  } else {
    static_assert(Kind == ckRepCombosDesc);
    UnrankRepCombo(r, n, total - rank, out);
  }
}

using TUnrank = void (*)(int r, int n, std::int64_t total, std::int64_t rank, int* out);

inline TUnrank UnrankFor(TComboKind kind) {
  constexpr TUnrank unranks[] = {
      UnrankOfKind<ckLexCombos>,    UnrankOfKind<ckLexPerms>,     UnrankOfKind<ckLexCombosDesc>,
      UnrankOfKind<ckLexPermsDesc>, UnrankOfKind<ckColexCombos>,  UnrankOfKind<ckColexCombosDesc>,
      UnrankOfKind<ckRepPerms>,     UnrankOfKind<ckRepPerms2>,    UnrankOfKind<ckRepPermsDesc>,
      UnrankOfKind<ckRepCombos>,    UnrankOfKind<ckRepCombos2>,   UnrankOfKind<ckRepCombosDesc>,
  };
  return unranks[kind];
}

// The arrangement the walk of a workload starts from, and the one its peer
// starts from (the same, unless the peer walks another order).
inline std::vector<int> StartOf(TComboKind kind, int r, int n, std::int64_t count) {
  std::vector<int> start(static_cast<std::size_t>(r));
  const std::int64_t total = ExactCount(kind, r, n);
  UnrankFor(kind)(r, n, total, total - count + 1, start.data());
  return start;
}

struct TSeekload {
  int R;
  int N;
};

inline constexpr TSeekload kSeekloads[] = {{6, 6}, {8, 24}};

// Selections beyond the Pascal table, in the kinds whose counts come from it
// there, against the wide unranks. Multisets keep n at most 100, so theirs
// reach past the table through n + r - 1.
struct TWideSeekload {
  TComboKind Kind;
  int R;
  int N;
};
inline constexpr TWideSeekload kWideSeekloads[] = {
    {ckLexCombos, 10, 100}, {ckColexCombos, 10, 100}, {ckLexCombos, 5, 2000}, {ckRepCombos, 5, 100}};

// The wide unrank of a 1-based rank in a wide seek load's kind.
template <TComboKind Kind>
void WideUnrankOfKind(int r, int n, std::int64_t total, std::int64_t rank, int* out) {
  if constexpr (Kind == ckLexCombos) {
    UnrankLexComboWide(r, n, total, rank - 1, out);
  } else if constexpr (Kind == ckColexCombos) {
    UnrankColexComboWide(r, n, total, rank - 1, out);
  } else {
    static_assert(Kind == ckRepCombos);
    UnrankRepComboWide(r, n, total, rank - 1, out);
  }
}
// Selections timed against a bound of their own rather than a peer, over
// the first ranks, the last ones and ranks drawn from the whole count: the
// dearest rank of any configuration up to n = 65,535 within MaxSeconds.
struct TBoundedSeekload {
  TComboKind Kind;
  int R;
  int N;
  double MaxSeconds;
};
inline constexpr TBoundedSeekload kBoundedSeekloads[] = {
    {ckLexCombos, 4, 65535, 2e-6}, {ckColexCombos, 4, 65535, 2e-6}, {ckLexCombos, 5, 2000, 1e-6}};

enum class TRankSpan { First, Last, Anywhere };
inline constexpr const char* kRankSpanNames[] = {"first", "last", "any"};

inline constexpr double kSeekGoal = 1.5;
inline constexpr int kRanksPerRound = 1024;

// Ranks drawn once, the same in every run.
inline std::vector<std::int64_t> DrawRanks(std::int64_t total, std::uint64_t seed) {
  std::mt19937_64 generator(seed);
  std::uniform_int_distribution<std::int64_t> rank(1, total);
  std::vector<std::int64_t> ranks(kRanksPerRound);
  for (std::int64_t& k : ranks) k = rank(generator);
  return ranks;
}

// The first or the last kRanksPerRound ranks in a shuffled order, or ranks
// drawn from the whole count.
inline std::vector<std::int64_t> RanksIn(TRankSpan span, std::int64_t total, std::uint64_t seed) {
  if (span == TRankSpan::Anywhere) return DrawRanks(total, seed);
  std::vector<std::int64_t> ranks(kRanksPerRound);
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    const auto offset = static_cast<std::int64_t>(i);
    ranks[i] = span == TRankSpan::First ? 1 + offset : total - offset;
  }
  std::shuffle(ranks.begin(), ranks.end(), std::mt19937_64(seed));
  return ranks;
}

inline std::uint64_t RankSeed(TSeekload load, TComboKind kind) {
  return 1000 + 100 * static_cast<std::uint64_t>(load.N) + kind;
}

}  // namespace peers
