// Stepping and selection by rank against brute-force enumeration.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ComboOracle.h"
#include "UcomboV2/UcomboV2.h"

namespace {

using oracle::Arrangement;
using oracle::selectedOf;

bool usesFlags(TComboKind kind) { return kind == ckLexPerms || kind == ckLexPermsDesc; }

// What an arrangement of the kind must hold beside positions 1..R.
void expectCleanArrangement(const TComboSet& set, bool afterSeek) {
  const bool repCombo = set.Kind >= ckRepCombos && set.Kind <= ckRepCombosDesc;
  EXPECT_EQ(set.Selected[0], afterSeek && repCombo ? 1 : 0);
  for (int slot = set.R + 1; slot < 102; ++slot) ASSERT_EQ(set.Selected[slot], 0) << "slot " << slot;
  if (usesFlags(set.Kind)) {
    EXPECT_TRUE(oracle::flagsMatchSelection(set));
  } else {
    EXPECT_TRUE(oracle::allZero(set.Used));
  }
}

struct SmallConfig {
  int r;
  int n;
  int storedR;
};

std::vector<SmallConfig> smallConfigs(TComboKind kind) {
  std::vector<SmallConfig> configs;
  for (int n = 1; n <= 6; ++n) {
    for (int r = 1; r <= 6; ++r) configs.push_back({r, n, oracle::allowsRepetition(kind) ? r : std::min(r, n)});
  }
  return configs;
}

std::string describe(TComboKind kind, const SmallConfig& config) {
  std::ostringstream text;
  text << "kind " << int{kind} << ", r " << config.r << ", n " << config.n;
  return text.str();
}

class KindWalk : public testing::TestWithParam<int> {
protected:
  TComboKind kind() const { return static_cast<TComboKind>(GetParam()); }
};

TEST_P(KindWalk, YieldsExactlyTheBruteForceSequenceThenStaysEnded) {
  for (const SmallConfig& config : smallConfigs(kind())) {
    SCOPED_TRACE(describe(kind(), config));
    const std::vector<Arrangement> expected = oracle::allArrangements(config.storedR, config.n, kind());
    TComboSet set;
    set.Configure(static_cast<std::uint16_t>(config.r), static_cast<std::uint16_t>(config.n), kind());
    ASSERT_EQ(set.R, config.storedR);
    ASSERT_EQ(set.N, config.n);
    ASSERT_EQ(set.Total, static_cast<std::int64_t>(expected.size()));
    for (std::size_t k = 0; k < expected.size(); ++k) {
      ASSERT_TRUE(set.NextArrangement()) << "arrangement " << k + 1;
      ASSERT_EQ(selectedOf(set), expected[k]) << "arrangement " << k + 1;
      expectCleanArrangement(set, false);
    }
    ASSERT_FALSE(set.NextArrangement());
    EXPECT_EQ(selectedOf(set), expected.back());
    // The end of kinds 1 and 3 frees the flags of positions 2 to r.
    for (int v = 0; v < 102; ++v) {
      const bool taken = usesFlags(kind()) && v == expected.back().front();
      EXPECT_EQ(set.Used[v], taken ? 1 : 0) << "value " << v;
    }
    const TComboSet ended = set;
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(set.NextArrangement());
    EXPECT_TRUE(oracle::sameState(set, ended));
  }
}

TEST_P(KindWalk, SeekEveryRankThenStepToTheNext) {
  for (const SmallConfig& config : smallConfigs(kind())) {
    SCOPED_TRACE(describe(kind(), config));
    const std::vector<Arrangement> expected = oracle::allArrangements(config.storedR, config.n, kind());
    TComboSet set;
    set.Configure(static_cast<std::uint16_t>(config.r), static_cast<std::uint16_t>(config.n), kind());
    const auto total = static_cast<std::int64_t>(expected.size());
    for (std::int64_t k = 1; k <= total; ++k) {
      ASSERT_TRUE(set.SeekRank(k)) << "rank " << k;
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

std::vector<LargeConfig> largeConfigs(TComboKind kind) {
  switch (oracle::infoOf(kind).shape) {
    case oracle::Shape::Combination: return {{7, 60}, {4, 65535}, {60, 61}, {100, 101}, {100, 100}, {12, 40}};
    case oracle::Shape::Permutation: return {{15, 16}, {19, 20}, {20, 20}, {16, 22}, {12, 25}, {5, 100}, {2, 100}};
    case oracle::Shape::Sequence: return {{8, 100}, {30, 3}, {100, 1}, {5, 7}};
    case oracle::Shape::NonDecreasing: return {{10, 100}, {100, 2}, {100, 1}, {40, 5}};
  }
  return {};
}

TEST_P(KindWalk, StepsFromSelectedRanksOfLargeSetsAdvanceTheRankByOne) {
  constexpr std::int64_t kSteps = 3000;
  for (const LargeConfig& config : largeConfigs(kind())) {
    SCOPED_TRACE("r " + std::to_string(config.r) + ", n " + std::to_string(config.n));
    TComboSet set;
    set.Configure(static_cast<std::uint16_t>(config.r), static_cast<std::uint16_t>(config.n), kind());
    const oracle::Wide exact = oracle::exactCount(config.r, config.n, kind());
    ASSERT_TRUE(static_cast<oracle::Wide>(set.Total) == exact);
    const std::int64_t total = set.Total;
    for (std::int64_t start : {std::int64_t{1}, total / 3, total / 2 + 7, total - kSteps}) {
      if (start < 1 || start > total) continue;
      ASSERT_TRUE(set.SeekRank(start)) << "rank " << start;
      for (std::int64_t k = start;; ++k) {
        const Arrangement current = selectedOf(set);
        ASSERT_TRUE(oracle::isArrangement(current, config.n, kind())) << "rank " << k;
        ASSERT_TRUE(oracle::rankOf(current, config.n, kind(), exact) == static_cast<oracle::Wide>(k)) << "rank " << k;
        expectCleanArrangement(set, true);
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

INSTANTIATE_TEST_SUITE_P(AllKinds, KindWalk, testing::Range(0, 12), [](const testing::TestParamInfo<int>& info) {
  return "Kind" + std::to_string(info.param);
});

// Sets whose count cannot be held still step: their arrangements fit.
TEST(UncountableWalk, TwentyOneOfTwentyOneStepsOn) {
  TComboSet set;
  set.Configure(21, 21, ckLexPerms);
  ASSERT_EQ(set.Total, -1);
  Arrangement first(21);
  for (int i = 0; i < 21; ++i) first[i] = i + 1;
  ASSERT_TRUE(set.NextArrangement());
  EXPECT_EQ(selectedOf(set), first);
  ASSERT_TRUE(set.NextArrangement());
  std::swap(first[19], first[20]);
  EXPECT_EQ(selectedOf(set), first);
  EXPECT_TRUE(oracle::flagsMatchSelection(set));
}

// The walks named for these sets, written out.
struct WalkList {
  int kind;
  int r;
  int n;
  std::string arrangements;  // digits per arrangement, separated by spaces
};

void PrintTo(const WalkList& c, std::ostream* os) { *os << "kind" << c.kind << "_r" << c.r << "_n" << c.n; }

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
  EXPECT_EQ(walked, parse(row.arrangements));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NamedWalks,
    testing::Values(WalkList{0, 3, 5, "123 124 125 134 135 145 234 235 245 345"},
                    WalkList{2, 3, 5, "345 245 235 234 145 135 134 125 124 123"},
                    WalkList{4, 3, 5, "123 124 134 234 125 135 235 145 245 345"},
                    WalkList{5, 3, 5, "345 245 145 235 135 125 234 134 124 123"},
                    WalkList{1, 3, 3, "123 132 213 231 312 321"}, WalkList{3, 3, 3, "321 312 231 213 132 123"},
                    WalkList{6, 3, 2, "111 112 121 122 211 212 221 222"},
                    WalkList{7, 3, 2, "111 112 121 122 211 212 221 222"},
                    WalkList{8, 3, 2, "222 221 212 211 122 121 112 111"}, WalkList{9, 2, 3, "11 12 13 22 23 33"},
                    WalkList{10, 2, 3, "11 12 13 22 23 33"}, WalkList{11, 2, 3, "33 23 22 13 12 11"},
                    WalkList{9, 3, 2, "111 112 122 222"}, WalkList{11, 3, 2, "222 122 112 111"},
                    WalkList{6, 4, 1, "1111"}, WalkList{8, 4, 1, "1111"}, WalkList{9, 4, 1, "1111"},
                    WalkList{11, 4, 1, "1111"}, WalkList{0, 4, 4, "1234"}, WalkList{2, 4, 4, "1234"},
                    WalkList{4, 4, 4, "1234"}, WalkList{5, 4, 4, "1234"}, WalkList{0, 1, 5, "1 2 3 4 5"},
                    WalkList{1, 1, 5, "1 2 3 4 5"}, WalkList{4, 1, 5, "1 2 3 4 5"}, WalkList{6, 1, 5, "1 2 3 4 5"},
                    WalkList{7, 1, 5, "1 2 3 4 5"}, WalkList{9, 1, 5, "1 2 3 4 5"}, WalkList{10, 1, 5, "1 2 3 4 5"},
                    WalkList{2, 1, 5, "5 4 3 2 1"}, WalkList{3, 1, 5, "5 4 3 2 1"}, WalkList{5, 1, 5, "5 4 3 2 1"},
                    WalkList{8, 1, 5, "5 4 3 2 1"}, WalkList{11, 1, 5, "5 4 3 2 1"}, WalkList{12, 3, 5, ""},
                    WalkList{200, 3, 5, ""}));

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
    EXPECT_EQ(steps, counted.Total);
  }
}

}  // namespace
