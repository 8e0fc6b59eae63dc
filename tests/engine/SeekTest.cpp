// Selection by rank: the named ranks, refusals and what they leave behind,
// and large ranks.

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
using oracle::Count;

// Each character becomes one value by subtracting '0', so "213" gives {2, 1, 3}. A text can
// therefore name values up to 9 and no larger ones.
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

// GoogleTest finds this overload through the namespace of NamedRank and prints the parameter with
// it, so the two must stay in the same namespace.
void PrintTo(const NamedRank& c, std::ostream* os) { *os << oracle::nameOf(c.kind) << "_rank" << c.rank; }

// The arrangement of a listed rank, with the flags of its values where the kind keeps them.
void expectListedArrangement(std::uint16_t r, std::uint16_t n, const NamedRank& row) {
  TComboSet set;
  set.Configure(r, n, row.kind);
  // A refused rank ends this helper at once, so the checks below do not judge a selection that
  // SeekRank did not make.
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
    // Descending order is the same list read backwards, so the two ranks of one text add up to
    // 721, one more than the 720 orders of six values. "165432" is rank 120 ascending and rank 601
    // descending.
    rows.push_back({ckLexPermsDesc, 721 - rank, text});
  }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, SixOfSixRanks, testing::ValuesIn(sixOfSixRows()));

class ThreeOfFiveRanks : public testing::TestWithParam<NamedRank> {};

TEST_P(ThreeOfFiveRanks, SelectTheListedArrangement) { expectListedArrangement(3, 5, GetParam()); }

std::vector<NamedRank> threeOfFiveRows() {
  // Kinds that share a sequence share one list, which holds the first two ranks, one from the
  // middle and the last two. The middle one tells similar orders apart: at rank 5 ckLexCombos has
  // 135 and ckColexCombos has 125, while their ranks 1, 2, 9 and 10 agree.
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
      // Positions count from 1, so the single value is in slot 1. A descending kind mirrors it as
      // 6 - k: rank 2 selects 4.
      EXPECT_EQ(set.Selected[1], descending ? 6 - k : k) << info.name << ", rank " << k;
    }
    EXPECT_FALSE(set.SeekRank(6)) << info.name;
  }
}

// 4294967297 is 2^32 + 1, which would pass for rank 1 if it were cut to 32 bits. The list holds
// nothing but refused ranks as long as total is below that number.
std::vector<std::int64_t> refusedRanks(std::int64_t total) {
  return {0, -1, INT64_MIN, total + 1, 4294967297, INT64_MAX};
}

// Takes two copies before the refused call: before stays a fixed snapshot, while untouched is
// stepped alongside set to show how the walk would have gone on. The set comes back stepped or
// cleared, so a caller must configure it again before the next try.
void expectRefusal(TComboSet& set, std::int64_t rank, std::uint8_t kind) {
  SCOPED_TRACE(oracle::nameOf(kind) + ", rank " + std::to_string(rank));
  const TComboSet before = set;
  TComboSet untouched = set;
  ASSERT_FALSE(set.SeekRank(rank));
  EXPECT_EQ(set.R, before.R);
  EXPECT_EQ(set.N, before.N);
  EXPECT_EQ(set.Total, before.Total);
  EXPECT_EQ(set.Kind, before.Kind);
  EXPECT_TRUE(std::equal(before.Used, before.Used + TComboSet::SlotCount, set.Used));
  // The fields above must survive a refusal for every kind; Selected is where kinds differ. Some
  // kinds clear it, and then the walk is over until the next Configure or accepted SeekRank. The
  // others keep their whole state.
  if (oracle::clearsSelectedOnRefusal(kind)) {
    EXPECT_TRUE(oracle::allZero(set.Selected));
    for (int call = 0; call < 3; ++call) EXPECT_FALSE(set.NextArrangement());
    EXPECT_TRUE(oracle::allZero(set.Selected));
  } else {
    EXPECT_TRUE(oracle::sameState(set, before));
    // The walk goes on as if the refused call had not been made.
    for (int call = 0; call < 3; ++call) {
      // Comparing the results as well as the states also covers a walk that had ended, where both
      // calls must return false.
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
    // The bound is inclusive, so Kinds.size() itself is tried as a kind number too.
    for (int kind = 0; kind <= static_cast<int>(oracle::Kinds.size()); ++kind) {
      SCOPED_TRACE(testing::Message() << "r " << shape.r << ", n " << shape.n);
      const auto k = static_cast<TComboKind>(kind);
      TComboSet set;
      set.Configure(shape.r, shape.n, k);
      for (std::int64_t rank : refusedRanks(set.Total)) {
        // How far a step count gets depends on the set. For 6 of 6, 200 steps stop inside the 720
        // orders of ckLexPerms and 2000 run past their end; for 3 of 5, 200 steps already pass the
        // longest list, 125 arrangements.
        for (int steps : {0, 1, 4, 200, 2000}) {
          set.Configure(shape.r, shape.n, k);
          for (int step = 0; step < steps; ++step) set.NextArrangement();
          expectRefusal(set, rank, k);
        }
      }
      // After a refusal an accepted rank is served as usual.
      if (oracle::findKind(k) && set.Total >= 2) {
        // The set is not configured again first, so this seek starts from what the last refusal
        // left. Its result must equal two steps of a fresh walk. Sets with a single arrangement,
        // such as ckLexCombos 3 of 3, have no rank 2 and are passed over.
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
    // Position 1 still holds 0 here, so this is the state before the first step and not yet an
    // order of 1 to 6.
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
  const Count exact = oracle::exactCount(c.r, c.n, set.Kind);
  ASSERT_TRUE(static_cast<Count>(set.Total) == exact);
  // 2147483648 is the first rank beyond a signed 32-bit integer, and 4294967297 would shrink to 1
  // in 32 bits. The other three lie in the middle and at the end of the set.
  for (std::int64_t rank : {std::int64_t{2147483648}, std::int64_t{2147483649}, std::int64_t{4294967297},
                            set.Total / 2, set.Total - 1, set.Total}) {
    ASSERT_TRUE(set.SeekRank(rank)) << rank;
    const Arrangement got = selectedOf(set);
    EXPECT_TRUE(oracle::isArrangement(got, c.n, set.Kind)) << rank;
    // The oracle turns the selection back into a rank, so no list of expected arrangements is
    // needed for sets of this size.
    EXPECT_EQ(oracle::rankOf(got, c.n, set.Kind, exact), rank);
  }
  EXPECT_FALSE(set.SeekRank(set.Total + 1));
}

// A new row needs a count of at least 4294967297, or the fixed ranks above would be refused, and
// one that fits a signed 64-bit integer. The 12 of 40 rows pass the lower limit narrowly, with
// 5586853480 combinations.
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

}  // namespace
