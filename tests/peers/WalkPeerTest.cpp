// Every timed walk against its peer, arrangement by arrangement over the
// whole work: the engine's stream is the peer's where both walk one order;
// where they do not (ckColexCombos against GSL's lexicographic walk), each is
// set against the hand-written unranks of its own order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Workloads.h"

namespace {

using peers::TWalkload;

std::string Describe(const TWalkload& w) {
  return std::string(peers::kKindNames[w.Kind]) + " " + std::to_string(w.R) + " of " + std::to_string(w.N) + " against " +
         peers::PeerName(w.Peer);
}

// A stream the walks are checked against, one arrangement (values 1..n) at a
// time; false when it has ended.
using TExpected = std::function<bool(int* values)>;

// The arrangements of ranks total - count + 1 to total of a kind, by unrank.
TExpected Unranked(TComboKind kind, int r, int n, std::int64_t count) {
  const std::int64_t total = peers::ExactCount(kind, r, n);
  return [=, rank = total - count](int* values) mutable {
    if (rank == total) return false;
    peers::UnrankFor(kind)(r, n, total, ++rank, values);
    return true;
  };
}

// The engine's walk of the workload, stepped one arrangement at a time.
TExpected Engine(const TWalkload& w) {
  auto set = std::make_shared<TComboSet>();
  set->Configure(static_cast<std::uint16_t>(w.R), static_cast<std::uint16_t>(w.N), w.Kind);
  const std::int64_t total = set->Total;
  return [=, started = false](int* values) mutable {
    bool more = false;
    if (!started && w.Count < total) {
      more = set->SeekRank(total - w.Count + 1);
    } else {
      more = set->NextArrangement();
    }
    started = true;
    for (int i = 0; more && i < w.R; ++i) values[i] = set->Selected[i + 1];
    return more;
  };
}

// Walks the visited stream and the expected one side by side: the same
// arrangements, and both end after exactly count.
template <class Walk>
void ExpectSameStream(Walk walk, TExpected expected, int r, std::int64_t count) {
  std::int64_t seen = 0;
  bool same = true;
  bool expectedGoesOn = true;
  walk([&](const auto* values, int base) {
    if (!same || !expectedGoesOn) return;
    int wanted[peers::kMaxBinomialRow];
    expectedGoesOn = expected(wanted);
    if (!expectedGoesOn) return;
    ++seen;
    for (int i = 0; i < r; ++i) same = same && static_cast<int>(values[i]) + 1 - base == wanted[i];
    if (!same) ADD_FAILURE() << "arrangement " << seen << " differs";
  });
  EXPECT_TRUE(same);
  EXPECT_EQ(seen, count);
  int wanted[peers::kMaxBinomialRow];
  EXPECT_FALSE(expectedGoesOn && expected(wanted)) << "the expected stream goes on after the walk's end";
}

template <TWalkload W>
void ExpectPeerAgrees() {
  SCOPED_TRACE(Describe(W));
  constexpr TComboKind peerOrder = peers::OrderOf(W.Peer);
  const auto peerWalk = [](auto visit) {
    auto peer = peers::MakePeer<W>();
    const std::vector<int> start = peers::StartOf(peerOrder, W.R, W.N, W.Count);
    peer.Walk(start.data(), [&](const auto* values) { visit(values, decltype(peer)::Base); });
  };
  if constexpr (W.Kind == peerOrder) {
    ExpectSameStream(peerWalk, Engine(W), W.R, W.Count);
  } else {
    ExpectSameStream(peerWalk, Unranked(peerOrder, W.R, W.N, W.Count), W.R, W.Count);
    const auto engineWalk = [](auto visit) {
      TComboSet set;
      peers::WalkEngine(set, W.R, W.N, W.Kind, W.Count, [&](const std::int32_t* values) { visit(values, 1); });
    };
    ExpectSameStream(engineWalk, Unranked(W.Kind, W.R, W.N, W.Count), W.R, W.Count);
  }
}

template <std::size_t... I>
void ExpectEveryPeerAgrees(std::index_sequence<I...>) {
  (ExpectPeerAgrees<peers::kWalkloads[I]>(), ...);
}

TEST(WalkPeers, EveryTimedWalkGivesTheStreamOfItsPeer) {
  for (const TWalkload& w : peers::kWalkloads) {
    EXPECT_EQ(peers::ExactCount(w.Kind, w.R, w.N), peers::ExactCount(peers::OrderOf(w.Peer), w.R, w.N)) << Describe(w);
    EXPECT_LE(w.Count, peers::ExactCount(w.Kind, w.R, w.N)) << Describe(w);
  }
  ExpectEveryPeerAgrees(std::make_index_sequence<std::size(peers::kWalkloads)>());
}

}  // namespace
