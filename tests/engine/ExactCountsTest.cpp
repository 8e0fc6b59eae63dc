// The engine reads binomials from a Pascal table and powers below 2^53 from
// integer arithmetic, where the extended-precision computations of the counts
// give exactly those values. These tests prove that over the whole domain of
// each shortcut, against those computations written out here.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "ExactBinomials.h"
#include "UcomboV2.h"

namespace {

// C(n, r) as the product in extended precision, rounded by adding 0.5.
std::int64_t productBinomial(std::int32_t r, std::int32_t n) {
  if (n <= r) return 1;
  std::int64_t k = r;
  if (2 * k > n) k = n - r;
  long double p = 1;
  for (std::int64_t i = 1; i <= k; ++i) {
    const std::int64_t m = n - i + 1;
    if (m % i == 0) {
      p *= static_cast<long double>(m / i);
    } else {
      p /= static_cast<long double>(i);
      p *= static_cast<long double>(m);
    }
  }
  return static_cast<std::int64_t>(p + 0.5L);
}

// n to the power r through the extended-precision logarithm and exponential.
std::int64_t logExpPower(std::int32_t r, std::int32_t n) {
  const long double x = static_cast<long double>(r) * std::log(static_cast<long double>(n));
  return static_cast<std::int64_t>(std::exp(x) + 0.5L);
}

constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;

TEST(PascalTable, IsTheExtendedPrecisionProductOverItsWholeDomain) {
  const auto& table = exact_binomials::kPascal;
  for (std::int32_t n = 0; n < exact_binomials::kRows; ++n) {
    for (std::int32_t r = 0; r < n; ++r) {
      ASSERT_EQ(table.Row[n][r], productBinomial(r, n)) << "C(" << n << ", " << r << ")";
      ASSERT_EQ(TComboSet::Binomial(r, n), table.Row[n][r]) << "C(" << n << ", " << r << ")";
    }
    // Above the diagonal the table holds 0; on and above it the product's
    // rule gives 1, and BinomialOrZero 0 except on the diagonal.
    for (std::int32_t r = n + 1; r < exact_binomials::kRows; ++r) ASSERT_EQ(table.Row[n][r], 0);
    for (std::int32_t r = n; r < exact_binomials::kRows + 2; ++r) {
      ASSERT_EQ(TComboSet::Binomial(r, n), 1) << "C(" << n << ", " << r << ")";
      ASSERT_EQ(TComboSet::BinomialOrZero(r, n), r == n && n > 0 ? 1 : 0) << "C(" << n << ", " << r << ")";
    }
  }
}

// Just past the table the engine computes the product itself.
TEST(PascalTable, RowsBeyondItAreTheExtendedPrecisionProduct) {
  for (std::int32_t n = exact_binomials::kRows; n < exact_binomials::kRows + 4; ++n) {
    for (std::int32_t r = 0; r < n && productBinomial(r, n) < (std::int64_t{1} << 61); ++r) {
      ASSERT_EQ(TComboSet::Binomial(r, n), productBinomial(r, n)) << "C(" << n << ", " << r << ")";
    }
  }
}

// Every power a configured set can ask for (n of 1 to 100, r of 0 to 100)
// that lies below 2^53.
TEST(PowersBelowTwoTo53, AreTheExtendedPrecisionLogarithmAndExponential) {
  int checked = 0;
  for (std::int32_t n = 1; n <= 100; ++n) {
    std::int64_t power = 1;
    for (std::int32_t r = 0; r <= 100 && power < kTwoTo53; ++r) {
      ASSERT_EQ(logExpPower(r, n), power) << n << " to the power " << r;
      ASSERT_EQ(TComboSet::RepPermCount(r, n), power) << n << " to the power " << r;
      ASSERT_EQ(TComboSet::CountFor(r, n, ckRepPerms), power) << n << " to the power " << r;
      ++checked;
      if (n > 1) power *= n;
    }
  }
  EXPECT_GT(checked, 100 * 8);
}

}  // namespace
