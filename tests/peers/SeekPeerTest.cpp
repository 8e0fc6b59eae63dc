// Selection by rank against the hand-written unranks it is timed against:
// the same arrangement for every drawn rank of the timed configurations, for
// every rank of the small ones, and the unranks against the engine's walk.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Workloads.h"

namespace {

using peers::TSeekload;

struct TSeekCase {
  TSeekload Load;
  TComboKind Kind;
};

// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// TSeekCase; without it a failing case would be printed as raw bytes.
void PrintTo(const TSeekCase& c, std::ostream* os) {
  *os << peers::kKindNames[c.Kind] << "_" << c.Load.R << "of" << c.Load.N;
}

// Pairs each timed load with each kind, so a load added to kSeekloads is checked in all kinds
// without a change here.
std::vector<TSeekCase> TimedSeekCases() {
  std::vector<TSeekCase> cases;
  for (const TSeekload load : peers::kSeekloads) {
    for (const TComboKind kind : peers::kAllKinds) cases.push_back({load, kind});
  }
  return cases;
}

// Configurations small enough to walk whole, the r-above-n ones included.
std::vector<TSeekCase> SmallSeekCases() {
  std::vector<TSeekCase> cases;
  for (const TComboKind kind : peers::kAllKinds) {
    cases.push_back({{6, 6}, kind});
    cases.push_back({{3, 5}, kind});
    cases.push_back({{1, 4}, kind});
    // Relies on the order of the enumerators: kinds from ckRepPerms on may repeat values, so 5
    // places can be filled from 3 values. The other kinds have no such arrangement and skip the
    // case.
    const bool repetition = kind >= ckRepPerms;
    if (repetition) cases.push_back({{5, 3}, kind});
  }
  return cases;
}

// Holds one engine set and the count worked out apart from it by ExactCount. Tests hand ranks to
// Differs, which moves Set, so no test may rely on where Set stood before.
class SeekPeers : public testing::TestWithParam<TSeekCase> {
protected:
  void SetUp() override {
    const TSeekCase& c = GetParam();
    Total = peers::ExactCount(c.Kind, c.Load.R, c.Load.N);
    Set.Configure(static_cast<std::uint16_t>(c.Load.R), static_cast<std::uint16_t>(c.Load.N), c.Kind);
    // A fatal failure here keeps the test body from running, so no rank is tried against a wrong
    // total.
    ASSERT_EQ(Set.Total, Total);
  }

  // The unrank of the rank, or "" when SeekRank selects the same.
  std::string Differs(std::int64_t rank) {
    const TSeekCase& c = GetParam();
    int expected[peers::kMaxBinomialRow];
    peers::UnrankFor(c.Kind)(c.Load.R, c.Load.N, Total, rank, expected);
    // Returns before Selected is read, since a refused rank selects nothing to compare. Callers
    // pass ranks from 1 to Total only, so a refusal is a failure.
    if (!Set.SeekRank(rank)) return "rank " + std::to_string(rank) + " refused";
    for (int i = 0; i < c.Load.R; ++i) {
      // Selected counts positions from 1 and the unrank's array from 0: i = 0 compares Selected[1]
      // with expected[0], and is reported as position 1.
      if (Set.Selected[i + 1] != expected[i]) return "rank " + std::to_string(rank) + " differs at position " + std::to_string(i + 1);
    }
    return {};
  }

  TComboSet Set;
  std::int64_t Total = 0;
};

TEST_P(SeekPeers, SelectTheUnranksArrangementForEveryTimedRank) {
  const TSeekCase& c = GetParam();
  for (const std::int64_t rank : peers::DrawRanks(Total, peers::RankSeed(c.Load, c.Kind))) {
    ASSERT_EQ(Differs(rank), "");
  }
  // The drawn ranks need not include the two ends, so the first and the last are checked by
  // themselves.
  ASSERT_EQ(Differs(1), "");
  ASSERT_EQ(Differs(Total), "");
}

// A suite of its own, because instantiating SeekPeers with the small cases would run the
// timed-rank test on them as well. SetUp and Differs are inherited.
class SmallSeekPeers : public SeekPeers {};

// Every rank, and the unranks in the order of the engine's walk.
TEST_P(SmallSeekPeers, UnranksFollowTheWalk) {
  const TSeekCase& c = GetParam();
  // The walk needs its own set: Differs seeks in Set on each round and would move the walk from
  // its place.
  TComboSet walk;
  walk.Configure(static_cast<std::uint16_t>(c.Load.R), static_cast<std::uint16_t>(c.Load.N), c.Kind);
  for (std::int64_t rank = 1; rank <= Total; ++rank) {
    ASSERT_TRUE(walk.NextArrangement()) << "the walk ends after " << rank - 1;
    int expected[peers::kMaxBinomialRow];
    peers::UnrankFor(c.Kind)(c.Load.R, c.Load.N, Total, rank, expected);
    // This line ties the unrank to the walk, and the next ties SeekRank to the unrank, so all
    // three agree on each rank.
    for (int i = 0; i < c.Load.R; ++i) ASSERT_EQ(walk.Selected[i + 1], expected[i]) << "rank " << rank;
    ASSERT_EQ(Differs(rank), "");
  }
  // Together with the assertion in the loop this shows that the walk gives exactly Total
  // arrangements, not one more.
  EXPECT_FALSE(walk.NextArrangement());
}

// The wide unranks select what SeekRank selects beyond the Pascal table.
class WideSeekPeers : public testing::TestWithParam<peers::TWideSeekload> {};

// The kind is a template parameter because WideUnrankOfKind takes it at compile time; the test
// below picks the instance from the load's run-time kind.
template <TComboKind Kind>
void ExpectWideUnranksSelected(peers::TWideSeekload load) {
  TComboSet set;
  set.Configure(static_cast<std::uint16_t>(load.R), static_cast<std::uint16_t>(load.N), Kind);
  const std::int64_t total = peers::ExactCount(Kind, load.R, load.N);
  ASSERT_EQ(set.Total, total);
  std::vector<std::int64_t> ranks = peers::DrawRanks(total, peers::RankSeed({load.R, load.N}, Kind));
  // Both ends are added to the drawn ranks, which may miss them.
  ranks.push_back(1);
  ranks.push_back(total);
  for (const std::int64_t rank : ranks) {
    int expected[peers::kMaxBinomialRow];
    peers::WideUnrankOfKind<Kind>(load.R, load.N, total, rank, expected);
    ASSERT_TRUE(set.SeekRank(rank)) << rank;
    for (int i = 0; i < load.R; ++i) ASSERT_EQ(set.Selected[i + 1], expected[i]) << "rank " << rank;
  }
}

TEST_P(WideSeekPeers, SelectTheWideUnranksArrangementForEveryTimedRank) {
  const peers::TWideSeekload load = GetParam();
  // A load of a kind without a case here fails by name instead of passing with nothing checked.
  switch (load.Kind) {
    case ckLexCombos: ExpectWideUnranksSelected<ckLexCombos>(load); break;
    case ckColexCombos: ExpectWideUnranksSelected<ckColexCombos>(load); break;
    case ckRepCombos: ExpectWideUnranksSelected<ckRepCombos>(load); break;
    default: FAIL() << "no wide unrank for " << peers::kKindNames[load.Kind];
  }
}

// The bounded selections' first and last ranks select what the walk reaches
// there, and their drawn ranks what the step after the rank before gives.
class BoundedSeekPeers : public testing::TestWithParam<peers::TBoundedSeekload> {};

TEST_P(BoundedSeekPeers, SelectWhatTheWalkReachesForEveryTimedRank) {
  const peers::TBoundedSeekload load = GetParam();
  TComboSet walk;
  TComboSet seek;
  // Both sets get the same configuration; walk then moves mainly by steps and seek by rank alone,
  // so a difference lies in the way the arrangement was reached.
  for (TComboSet* set : {&walk, &seek}) {
    set->Configure(static_cast<std::uint16_t>(load.R), static_cast<std::uint16_t>(load.N), load.Kind);
  }
  const std::int64_t total = peers::ExactCount(load.Kind, load.R, load.N);
  ASSERT_EQ(walk.Total, total);
  // Captures by reference, so each call compares the two sets as they stand at that moment.
  const auto same = [&] {
    for (int i = 1; i <= load.R; ++i) {
      if (walk.Selected[i] != seek.Selected[i]) return false;
    }
    return true;
  };
  // The fresh walk starts at rank 1 without a seek, so these ranks are checked against stepping
  // alone.
  for (std::int64_t rank = 1; rank <= peers::kRanksPerRound; ++rank) {
    ASSERT_TRUE(walk.NextArrangement());
    ASSERT_TRUE(seek.SeekRank(rank));
    ASSERT_TRUE(same()) << "rank " << rank;
  }
  // Walking the whole range is avoided by jumping to the last block. With a total of 1000 and 100
  // ranks a round, the walk is set on 901 and the loop steps through 902 to 1000.
  ASSERT_TRUE(walk.SeekRank(total - peers::kRanksPerRound + 1));
  for (std::int64_t rank = total - peers::kRanksPerRound + 2; rank <= total; ++rank) {
    ASSERT_TRUE(walk.NextArrangement());
    ASSERT_TRUE(seek.SeekRank(rank));
    ASSERT_TRUE(same()) << "rank " << rank;
  }
  // The walk now stands on the last rank, so one more step must report the end.
  EXPECT_FALSE(walk.NextArrangement());
  for (const std::int64_t rank : peers::RanksIn(peers::TRankSpan::Anywhere, total, peers::RankSeed({load.R, load.N}, load.Kind))) {
    // Rank 1 has no rank before it to step from, and the first loop has already covered it.
    if (rank == 1) continue;
    ASSERT_TRUE(walk.SeekRank(rank - 1));
    ASSERT_TRUE(walk.NextArrangement());
    ASSERT_TRUE(seek.SeekRank(rank));
    ASSERT_TRUE(same()) << "rank " << rank;
  }
}

// Googletest needs names that are unique within the suite and made of letters, digits and
// underscores, so two loads with the same kind, R and N would clash here.
INSTANTIATE_TEST_SUITE_P(Timed, BoundedSeekPeers, testing::ValuesIn(peers::kBoundedSeekloads),
                         [](const testing::TestParamInfo<peers::TBoundedSeekload>& info) {
                           return std::string(peers::kKindNames[info.param.Kind]) + "_" +
                                  std::to_string(info.param.R) + "of" + std::to_string(info.param.N);
                         });
// With no name function the cases are numbered, and PrintTo supplies the readable kind and size.
INSTANTIATE_TEST_SUITE_P(Timed, SeekPeers, testing::ValuesIn(TimedSeekCases()));
INSTANTIATE_TEST_SUITE_P(Timed, WideSeekPeers, testing::ValuesIn(peers::kWideSeekloads),
                         [](const testing::TestParamInfo<peers::TWideSeekload>& info) {
                           return std::string(peers::kKindNames[info.param.Kind]) + "_" +
                                  std::to_string(info.param.R) + "of" + std::to_string(info.param.N);
                         });
INSTANTIATE_TEST_SUITE_P(Small, SmallSeekPeers, testing::ValuesIn(SmallSeekCases()));

}  // namespace
