// Selection by rank: the named ranks, refusals and what they leave behind,
// large ranks, and the counts that the rounding puts off by one.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "ArrangementOracle.h"
#include "ConfigurationCase.h"
#include "UcomboV2.h"

namespace {

using oracle::Arrangement;
using oracle::selectedOf;
using oracle::Wide;

Arrangement digits(const std::string& text) {
  Arrangement values;
  for (char digit : text) values.push_back(digit - '0');
  return values;
}

struct NamedRank {
  TComboKind kind;
  std::int64_t rank;
  std::string arrangement;
};

void PrintTo(const NamedRank& c, std::ostream* os) { *os << oracle::nameOf(c.kind) << "_rank" << c.rank; }

// The arrangement of a listed rank, with the flags of its values where the kind keeps them.
void expectListedArrangement(std::uint16_t r, std::uint16_t n, const NamedRank& row) {
  TComboSet set;
  set.Configure(r, n, row.kind);
  ASSERT_TRUE(set.SeekRank(row.rank));
  EXPECT_EQ(selectedOf(set), digits(row.arrangement));
  if (oracle::usesTakenFlags(row.kind)) {
    EXPECT_TRUE(oracle::flagsMatchSelection(set));
  } else {
    EXPECT_TRUE(oracle::allZero(set.Used));
  }
}

class SixOfSixRanks : public testing::TestWithParam<NamedRank> {};

TEST_P(SixOfSixRanks, SelectTheListedOrder) { expectListedArrangement(6, 6, GetParam()); }

std::vector<NamedRank> sixOfSixRows() {
  const std::vector<std::pair<std::int64_t, std::string>> ranks = {
      {1, "123456"},   {2, "123465"},   {120, "165432"}, {121, "213456"},
      {360, "365421"}, {361, "412356"}, {719, "654312"}, {720, "654321"}};
  std::vector<NamedRank> rows;
  for (const auto& [rank, text] : ranks) {
    rows.push_back({ckLexPerms, rank, text});
    rows.push_back({ckLexPermsDesc, 721 - rank, text});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, SixOfSixRanks, testing::ValuesIn(sixOfSixRows()));

class ThreeOfFiveRanks : public testing::TestWithParam<NamedRank> {};

TEST_P(ThreeOfFiveRanks, SelectTheListedArrangement) { expectListedArrangement(3, 5, GetParam()); }

std::vector<NamedRank> threeOfFiveRows() {
  const std::vector<std::pair<std::vector<TComboKind>, std::vector<std::pair<std::int64_t, std::string>>>> lists = {
      {{ckLexCombos}, {{1, "123"}, {2, "124"}, {5, "135"}, {9, "245"}, {10, "345"}}},
      {{ckLexCombosDesc}, {{1, "345"}, {2, "245"}, {5, "145"}, {9, "124"}, {10, "123"}}},
      {{ckColexCombos}, {{1, "123"}, {2, "124"}, {5, "125"}, {9, "245"}, {10, "345"}}},
      {{ckColexCombosDesc}, {{1, "345"}, {2, "245"}, {5, "135"}, {9, "124"}, {10, "123"}}},
      {{ckLexPerms}, {{1, "123"}, {2, "124"}, {30, "325"}, {59, "542"}, {60, "543"}}},
      {{ckLexPermsDesc}, {{1, "543"}, {2, "542"}, {30, "341"}, {59, "124"}, {60, "123"}}},
      {{ckRepPerms, ckRepPerms2}, {{1, "111"}, {2, "112"}, {62, "332"}, {124, "554"}, {125, "555"}}},
      {{ckRepPermsDesc}, {{1, "555"}, {2, "554"}, {62, "334"}, {124, "112"}, {125, "111"}}},
      {{ckRepCombos, ckRepCombos2}, {{1, "111"}, {2, "112"}, {17, "223"}, {34, "455"}, {35, "555"}}},
      {{ckRepCombosDesc}, {{1, "555"}, {2, "455"}, {17, "225"}, {34, "112"}, {35, "111"}}},
  };
  std::vector<NamedRank> rows;
  for (const auto& [kinds, ranks] : lists) {
    for (TComboKind kind : kinds) {
      for (const auto& [rank, text] : ranks) rows.push_back({kind, rank, text});
    }
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, ThreeOfFiveRanks, testing::ValuesIn(threeOfFiveRows()));

TEST(OnePositionRanks, RankKIsValueKOrItsMirror) {
  for (const oracle::KindInfo& info : oracle::Kinds) {
    const bool descending = info.direction == oracle::Direction::Descending;
    TComboSet set;
    set.Configure(1, 5, info.kind);
    for (std::int64_t k = 1; k <= 5; ++k) {
      ASSERT_TRUE(set.SeekRank(k)) << info.name << ", rank " << k;
      EXPECT_EQ(set.Selected[1], descending ? 6 - k : k) << info.name << ", rank " << k;
    }
    EXPECT_FALSE(set.SeekRank(6)) << info.name;
  }
}

std::vector<std::int64_t> refusedRanks(std::int64_t total) {
  return {0, -1, INT64_MIN, total + 1, 4294967297, INT64_MAX};
}

void expectRefusal(TComboSet& set, std::int64_t rank, std::uint8_t kind) {
  SCOPED_TRACE(oracle::nameOf(kind) + ", rank " + std::to_string(rank));
  const TComboSet before = set;
  TComboSet untouched = set;
  ASSERT_FALSE(set.SeekRank(rank));
  EXPECT_EQ(set.R, before.R);
  EXPECT_EQ(set.N, before.N);
  EXPECT_EQ(set.Total, before.Total);
  EXPECT_EQ(set.Kind, before.Kind);
  EXPECT_TRUE(std::equal(before.Used, before.Used + 102, set.Used));
  if (oracle::clearsSelectedOnRefusal(kind)) {
    EXPECT_TRUE(oracle::allZero(set.Selected));
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(set.NextArrangement());
    EXPECT_TRUE(oracle::allZero(set.Selected));
  } else {
    EXPECT_TRUE(oracle::sameState(set, before));
    // The walk goes on as if the refused call had not been made.
    for (int call = 0; call < 3; ++call) {
      EXPECT_EQ(set.NextArrangement(), untouched.NextArrangement());
      EXPECT_TRUE(oracle::sameState(set, untouched));
    }
  }
}

// Refused before the first step, mid-walk and after the end, in shapes whose
// steps take different ways: one position, all values, few of many.
TEST(RefusedRanks, FromBeforeFirstFromMidWalkAndFromTheEnd) {
  struct Shape {
    std::uint16_t r;
    std::uint16_t n;
  };
  for (const Shape shape : {Shape{3, 5}, Shape{1, 5}, Shape{3, 3}, Shape{6, 6}, Shape{2, 7}}) {
    for (int kind = 0; kind <= static_cast<int>(oracle::Kinds.size()); ++kind) {
      SCOPED_TRACE(testing::Message() << "r " << shape.r << ", n " << shape.n);
      const auto k = static_cast<TComboKind>(kind);
      TComboSet set;
      set.Configure(shape.r, shape.n, k);
      for (std::int64_t rank : refusedRanks(set.Total)) {
        for (int steps : {0, 1, 4, 200, 2000}) {
          set.Configure(shape.r, shape.n, k);
          for (int step = 0; step < steps; ++step) set.NextArrangement();
          expectRefusal(set, rank, k);
        }
      }
      // After a refusal an accepted rank is served as usual.
      if (oracle::findKind(k) && set.Total >= 2) {
        ASSERT_TRUE(set.SeekRank(2)) << oracle::nameOf(k);
        const Arrangement second = selectedOf(set);
        set.Configure(shape.r, shape.n, k);
        set.NextArrangement();
        set.NextArrangement();
        EXPECT_EQ(selectedOf(set), second) << oracle::nameOf(k);
      }
    }
  }
}

TEST(RefusedRanks, SixOfSixRightAfterConfigureLeavesTheBeforeFirstState) {
  for (std::int64_t rank : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{721}}) {
    TComboSet set;
    set.Configure(6, 6, ckLexPerms);
    const TComboSet before = set;
    EXPECT_FALSE(set.SeekRank(rank));
    EXPECT_TRUE(oracle::sameState(set, before));
    EXPECT_EQ(selectedOf(set), (Arrangement{0, 6, 5, 4, 3, 2}));
  }
}

// Ranks of 2^31 and more are served like any other.
using LargeRankConfig = ConfigurationCase;

class LargeRanks : public testing::TestWithParam<LargeRankConfig> {};

TEST_P(LargeRanks, SelectTheArrangementOfExactlyThatRank) {
  const LargeRankConfig& c = GetParam();
  TComboSet set;
  c.configure(set);
  const Wide exact = oracle::exactCount(c.r, c.n, set.Kind);
  ASSERT_TRUE(static_cast<Wide>(set.Total) == exact);
  for (std::int64_t rank : {std::int64_t{2147483648}, std::int64_t{2147483649}, std::int64_t{4294967297},
                            set.Total / 2, set.Total - 1, set.Total}) {
    ASSERT_TRUE(set.SeekRank(rank)) << rank;
    const Arrangement got = selectedOf(set);
    EXPECT_TRUE(oracle::isArrangement(got, c.n, set.Kind)) << rank;
    EXPECT_EQ(oracle::rankOf(got, c.n, set.Kind, exact), rank);
  }
  EXPECT_FALSE(set.SeekRank(set.Total + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Table, LargeRanks,
    testing::Values(LargeRankConfig{12, 40, ckLexCombos}, LargeRankConfig{12, 40, ckLexCombosDesc},
                    LargeRankConfig{12, 40, ckColexCombos}, LargeRankConfig{12, 40, ckColexCombosDesc},
                    LargeRankConfig{20, 20, ckLexPerms}, LargeRankConfig{20, 20, ckLexPermsDesc},
                    LargeRankConfig{16, 22, ckLexPerms}, LargeRankConfig{4, 65535, ckLexCombos},
                    LargeRankConfig{4, 65535, ckLexCombosDesc}, LargeRankConfig{4, 65535, ckColexCombos},
                    LargeRankConfig{4, 65535, ckColexCombosDesc}, LargeRankConfig{8, 100, ckRepPerms},
                    LargeRankConfig{8, 100, ckRepPerms2}, LargeRankConfig{8, 100, ckRepPermsDesc},
                    LargeRankConfig{10, 100, ckRepCombos}, LargeRankConfig{10, 100, ckRepCombos2},
                    LargeRankConfig{10, 100, ckRepCombosDesc}, LargeRankConfig{12, 60, ckRepCombosDesc}));

// The fourteen binomials that the rounding puts one off, in every kind of
// plain combinations. The counts stay as computed; a rank whose arrangement
// would lie beyond the true count is refused.
class RoundedBinomialSets : public testing::TestWithParam<oracle::RoundedBinomial> {};

TEST_P(RoundedBinomialSets, ServeEveryRankWithinTheTrueCountAndRefuseTheOneBeyond) {
  const oracle::RoundedBinomial& rounded = GetParam();
  for (TComboKind k : oracle::kindsOf(oracle::Family::Combinations)) {
    const bool descending = oracle::isDescending(k);
    TComboSet set;
    set.Configure(static_cast<std::uint16_t>(rounded.r), static_cast<std::uint16_t>(rounded.n), k);
    const Wide exact = oracle::exactBinomial(rounded.n, rounded.r);
    ASSERT_EQ(set.Total, static_cast<std::int64_t>(exact) + rounded.offset);
    const std::int64_t total = set.Total;
    for (std::int64_t rank : {std::int64_t{1}, std::int64_t{2}, std::int64_t{3}, total / 2, total - 1, total}) {
      SCOPED_TRACE(oracle::nameOf(k) + ", rank " + std::to_string(rank));
      const std::int64_t ascending = descending ? total - rank + 1 : rank;
      if (static_cast<Wide>(ascending) > exact) {
        EXPECT_FALSE(set.SeekRank(rank));
        EXPECT_TRUE(oracle::allZero(set.Selected));
        EXPECT_FALSE(set.NextArrangement());
        EXPECT_TRUE(oracle::allZero(set.Selected));
        continue;
      }
      ASSERT_TRUE(set.SeekRank(rank));
      const Arrangement got = selectedOf(set);
      ASSERT_TRUE(oracle::isArrangement(got, rounded.n, k));
      EXPECT_EQ(oracle::rankOf(got, rounded.n, k, static_cast<Wide>(total)), rank);
    }
  }
}

// "C<n>_<r>"; built by appending, as GCC 12 misreads a chain of + on a literal.
std::string RoundedBinomialName(const testing::TestParamInfo<oracle::RoundedBinomial>& info) {
  std::string name = "C";
  name += std::to_string(info.param.n);
  name += '_';
  name += std::to_string(info.param.r);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Table, RoundedBinomialSets, testing::ValuesIn(oracle::roundedBinomials()),
                         RoundedBinomialName);

// The eight counts one above the truth: as written, the extreme rank would
// run past n (the lexicographic kinds never ending, the co-lexicographic ones
// repeating a value).
class RoundedUpBinomialSets : public testing::TestWithParam<oracle::RoundedBinomial> {};

TEST_P(RoundedUpBinomialSets, RefuseTheExtremeRankAndServeTheOthers) {
  const oracle::RoundedBinomial& rounded = GetParam();
  ASSERT_EQ(rounded.offset, 1);
  const int r = rounded.r;
  const int n = rounded.n;
  Arrangement first(r);
  Arrangement last(r);
  for (int i = 0; i < r; ++i) {
    first[i] = i + 1;
    last[i] = n - r + 1 + i;
  }
  for (TComboKind kind : oracle::kindsOf(oracle::Family::Combinations)) {
    SCOPED_TRACE(oracle::nameOf(kind));
    TComboSet set;
    set.Configure(static_cast<std::uint16_t>(r), static_cast<std::uint16_t>(n), kind);
    if (oracle::isDescending(kind)) {
      EXPECT_FALSE(set.SeekRank(1));
      ASSERT_TRUE(set.SeekRank(2));
      EXPECT_EQ(selectedOf(set), last);
      ASSERT_TRUE(set.SeekRank(set.Total));
      EXPECT_EQ(selectedOf(set), first);
    } else {
      EXPECT_FALSE(set.SeekRank(set.Total));
      ASSERT_TRUE(set.SeekRank(set.Total - 1));
      EXPECT_EQ(selectedOf(set), last);
    }
    EXPECT_FALSE(set.NextArrangement());
  }
}

std::vector<oracle::RoundedBinomial> roundedUp() {
  std::vector<oracle::RoundedBinomial> up;
  for (const auto& rounded : oracle::roundedBinomials()) {
    if (rounded.offset > 0) up.push_back(rounded);
  }
  return up;
}

INSTANTIATE_TEST_SUITE_P(Table, RoundedUpBinomialSets, testing::ValuesIn(roundedUp()),
                         RoundedBinomialName);

// C(65, 30), C(65, 31) and C(65, 32) come one below the truth, also where they
// are only partial counts of a set that can be counted exactly (C(66, r), for
// instance). Selection there may shift by one, but every accepted rank must
// still give an arrangement, and a rank that would run past n is refused.
TEST(PartialCountsRoundedDown, SelectRealArrangementsOrRefuse) {
  struct Config {
    int r;
    int n;
    TComboKind kind;
  };
  std::vector<Config> configs;
  for (TComboKind kind : oracle::kindsOf(oracle::Family::Combinations)) {
    for (int n : {66, 67}) {
      for (int r = 1; r <= n; ++r) configs.push_back({r, n, kind});
    }
  }
  for (TComboKind kind : oracle::kindsOf(oracle::Family::RepCombinations)) {
    for (int top : {66, 67}) {
      for (int r = 1; r <= 100; ++r) {
        if (top - r + 1 >= 1 && top - r + 1 <= 100) configs.push_back({r, top - r + 1, kind});
      }
    }
  }
  int refused = 0;
  for (const Config& c : configs) {
    TComboSet set;
    set.Configure(static_cast<std::uint16_t>(c.r), static_cast<std::uint16_t>(c.n), c.kind);
    if (set.Total < 1) continue;
    const std::int64_t total = set.Total;
    for (std::int64_t rank : {std::int64_t{1}, std::int64_t{2}, total / 2, total - 2, total - 1, total}) {
      SCOPED_TRACE(oracle::nameOf(c.kind) + ", r " + std::to_string(c.r) + ", n " +
                   std::to_string(c.n) + ", rank " + std::to_string(rank));
      if (rank < 1) continue;
      if (!set.SeekRank(rank)) {
        ++refused;
        EXPECT_TRUE(oracle::allZero(set.Selected));
        continue;
      }
      const Arrangement got = selectedOf(set);
      ASSERT_TRUE(oracle::isArrangement(got, c.n, c.kind));
      const std::int64_t found = oracle::rankOf(got, c.n, c.kind, static_cast<Wide>(total));
      EXPECT_TRUE(found + 2 >= rank && found <= rank + 2) << "rank " << found;
    }
  }
  EXPECT_GT(refused, 0) << "some extreme rank runs past n";
}

// Powers of 2^53 and more come from the extended-precision logarithm and
// exponential and may be a few units off; the selected digits stay exact and
// a rank beyond the true power is refused without changing anything.
struct PowerConfig {
  int r;
  int n;
};

void PrintTo(const PowerConfig& c, std::ostream* os) { *os << c.n << "_pow_" << c.r; }

class RoundedPowerSets : public testing::TestWithParam<PowerConfig> {};

TEST_P(RoundedPowerSets, DigitsAreExactAndRanksBeyondTheTruePowerRefused) {
  const PowerConfig& c = GetParam();
  const Wide exact = oracle::exactPower(c.n, c.r);
  for (TComboKind k : oracle::kindsOf(oracle::Family::RepPermutations)) {
    const bool descending = oracle::isDescending(k);
    TComboSet set;
    set.Configure(static_cast<std::uint16_t>(c.r), static_cast<std::uint16_t>(c.n), k);
    const std::int64_t total = set.Total;
    for (std::int64_t rank : {std::int64_t{1}, std::int64_t{2}, std::int64_t{9007199254740993}, total - 1, total}) {
      SCOPED_TRACE(oracle::nameOf(k) + ", rank " + std::to_string(rank));
      const std::int64_t ascending = descending ? total - rank + 1 : rank;
      const TComboSet before = set;
      if (static_cast<Wide>(ascending) > exact) {
        EXPECT_FALSE(set.SeekRank(rank));
        EXPECT_TRUE(oracle::sameState(set, before));
        continue;
      }
      ASSERT_TRUE(set.SeekRank(rank));
      const Arrangement got = selectedOf(set);
      ASSERT_TRUE(oracle::isArrangement(got, c.n, k));
      EXPECT_EQ(oracle::rankOf(got, c.n, k, static_cast<Wide>(total)), rank);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Table, RoundedPowerSets,
                         testing::Values(PowerConfig{9, 100}, PowerConfig{27, 5}, PowerConfig{62, 2},
                                         PowerConfig{10, 78}, PowerConfig{61, 2}, PowerConfig{39, 3}));

}  // namespace
