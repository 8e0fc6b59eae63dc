// The edges of the engine: more than 100 positions, the full arrays, counts
// that cannot be held, and kinds without arrangements.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ArrangementOracle.h"
#include "ConfigurationCase.h"
#include "UcomboV2.h"

namespace {

using oracle::Arrangement;
using oracle::selectedOf;

// Pairs what is asked for with what Configure keeps. The two differ only in N, and only for some
// kinds: 65535 of 65535 is stored with N 100 in ckRepCombosDesc but with N 65535 in ckLexCombos. R
// stays above 100 in every row.
struct OversizeRow {
  ConfigurationCase configuration;
  int storedR;
  int storedN;
};

void PrintTo(const OversizeRow& c, std::ostream* os) { PrintTo(c.configuration, os); }

class MoreThanHundredPositions : public testing::TestWithParam<OversizeRow> {};

// r above 100 is stored as given; the set then has no arrangements.
TEST_P(MoreThanHundredPositions, StoreRAndRefuseEverything) {
  const OversizeRow& row = GetParam();
  TComboSet set;
  row.configuration.configure(set);
  EXPECT_EQ(set.R, row.storedR);
  EXPECT_EQ(set.N, row.storedN);
  // 0 means that there is nothing to walk or select; -1 is kept for sets that have arrangements
  // but too many to count.
  EXPECT_EQ(set.Total, 0);
  EXPECT_TRUE(oracle::allZero(set.Selected));
  EXPECT_TRUE(oracle::allZero(set.Used));
  // The refusal has to hold on repeated calls, not just the first. The two checks after the rank
  // loop then show that neither refused steps nor refused ranks wrote into the arrays.
  for (int call = 0; call < 3; ++call) EXPECT_FALSE(set.NextArrangement());
  for (std::int64_t rank : {std::int64_t{1}, std::int64_t{0}, std::int64_t{101}, INT64_MAX}) {
    EXPECT_FALSE(set.SeekRank(rank)) << rank;
  }
  EXPECT_TRUE(oracle::allZero(set.Selected));
  EXPECT_TRUE(oracle::allZero(set.Used));
}

INSTANTIATE_TEST_SUITE_P(
    Table, MoreThanHundredPositions,
    testing::Values(OversizeRow{101, 3, ckRepPerms, 101, 3}, OversizeRow{101, 1, ckRepPerms2, 101, 1},
                    OversizeRow{101, 1, ckRepCombos, 101, 1}, OversizeRow{65535, 2, ckRepPermsDesc, 65535, 2},
                    OversizeRow{65535, 65535, ckRepCombosDesc, 65535, 100},
                    OversizeRow{65535, 65535, ckLexCombos, 65535, 65535},
                    OversizeRow{150, 200, ckColexCombosDesc, 150, 200},
                    OversizeRow{101, 102, ckLexCombosDesc, 101, 102}, OversizeRow{200, 65535, ckColexCombos, 200, 65535},
                    OversizeRow{101, 101, ckRepCombos2, 101, 100}));

// Below the limit everything works, up to the last slot of the arrays.
TEST(FullArrays, HundredPositionsOfOneValue) {
  for (TComboKind kind : oracle::kindsWhere(oracle::allowsRepetition)) {
    SCOPED_TRACE(oracle::nameOf(kind));
    TComboSet set;
    // With a single value there is one arrangement whatever the kind: 1^100 = 1 for permutations
    // with repetition and C(100, 100) = 1 for combinations with repetition. So one step succeeds
    // and the second returns false.
    set.Configure(100, 1, kind);
    EXPECT_EQ(set.Total, 1);
    ASSERT_TRUE(set.NextArrangement());
    EXPECT_EQ(selectedOf(set), Arrangement(100, 1));
    EXPECT_FALSE(set.NextArrangement());
    // Positions count from 1, so the hundredth value sits in Selected[100]; the slot after it must
    // still be 0 once the walk has ended.
    EXPECT_EQ(set.Selected[101], 0);
    // A finished walk does not block selection: rank 1 brings the arrangement back without another
    // Configure.
    ASSERT_TRUE(set.SeekRank(1));
    EXPECT_EQ(selectedOf(set), Arrangement(100, 1));
  }
}

TEST(FullArrays, HundredOfOneHundredClampsToHundredPermutations) {
  TComboSet set;
  // Without repetition the clamp of n to 100 pulls r down to 100 as well, so this set does have
  // arrangements. Total is therefore -1, as 100! is far beyond 2^63, and not the 0 of an r that
  // stays above 100.
  set.Configure(101, 101, ckLexPerms);
  EXPECT_EQ(set.R, 100);
  EXPECT_EQ(set.N, 100);
  EXPECT_EQ(set.Total, -1);
}

// Long runs of taken values up to n = 100, against std::next_permutation.
using PermWalk = ConfigurationCase;

class LongPermutationWalks : public testing::TestWithParam<PermWalk> {};

// Walks the engine and the oracle in lockstep. Each pass compares first and advances the oracle
// afterwards, so expected must start as the first arrangement. The oracle also steps after the
// last comparison, so a row needs at least 3001 arrangements; 7 of 12 has 12!/5! = 3,991,680.
TEST_P(LongPermutationWalks, FollowTheLexicographicSuccessor) {
  const PermWalk& c = GetParam();
  const bool descending = oracle::isDescending(c.kind);
  TComboSet set;
  c.configure(set);
  Arrangement expected(c.r);
  // Ascending kinds start at 1, 2, ..., r and descending ones at n, n - 1, ...; for 11 of 12
  // descending that is 12 down to 2.
  for (int i = 0; i < c.r; ++i) expected[i] = descending ? c.n - i : i + 1;
  for (int step = 0; step < 3000; ++step) {
    ASSERT_TRUE(set.NextArrangement()) << "step " << step;
    ASSERT_EQ(selectedOf(set), expected) << "step " << step;
    ASSERT_TRUE(oracle::flagsMatchSelection(set)) << "step " << step;
    ASSERT_TRUE(oracle::stepPartialPermutation(expected, c.n, descending));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, LongPermutationWalks,
                         testing::Values(PermWalk{100, 100, ckLexPerms}, PermWalk{99, 100, ckLexPerms},
                                         PermWalk{95, 100, ckLexPerms}, PermWalk{60, 100, ckLexPerms},
                                         PermWalk{100, 100, ckLexPermsDesc}, PermWalk{99, 100, ckLexPermsDesc},
                                         PermWalk{95, 100, ckLexPermsDesc}, PermWalk{60, 100, ckLexPermsDesc},
                                         PermWalk{7, 12, ckLexPerms}, PermWalk{11, 12, ckLexPermsDesc}));

// Counts of 2^63 or more show as -1: every rank is refused, the walk itself
// still runs, since its arrangements fit the arrays.
using UncountableRow = ConfigurationCase;

class UncountableSets : public testing::TestWithParam<UncountableRow> {};

TEST_P(UncountableSets, RefuseEveryRankButStillStep) {
  const UncountableRow& c = GetParam();
  const TComboKind kind = c.kind;
  TComboSet walked;
  c.configure(walked);
  EXPECT_EQ(walked.Total, -1);
  ASSERT_TRUE(walked.NextArrangement());
  // Only membership is checked here, not the order: the values must form a legal arrangement of
  // the kind.
  EXPECT_TRUE(oracle::isArrangement(selectedOf(walked), c.n, kind));
  ASSERT_TRUE(walked.NextArrangement());
  EXPECT_TRUE(oracle::isArrangement(selectedOf(walked), c.n, kind));

  for (std::int64_t rank : {std::int64_t{1}, std::int64_t{2}, INT64_MAX}) {
    // A fresh set for each rank, so that one refusal cannot influence the next. Used is compared
    // with a copy taken before the call, as a refused rank must leave the flags as Configure set
    // them.
    TComboSet set;
    c.configure(set);
    const TComboSet before = set;
    EXPECT_FALSE(set.SeekRank(rank)) << rank;
    EXPECT_FALSE(TComboSet::RankIsValid(set.R, set.N, rank, kind));
    EXPECT_TRUE(std::equal(before.Used, before.Used + TComboSet::SlotCount, set.Used));
  }
}

// Several rows sit right at the limit: 2^63 and 8^21 are both exactly 2^63, one more than the
// largest std::int64_t, and 21! is the first factorial beyond it, 20! being 2432902008176640000.
INSTANTIATE_TEST_SUITE_P(
    Table, UncountableSets,
    testing::Values(UncountableRow{21, 21, ckLexPerms}, UncountableRow{21, 21, ckLexPermsDesc},
                    UncountableRow{25, 30, ckLexPerms}, UncountableRow{10, 100, ckLexPerms},
                    UncountableRow{25, 71, ckLexCombos}, UncountableRow{25, 71, ckLexCombosDesc},
                    UncountableRow{25, 71, ckColexCombos}, UncountableRow{25, 71, ckColexCombosDesc},
                    UncountableRow{10, 100, ckRepPerms}, UncountableRow{10, 100, ckRepPermsDesc},
                    UncountableRow{64, 2, ckRepPerms2}, UncountableRow{63, 2, ckRepPerms},
                    UncountableRow{21, 8, ckRepPermsDesc}, UncountableRow{100, 100, ckRepCombos},
                    UncountableRow{100, 100, ckRepCombosDesc}, UncountableRow{33, 65535, ckLexCombos},
                    UncountableRow{50, 100, ckRepCombos2}));

// Kind bytes above 11: a set without arrangements, prepared like ckLexCombos.
struct HighKindRow {
  int kind;
  int r;
  int n;
};

void PrintTo(const HighKindRow& c, std::ostream* os) { *os << "kind" << c.kind << "_r" << c.r << "_n" << c.n; }

class KindsAboveEleven : public testing::TestWithParam<HighKindRow> {};

TEST_P(KindsAboveEleven, CountNothingStepNowhereAndRefuseEveryRank) {
  const HighKindRow& row = GetParam();
  TComboSet set;
  set.Configure(static_cast<std::uint16_t>(row.r), static_cast<std::uint16_t>(row.n), static_cast<TComboKind>(row.kind));
  // The expected clamps follow the engine's order, n before r: for r 7 and n 3, N stays 3 and R
  // comes down to 3.
  const int storedN = std::min(row.n, TComboSet::MaxIndexedValues);
  const int storedR = std::min(row.r, storedN);
  EXPECT_EQ(set.N, storedN);
  EXPECT_EQ(set.R, storedR);
  EXPECT_EQ(int{set.Kind}, row.kind);
  EXPECT_EQ(set.Total, 0);
  TComboSet kindZero;
  // Takes storedN because ckLexCombos itself keeps n up to 65535. Given the row's own n, 65535 of
  // 65535 would keep r above 100 and leave Selected all 0, which is no match for the clamped set.
  kindZero.Configure(static_cast<std::uint16_t>(row.r), static_cast<std::uint16_t>(storedN), ckLexCombos);
  EXPECT_TRUE(std::equal(kindZero.Selected, kindZero.Selected + TComboSet::SlotCount, set.Selected));
  EXPECT_TRUE(oracle::allZero(set.Used));
  // Copied after Configure, so the final comparison covers every refused step and rank together,
  // including those below 1.
  const TComboSet before = set;
  for (int call = 0; call < 3; ++call) EXPECT_FALSE(set.NextArrangement());
  for (std::int64_t rank : {std::int64_t{1}, std::int64_t{0}, std::int64_t{-1}, INT64_MAX}) {
    EXPECT_FALSE(set.SeekRank(rank)) << rank;
  }
  EXPECT_TRUE(oracle::sameState(set, before));
}

INSTANTIATE_TEST_SUITE_P(Table, KindsAboveEleven,
                         testing::Values(HighKindRow{12, 3, 5}, HighKindRow{13, 3, 5}, HighKindRow{100, 6, 6},
                                         HighKindRow{200, 150, 150}, HighKindRow{255, 7, 3}, HighKindRow{12, 0, 0},
                                         HighKindRow{128, 65535, 65535}));

}  // namespace
