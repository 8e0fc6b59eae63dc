// Stepping and selection by rank against brute-force enumeration.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ArrangementOracle.h"
#include "UcomboV2.h"

namespace {

using oracle::Arrangement;
using oracle::selectedOf;

// What an arrangement of the kind must hold beside positions 1..R.
void expectCleanArrangement(const TComboSet& set, bool afterSeek) {
  // The range test relies on the enum keeping the kinds from ckRepCombos to ckRepCombosDesc next
  // to each other; a kind added between them would be held to the same rule for slot 0.
  const bool repCombo = set.Kind >= ckRepCombos && set.Kind <= ckRepCombosDesc;
  // Slot 0 lies outside the arrangement. It must be 0, except that combinations with repetition
  // hold 1 there after a seek, and still do when the walk steps on from that seek.
  EXPECT_EQ(set.Selected[0], afterSeek && repCombo ? 1 : 0);
  for (int slot = set.R + 1; slot < TComboSet::SlotCount; ++slot) ASSERT_EQ(set.Selected[slot], 0) << "slot " << slot;
  if (oracle::usesTakenFlags(set.Kind)) {
    EXPECT_TRUE(oracle::flagsMatchSelection(set));
  } else {
    EXPECT_TRUE(oracle::allZero(set.Used));
  }
}

struct SmallConfig {
  int r;
  int n;
  // The r that the set must hold after Configure. Without repetition it is cut down to n, so
  // asking for 5 of 3 stores 3; with repetition it stays 5.
  int storedR;
};

// Covers every r and n from 1 to 6, r above n included, which makes 36 sets for a kind. The
// longest brute-force list is then 6^6 = 46656 arrangements.
std::vector<SmallConfig> smallConfigs(TComboKind kind) {
  std::vector<SmallConfig> configs;
  for (int n = 1; n <= 6; ++n) {
    for (int r = 1; r <= 6; ++r) configs.push_back({r, n, oracle::allowsRepetition(kind) ? r : std::min(r, n)});
  }
  return configs;
}

std::string describe(TComboKind kind, const SmallConfig& config) {
  std::ostringstream text;
  text << oracle::nameOf(kind) << ", r " << config.r << ", n " << config.n;
  return text.str();
}

class KindWalk : public testing::TestWithParam<TComboKind> {
protected:
  TComboKind kind() const { return GetParam(); }

  // The set configured as the small configuration asks, and the brute-force
  // list of its arrangements.
  std::vector<Arrangement> configure(TComboSet& set, const SmallConfig& config) const {
    set.Configure(static_cast<std::uint16_t>(config.r), static_cast<std::uint16_t>(config.n), kind());
    // The set is given the r that was asked for, but the list is built with the stored one, so the
    // comparison also shows that Configure cut r as expected.
    return oracle::allArrangements(config.storedR, config.n, kind());
  }
};

// Compares every step with the list in order, then looks at the end in two stages: the first
// refused call, which may still change the flags, and later calls, which must change nothing.
TEST_P(KindWalk, YieldsExactlyTheBruteForceSequenceThenStaysEnded) {
  for (const SmallConfig& config : smallConfigs(kind())) {
    SCOPED_TRACE(describe(kind(), config));
    TComboSet set;
    const std::vector<Arrangement> expected = configure(set, config);
    ASSERT_EQ(set.R, config.storedR);
    ASSERT_EQ(set.N, config.n);
    ASSERT_EQ(set.Total, static_cast<std::int64_t>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
      ASSERT_TRUE(set.NextArrangement()) << "arrangement " << k + 1;
      ASSERT_EQ(selectedOf(set), expected[k]) << "arrangement " << k + 1;
      expectCleanArrangement(set, false);
    }
    // The refused call must leave the last arrangement in Selected, where a caller can still read
    // it.
    ASSERT_FALSE(set.NextArrangement());
    EXPECT_EQ(selectedOf(set), expected.back());
    // The end of the permutation kinds frees the flags of positions 2 to r.
    for (int v = 0; v < TComboSet::SlotCount; ++v) {
      // One flag may stay set, that of the value in position 1. After ckLexPerms 3 of 5 ends on
      // 543, Used[5] is 1 while the flags of 4 and 3 are free again.
      const bool taken = oracle::usesTakenFlags(kind()) && v == expected.back().front();
      EXPECT_EQ(set.Used[v], taken ? 1 : 0) << "value " << v;
    }
    // Taken after the first refused call, since that call frees flags; a snapshot from before it
    // would differ for permutation kinds with more than one position.
    const TComboSet ended = set;
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(set.NextArrangement());
    EXPECT_TRUE(oracle::sameState(set, ended));
  }
}

// One set serves all ranks without being configured again, so a seek also has to work from the
// state that the previous seek and step left behind.
TEST_P(KindWalk, SeekEveryRankThenStepToTheNext) {
  for (const SmallConfig& config : smallConfigs(kind())) {
    SCOPED_TRACE(describe(kind(), config));
    TComboSet set;
    const std::vector<Arrangement> expected = configure(set, config);
    const auto total = static_cast<std::int64_t>(expected.size());
    for (std::int64_t k = 1; k <= total; ++k) {
      ASSERT_TRUE(set.SeekRank(k)) << "rank " << k;
      // Ranks count from 1 and the list from 0: rank k is expected[k - 1], and the step after it
      // must give expected[k].
      ASSERT_EQ(selectedOf(set), expected[k - 1]) << "rank " << k;
      expectCleanArrangement(set, true);
      if (k < total) {
        ASSERT_TRUE(set.NextArrangement()) << "after rank " << k;
        ASSERT_EQ(selectedOf(set), expected[k]) << "after rank " << k;
        expectCleanArrangement(set, true);
      } else {
        EXPECT_FALSE(set.NextArrangement());
        EXPECT_FALSE(set.NextArrangement());
        EXPECT_EQ(selectedOf(set), expected.back());
      }
    }
    // A selection after the end starts the walk again from there.
    ASSERT_TRUE(set.SeekRank(1));
    // A set with one arrangement, such as 3 of 3 combinations, has no second one to step to.
    if (total > 1) {
      ASSERT_TRUE(set.NextArrangement());
      EXPECT_EQ(selectedOf(set), expected[1]);
    }
  }
}

// Larger sets, checked by rank: each step must advance the exact rank by one.
struct LargeConfig {
  int r;
  int n;
};

// Mixes huge sets with tiny ones that have many positions. As combinations, 100 of 101 has 101
// arrangements and 100 of 100 just one. Counts must fit a signed 64-bit integer, which 20! still
// does.
std::vector<LargeConfig> largeConfigs(TComboKind kind) {
  switch (oracle::infoOf(kind).family) {
    case oracle::Family::Combinations: return {{7, 60}, {4, 65535}, {60, 61}, {100, 101}, {100, 100}, {12, 40}};
    case oracle::Family::Permutations: return {{15, 16}, {19, 20}, {20, 20}, {16, 22}, {12, 25}, {5, 100}, {2, 100}};
    case oracle::Family::RepPermutations: return {{8, 100}, {30, 3}, {100, 1}, {5, 7}};
    case oracle::Family::RepCombinations: return {{10, 100}, {100, 2}, {100, 1}, {40, 5}};
  }
  // Reached only by a family outside the four cases; the test would then loop over no sets.
  return {};
}

TEST_P(KindWalk, StepsFromSelectedRanksOfLargeSetsAdvanceTheRankByOne) {
  constexpr std::int64_t kSteps = 3000;
  for (const LargeConfig& config : largeConfigs(kind())) {
    SCOPED_TRACE("r " + std::to_string(config.r) + ", n " + std::to_string(config.n));
    TComboSet set;
    set.Configure(static_cast<std::uint16_t>(config.r), static_cast<std::uint16_t>(config.n), kind());
    const oracle::Count exact = oracle::exactCount(config.r, config.n, kind());
    ASSERT_TRUE(static_cast<oracle::Count>(set.Total) == exact);
    const std::int64_t total = set.Total;
    // Starts at the front, at two places inside and 3000 steps before the end, so that the last
    // walk runs into the end of the set.
    for (std::int64_t start : {std::int64_t{1}, total / 3, total / 2 + 7, total - kSteps}) {
      // Small sets lose some of these starts. With 101 arrangements they are 1, 33, 57 and -2899,
      // and the last is skipped; with a single arrangement only rank 1 remains.
      if (start < 1 || start > total) continue;
      ASSERT_TRUE(set.SeekRank(start)) << "rank " << start;
      for (std::int64_t k = start;; ++k) {
        const Arrangement current = selectedOf(set);
        ASSERT_TRUE(oracle::isArrangement(current, config.n, kind())) << "rank " << k;
        // The rank is worked out afresh from the values, so a skipped or repeated arrangement
        // shows at the very step where it happens.
        ASSERT_EQ(oracle::rankOf(current, config.n, kind(), exact), k);
        expectCleanArrangement(set, true);
        // This test must come before the one on kSteps. For the start at total - kSteps both hold
        // at the same k, and the other order would leave the loop without checking that the walk
        // ends.
        if (k == total) {
          ASSERT_FALSE(set.NextArrangement());
          break;
        }
        if (k == start + kSteps) break;
        ASSERT_TRUE(set.NextArrangement()) << "after rank " << k;
      }
    }
  }
}

// The last argument names the tests after their kinds. GoogleTest needs these names to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(AllKinds, KindWalk, testing::ValuesIn(oracle::allKinds()),
                         [](const testing::TestParamInfo<TComboKind>& info) { return oracle::nameOf(info.param); });

// Sets whose count cannot be held still step: their arrangements fit.
TEST(UncountableWalk, TwentyOneOfTwentyOneStepsOn) {
  TComboSet set;
  set.Configure(21, 21, ckLexPerms);
  // 21! is about 5.1 * 10^19, above the signed 64-bit limit of about 9.2 * 10^18, so Total holds
  // -1 in place of a count. Code that reads Total must not take -1 for an empty set.
  ASSERT_EQ(set.Total, -1);
  Arrangement first(21);
  for (int i = 0; i < 21; ++i) first[i] = i + 1;
  ASSERT_TRUE(set.NextArrangement());
  EXPECT_EQ(selectedOf(set), first);
  ASSERT_TRUE(set.NextArrangement());
  // The second order differs from the first in its last two positions, so it ends in 21, 20.
  std::swap(first[19], first[20]);
  EXPECT_EQ(selectedOf(set), first);
  EXPECT_TRUE(oracle::flagsMatchSelection(set));
}

// The walks named for these sets, written out.
struct WalkList {
  // Kept as a plain byte so that rows can also carry numbers such as 12 and 200, whose walks are
  // expected to be empty.
  std::uint8_t kind;
  int r;
  int n;
  std::string arrangements;  // digits per arrangement, separated by spaces
};

void PrintTo(const WalkList& c, std::ostream* os) { *os << oracle::nameOf(c.kind) << "_r" << c.r << "_n" << c.n; }

// Splits at white space and reads one value per character, so "12 13" gives {1, 2} and {1, 3}. An
// empty text gives an empty list, which matches a walk whose first step is refused.
std::vector<Arrangement> parse(const std::string& text) {
  std::vector<Arrangement> list;
  std::istringstream words(text);
  std::string word;
  while (words >> word) {
    Arrangement values;
    for (char digit : word) values.push_back(digit - '0');
    list.push_back(values);
  }
  return list;
}

class NamedWalks : public testing::TestWithParam<WalkList> {};

TEST_P(NamedWalks, YieldTheListedArrangements) {
  const WalkList& row = GetParam();
  TComboSet set;
  set.Configure(static_cast<std::uint16_t>(row.r), static_cast<std::uint16_t>(row.n), static_cast<TComboKind>(row.kind));
  std::vector<Arrangement> walked;
  while (set.NextArrangement()) walked.push_back(selectedOf(set));
  // Comparing whole lists catches a walk that stops early or runs on as well as one in the wrong
  // order.
  EXPECT_EQ(walked, parse(row.arrangements));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NamedWalks,
    testing::Values(WalkList{ckLexCombos, 3, 5, "123 124 125 134 135 145 234 235 245 345"},
                    WalkList{ckLexCombosDesc, 3, 5, "345 245 235 234 145 135 134 125 124 123"},
                    WalkList{ckColexCombos, 3, 5, "123 124 134 234 125 135 235 145 245 345"},
                    WalkList{ckColexCombosDesc, 3, 5, "345 245 145 235 135 125 234 134 124 123"},
                    WalkList{ckLexPerms, 3, 3, "123 132 213 231 312 321"},
                    WalkList{ckLexPermsDesc, 3, 3, "321 312 231 213 132 123"},
                    WalkList{ckRepPerms, 3, 2, "111 112 121 122 211 212 221 222"},
                    WalkList{ckRepPerms2, 3, 2, "111 112 121 122 211 212 221 222"},
                    WalkList{ckRepPermsDesc, 3, 2, "222 221 212 211 122 121 112 111"},
                    WalkList{ckRepCombos, 2, 3, "11 12 13 22 23 33"},
                    WalkList{ckRepCombos2, 2, 3, "11 12 13 22 23 33"},
                    WalkList{ckRepCombosDesc, 2, 3, "33 23 22 13 12 11"},
                    WalkList{ckRepCombos, 3, 2, "111 112 122 222"},
                    WalkList{ckRepCombosDesc, 3, 2, "222 122 112 111"}, WalkList{ckRepPerms, 4, 1, "1111"},
                    WalkList{ckRepPermsDesc, 4, 1, "1111"}, WalkList{ckRepCombos, 4, 1, "1111"},
                    WalkList{ckRepCombosDesc, 4, 1, "1111"}, WalkList{ckLexCombos, 4, 4, "1234"},
                    WalkList{ckLexCombosDesc, 4, 4, "1234"}, WalkList{ckColexCombos, 4, 4, "1234"},
                    WalkList{ckColexCombosDesc, 4, 4, "1234"}, WalkList{ckLexCombos, 1, 5, "1 2 3 4 5"},
                    WalkList{ckLexPerms, 1, 5, "1 2 3 4 5"}, WalkList{ckColexCombos, 1, 5, "1 2 3 4 5"},
                    WalkList{ckRepPerms, 1, 5, "1 2 3 4 5"}, WalkList{ckRepPerms2, 1, 5, "1 2 3 4 5"},
                    WalkList{ckRepCombos, 1, 5, "1 2 3 4 5"}, WalkList{ckRepCombos2, 1, 5, "1 2 3 4 5"},
                    WalkList{ckLexCombosDesc, 1, 5, "5 4 3 2 1"}, WalkList{ckLexPermsDesc, 1, 5, "5 4 3 2 1"},
                    WalkList{ckColexCombosDesc, 1, 5, "5 4 3 2 1"}, WalkList{ckRepPermsDesc, 1, 5, "5 4 3 2 1"},
                    WalkList{ckRepCombosDesc, 1, 5, "5 4 3 2 1"}, WalkList{12, 3, 5, ""}, WalkList{200, 3, 5, ""}));

TEST(GameWalk, SixOfSixPermutations) {
  TComboSet set;
  set.Configure(6, 6, ckLexPerms);
  int count = 0;
  Arrangement second;
  Arrangement last;
  while (set.NextArrangement()) {
    ++count;
    if (count == 1) {
      EXPECT_EQ(selectedOf(set), (Arrangement{1, 2, 3, 4, 5, 6}));
    }
    if (count == 2) second = selectedOf(set);
    // Copied at every step, because the loop learns that an arrangement was the last only from the
    // refused call after it. The check below then shows that this call left Selected alone.
    last = selectedOf(set);
  }
  EXPECT_EQ(count, 720);
  EXPECT_EQ(second, (Arrangement{1, 2, 3, 4, 6, 5}));
  EXPECT_EQ(last, (Arrangement{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(selectedOf(set), last);
  for (int size = 4; size <= 6; ++size) {
    TComboSet counted;
    counted.Configure(static_cast<std::uint16_t>(size), static_cast<std::uint16_t>(size), ckLexPermsDesc);
    std::int64_t steps = 0;
    while (counted.NextArrangement()) ++steps;
    // Steps a descending walk to its end for 4, 5 and 6 values, which should take 24, 120 and 720
    // steps.
    EXPECT_EQ(steps, counted.Total);
  }
}

}  // namespace
