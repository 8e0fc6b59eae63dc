// The counting functions against exact integer arithmetic.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <ostream>

#include "ArrangementOracle.h"
#include "UcomboV2.h"

namespace {

using oracle::CountCap;
using oracle::Count;

// Compares in the wide type before narrowing, so a count from CountCap up becomes the -1 that the
// counting functions return for a count they cannot hold, not a wrapped number.
std::int64_t asCount(Count exact) { return exact >= CountCap ? -1 : static_cast<std::int64_t>(exact); }

// The fields follow the argument order of Binomial, r before n: the row {32, 64, ...} is C(64,
// 32).
struct BinomialCase {
  std::int32_t r;
  std::int32_t n;
  std::int64_t binomial;
  // Expected from BinomialOrZero. In the table it parts from binomial where r exceeds n or n is
  // below 1: r = 5, n = 3 gives 1 from Binomial and 0 here. Counts that cannot be held are -1 in
  // both.
  std::int64_t orZero;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// BinomialCase; otherwise a failing row prints as raw bytes. n comes first here, unlike in the
// fields.
void PrintTo(const BinomialCase& c, std::ostream* os) { *os << "C" << c.n << "_" << c.r; }

class BinomialFigures : public testing::TestWithParam<BinomialCase> {};

TEST_P(BinomialFigures, GiveTheStatedValues) {
  const BinomialCase& c = GetParam();
  EXPECT_EQ(TComboSet::Binomial(c.r, c.n), c.binomial);
  EXPECT_EQ(TComboSet::BinomialOrZero(c.r, c.n), c.orZero);
}

// The last row has n - r = 1, so its count is just n, although r itself is about two billion: the
// result has to come from the smaller side.
INSTANTIATE_TEST_SUITE_P(
    Table, BinomialFigures,
    testing::Values(BinomialCase{32, 64, 1832624140942590534, 1832624140942590534},
                    BinomialCase{30, 65, 3009106305270645216, 3009106305270645216},
                    BinomialCase{15, 122, 6156937298378625264, 6156937298378625264},
                    BinomialCase{4, 65535, 768497061427625985, 768497061427625985},
                    BinomialCase{5, 3, 1, 0}, BinomialCase{3, 3, 1, 1}, BinomialCase{0, 7, 1, 1},
                    BinomialCase{0, 0, 1, 0}, BinomialCase{1, 0, 1, 0}, BinomialCase{2, -4, 1, 0},
                    BinomialCase{-1, 5, 1, 1},  // a negative r counts 1, in BinomialOrZero too
                    BinomialCase{25, 71, -1, -1}, BinomialCase{100, 199, -1, -1},
                    BinomialCase{32767, 65535, -1, -1},  // the product itself overflows
                    BinomialCase{1000000000, 2000000000, -1, -1},
                    BinomialCase{INT32_MAX - 1, INT32_MAX, INT32_MAX, INT32_MAX}));

// Builds each factorial from the one before in the wide type, which still holds 25!, and so checks
// the step from 20!, the last to fit in 64 signed bits, to 21!, about 5.1e19.
TEST(FactorialTest, OneBelowTwoTheTableToTwentyAndOutOfRangeAbove) {
  Count product = 1;
  for (int r = 0; r <= 25; ++r) {
    // Starts at 2 because multiplying by r = 0 would leave the product at zero for the rest of the
    // loop.
    if (r >= 2) product *= static_cast<Count>(r);
    const std::int64_t expected = r < 2 ? 1 : r <= 20 ? static_cast<std::int64_t>(product) : -1;
    EXPECT_EQ(TComboSet::Factorial(r), expected) << r << "!";
  }
  EXPECT_EQ(TComboSet::Factorial(20), 2432902008176640000);
  EXPECT_EQ(TComboSet::Factorial(-1), 1);
  // The extremes of the argument type have to be settled by range, as no table or loop could reach
  // them.
  EXPECT_EQ(TComboSet::Factorial(INT32_MIN), 1);
  EXPECT_EQ(TComboSet::Factorial(INT32_MAX), -1);
}

// n!/(n-r)! exactly, or -1 once it reaches 2^63 (every r above 20 does).
TEST(PermCountTest, ExactOrOutOfRange) {
  for (int n = 0; n <= 100; ++n) {
    // r stops at n because n!/(n-r)! has no meaning beyond it; what PermCount returns there is
    // stated by the last expectation of this test.
    for (int r = 0; r <= std::min(n, 30); ++r) {
      EXPECT_EQ(TComboSet::PermCount(r, n), asCount(oracle::exactPermutations(n, r))) << r << " of " << n;
    }
  }
  EXPECT_EQ(TComboSet::PermCount(20, 20), 2432902008176640000);
  EXPECT_EQ(TComboSet::PermCount(21, 21), -1);
  EXPECT_EQ(TComboSet::PermCount(25, 30), -1);
  // Both factors fit here, C(100, 10) at about 1.7e13 and 10! = 3628800; only their product, about
  // 6.3e19, passes 2^63.
  EXPECT_EQ(TComboSet::PermCount(10, 100), -1);
  EXPECT_EQ(TComboSet::PermCount(INT32_MAX, INT32_MAX), -1);
  EXPECT_EQ(TComboSet::PermCount(-1, 5), 1);   // Binomial(-1, 5) times Factorial(-1)
  EXPECT_EQ(TComboSet::PermCount(5, 3), 120);  // Binomial(5, 3) = 1 times 5!
}

// A row states n to the power r, with r first as in RepPermCount: {52, 2, ...} is 2^52.
struct PowerCase {
  std::int32_t r;
  std::int32_t n;
  std::int64_t count;
};

void PrintTo(const PowerCase& c, std::ostream* os) { *os << c.n << "_pow_" << c.r; }

class RepPermCountFigures : public testing::TestWithParam<PowerCase> {};

TEST_P(RepPermCountFigures, GiveTheStatedValues) {
  const PowerCase& c = GetParam();
  EXPECT_EQ(TComboSet::RepPermCount(c.r, c.n), c.count);
}

// An n below 1 counts 1 whatever r is, as in {3, 0} and {5, -3}. A negative r gives the power
// rounded to an integer, so 3^-1 is 0 while 1^-7 stays 1.
INSTANTIATE_TEST_SUITE_P(Table, RepPermCountFigures,
                         testing::Values(PowerCase{6, 6, 46656}, PowerCase{0, 7, 1}, PowerCase{3, 0, 1},
                                         PowerCase{65535, 1, 1}, PowerCase{52, 2, 4503599627370496},
                                         PowerCase{64, 2, -1},  // 2^64 cannot be held
                                         PowerCase{100, 100, -1},
                                         PowerCase{63, 2, -1},  // 2^63 itself cannot be held
                                         PowerCase{21, 8, -1},  // 8^21 = 2^63 likewise
                                         PowerCase{-1, 2, 1},   // 2^-1 rounds up
                                         PowerCase{-1, 3, 0}, PowerCase{-2, 2, 0}, PowerCase{-7, 1, 1},
                                         PowerCase{10, 100, -1}, PowerCase{INT32_MAX, 2, -1},
                                         PowerCase{5, -3, 1}));

// n + r - 1 reaches 199 here, so the sweep covers both counts that fit and counts that must come
// back as -1.
TEST(RepComboCountTest, IsTheBinomialOfNPlusRMinusOne) {
  for (int n = 1; n <= 100; ++n) {
    for (int r = 0; r <= 100; ++r) {
      EXPECT_EQ(TComboSet::RepComboCount(r, n), asCount(oracle::exactBinomial(n + r - 1, r))) << r << " over " << n;
    }
  }
  EXPECT_EQ(TComboSet::RepComboCount(10, 100), 42634215112710);  // C(109, 10)
  EXPECT_EQ(TComboSet::RepComboCount(3, 0), 1);
  EXPECT_EQ(TComboSet::RepComboCount(INT32_MAX, INT32_MAX), -1);
}

// C(m, r) for m = n + r - 1 taken in 64 bits, with Binomial's 1 for r < 0 or
// m <= r, from the closed forms of the smaller side k = min(r, m - r): 1, m
// and m (m - 1) / 2. A larger k with m of 2^31 or more counts 2^63 or more
// (C(2^31, 3) is about 1.5e27); below that, the oracle's binomial.
std::int64_t repComboCountByClosedForms(std::int64_t r, std::int64_t n) {
  // Widened first, because two arguments of INT32_MAX make m = 4294967293, which 32 bits would
  // wrap.
  const std::int64_t m = n + r - 1;
  // Has to come before k is taken: with m below r, m - r would make k negative.
  if (r < 0 || m <= r) return 1;
  // By symmetry C(m, r) = C(m, m - r). For r = INT32_MAX and n = 2, m is 2^31 and k is 1, so the
  // count is m = 2147483648.
  const std::int64_t k = std::min(r, m - r);
  if (k == 0) return 1;
  if (k == 1) return m;
  if (k == 2) {
    const auto product = static_cast<Count>(m) * static_cast<Count>(m - 1);  // below 2^64, as m <= 2^32
    // One of two neighbouring integers is even, so the halving is exact.
    return asCount(product / 2);
  }
  return m >= (std::int64_t{1} << 31) ? -1 : asCount(oracle::exactBinomial(m, r));
}

// Every pair of edge arguments, n + r - 1 of 32 bits or more among them, is
// counted exactly below 2^63.
TEST(RepComboCountTest, ExactWhereNPlusRMinusOneLeavesThirtyTwoBits) {
  // Sums of these values leave the 32-bit range at both ends: INT32_MAX - 1 with 3 gives m = 2^31,
  // and INT32_MIN with itself gives m = -4294967297.
  const std::int32_t edges[] = {INT32_MIN,     INT32_MIN + 1, -3,           -2,           -1, 0, 1, 2, 3, 4, 65535,
                                1 << 30,       INT32_MAX - 3, INT32_MAX - 2, INT32_MAX - 1, INT32_MAX};
  for (const std::int32_t r : edges) {
    for (const std::int32_t n : edges) {
      EXPECT_EQ(TComboSet::RepComboCount(r, n), repComboCountByClosedForms(r, n)) << r << " over " << n;
    }
  }
  // Literal figures, so that these cases do not rest on the helper above. The first and the third
  // are the same binomial seen from its two sides, r = 2 and m - r = 2.
  EXPECT_EQ(TComboSet::RepComboCount(2, INT32_MAX), 2305843008139952128);  // C(2^31, 2)
  EXPECT_EQ(TComboSet::RepComboCount(INT32_MAX, 2), 2147483648);           // C(2^31, 1)
  EXPECT_EQ(TComboSet::RepComboCount(INT32_MAX - 1, 3), 2305843008139952128);
}

TEST(CountForTest, EachKindUsesItsFamilysCount) {
  struct FamilyCounts {
    std::int64_t threeOfFive;
    std::int64_t fiveOfThree;  // r above n: the binomial's 1, times 5! for permutations
  };
  // Five values taken three at a time give C(5, 3) = 10, 5 * 4 * 3 = 60, 5^3 = 125 and C(7, 3) =
  // 35. Three values over five positions give 3^5 = 243 and C(7, 5) = 21 where repetition is
  // allowed.
  const std::map<oracle::Family, FamilyCounts> counts = {
      {oracle::Family::Combinations, {10, 1}},
      {oracle::Family::Permutations, {60, 120}},
      {oracle::Family::RepPermutations, {125, 243}},
      {oracle::Family::RepCombinations, {35, 21}},
  };
  // Runs through every byte value, not just the named kinds; one that findKind does not know must
  // count 0 for both shapes.
  for (int kind = 0; kind < 256; ++kind) {
    const auto k = static_cast<TComboKind>(kind);
    const oracle::KindInfo* info = oracle::findKind(k);
    const FamilyCounts expected = info ? counts.at(info->family) : FamilyCounts{0, 0};
    EXPECT_EQ(TComboSet::CountFor(3, 5, k), expected.threeOfFive) << oracle::nameOf(k);
    EXPECT_EQ(TComboSet::CountFor(5, 3, k), expected.fiveOfThree) << oracle::nameOf(k);
  }
}

struct ValidityCase {
  std::int32_t r;
  std::int32_t n;
  // A plain byte rather than a TComboKind, so that a row can hold a value such as 12 that names no
  // kind.
  std::uint8_t kind;
  bool valid;
};

void PrintTo(const ValidityCase& c, std::ostream* os) {
  *os << "r" << c.r << "_n" << c.n << "_" << oracle::nameOf(c.kind);
}

class ConfigIsValidTable : public testing::TestWithParam<ValidityCase> {};

TEST_P(ConfigIsValidTable, AcceptsExactlyServableShapes) {
  const ValidityCase& c = GetParam();
  EXPECT_EQ(TComboSet::ConfigIsValid(c.r, c.n, static_cast<TComboKind>(c.kind)), c.valid);
}

// r may exceed n only in kinds that allow repetition. The unnamed kind 12 is held to the stricter
// rule: 3 of 5 passes and 5 of 3 does not.
INSTANTIATE_TEST_SUITE_P(Table, ConfigIsValidTable,
                         testing::Values(ValidityCase{3, 5, ckLexCombos, true},
                                         ValidityCase{5, 3, ckLexCombos, false},
                                         ValidityCase{5, 3, ckRepPerms, true}, ValidityCase{0, 5, ckLexPerms, false},
                                         ValidityCase{3, 0, ckRepCombos, false},
                                         ValidityCase{5, 5, ckLexCombosDesc, true},
                                         ValidityCase{5, 3, ckRepCombosDesc, true},
                                         ValidityCase{5, 3, ckColexCombosDesc, false}, ValidityCase{3, 5, 12, true},
                                         ValidityCase{5, 3, 12, false}, ValidityCase{-1, 5, ckRepPerms, false},
                                         ValidityCase{1, -5, ckRepPerms, false}));

struct RankCase {
  std::int32_t r;
  std::int32_t n;
  // Needs 64 bits: 4294967297 is 2^32 + 1, which cut to 32 bits would become rank 1 and be wrongly
  // accepted for 6 of 6.
  std::int64_t rank;
  std::uint8_t kind;
  bool valid;
};

void PrintTo(const RankCase& c, std::ostream* os) {
  *os << "r" << c.r << "_n" << c.n << "_rank" << c.rank << "_" << oracle::nameOf(c.kind);
}

class RankIsValidTable : public testing::TestWithParam<RankCase> {};

TEST_P(RankIsValidTable, AcceptsOneToTheCount) {
  const RankCase& c = GetParam();
  EXPECT_EQ(TComboSet::RankIsValid(c.r, c.n, c.rank, static_cast<TComboKind>(c.kind)), c.valid);
}

// Several rows pair the last rank with the one after it, such as 243 and 244 for 3^5. A count
// alone is not enough: 5 of 3 in ckLexCombos counts 1, yet rank 1 is refused because the shape is
// invalid. Kind 12 has a valid shape at 3 of 5 but counts 0, so it has no valid rank.
INSTANTIATE_TEST_SUITE_P(
    Table, RankIsValidTable,
    testing::Values(RankCase{3, 5, 1, ckLexCombos, true}, RankCase{3, 5, 10, ckLexCombos, true},
                    RankCase{3, 5, 11, ckLexCombos, false}, RankCase{3, 5, 0, ckLexCombos, false},
                    RankCase{3, 5, -1, ckColexCombos, false}, RankCase{3, 5, INT64_MIN, ckRepPerms, false},
                    RankCase{3, 5, INT64_MAX, ckRepPerms, false}, RankCase{5, 3, 243, ckRepPerms, true},
                    RankCase{5, 3, 244, ckRepPermsDesc, false}, RankCase{5, 3, 21, ckRepCombosDesc, true},
                    RankCase{5, 3, 1, ckLexCombos, false}, RankCase{3, 5, 1, 12, false},
                    RankCase{3, 5, 1, 255, false}, RankCase{0, 5, 1, ckLexPerms, false},
                    RankCase{6, 6, 720, ckLexPerms, true}, RankCase{6, 6, 721, ckLexPermsDesc, false},
                    RankCase{6, 6, 4294967297, ckLexPerms, false}, RankCase{12, 40, 4294967297, ckLexCombos, true},
                    RankCase{12, 40, 5586853480, ckColexCombosDesc, true},
                    RankCase{12, 40, 5586853481, ckLexCombosDesc, false},
                    // counts that cannot be held refuse every rank
                    RankCase{21, 21, 1, ckLexPerms, false},
                    RankCase{64, 2, 1, ckRepPerms, false}, RankCase{63, 2, 1, ckRepPermsDesc, false},
                    RankCase{25, 71, 1, ckLexCombos, false}, RankCase{100, 100, 1, ckRepCombos, false}));

}  // namespace
