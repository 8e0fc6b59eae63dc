// Every count below 2^63 exact, against references that share nothing with
// the engine's arithmetic: binomials from Pascal's recurrence, powers by
// repeated multiplication, both with overflow detection.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "ArrangementOracle.h"
#include "ExactBinomials.h"
#include "UcomboV2.h"

namespace {

using oracle::CountCap;

// Row n of Pascal's triangle up to the first entry of 2^63 or more, which
// the row keeps as CountCap; the entries past it (up to n / 2) are larger
// still and not held. Row n + 1 follows from row n by additions.
class PascalRows {
public:
  const std::vector<std::uint64_t>& Row() const { return row_; }
  int N() const { return n_; }

  void Next() {
    ++n_;
    std::vector<std::uint64_t> next(1, 1);
    for (int r = 1; 2 * r <= n_; ++r) {
      // C(n, r) = C(n - 1, r - 1) + C(n - 1, r), with C(n - 1, r) taken from
      // the mirror image where r lies past the middle of row n - 1.
      const std::uint64_t left = r - 1 < static_cast<int>(row_.size()) ? row_[r - 1] : CountCap;
      const int right = r <= (n_ - 1) / 2 ? r : n_ - 1 - r;
      const std::uint64_t above = right < static_cast<int>(row_.size()) ? row_[right] : CountCap;
      std::uint64_t sum = 0;
      const bool capped = left == CountCap || above == CountCap || __builtin_add_overflow(left, above, &sum) ||
                          sum >= CountCap;
      next.push_back(capped ? CountCap : sum);
      if (capped) break;
    }
    row_ = std::move(next);
  }

private:
  int n_ = 0;
  std::vector<std::uint64_t> row_{1};
};

std::int64_t asCount(std::uint64_t exact) { return exact >= CountCap ? -1 : static_cast<std::int64_t>(exact); }

// Every C(n, r) with n up to 65,535 that lies below 2^63, with its mirror
// C(n, n - r), and the first of each row that does not: -1.
TEST(ExactBinomials, EveryValueBelowTwoTo63UpToN65535) {
  PascalRows pascal;
  for (int n = 1; n <= 65535; ++n) {
    pascal.Next();
    const std::vector<std::uint64_t>& row = pascal.Row();
    for (int r = 0; r < static_cast<int>(row.size()); ++r) {
      const std::int64_t expected = asCount(row[r]);
      ASSERT_EQ(TComboSet::Binomial(r, n), expected) << "C(" << n << ", " << r << ")";
      ASSERT_EQ(TComboSet::Binomial(n - r, n), expected) << "C(" << n << ", " << n - r << ")";
      ASSERT_EQ(TComboSet::BinomialOrZero(r, n), expected) << "C(" << n << ", " << r << ")";
    }
  }
}

// The Pascal table that the inline selections read, over its whole domain.
TEST(ExactBinomials, PascalTableIsTheRecurrence) {
  PascalRows pascal;
  const auto& table = exact_binomials::kPascal;
  for (int n = 0; n < exact_binomials::kRows; ++n, pascal.Next()) {
    for (int r = 0; r <= n / 2; ++r) {
      ASSERT_EQ(table.Row[n][r], asCount(pascal.Row()[r])) << "C(" << n << ", " << r << ")";
      ASSERT_EQ(table.Row[n][n - r], table.Row[n][r]) << "C(" << n << ", " << n - r << ")";
    }
    for (int r = n + 1; r < exact_binomials::kRows; ++r) ASSERT_EQ(table.Row[n][r], 0);
  }
}

// Every power n^r below 2^63 for n from 2 to 65,535, and the first one that
// is not: RepPermCount's 1 for it, and -1 as the count of a configuration.
TEST(ExactPowers, EveryValueBelowTwoTo63) {
  for (std::int64_t n = 2; n <= 65535; ++n) {
    std::int64_t power = 1;
    for (int r = 0;; ++r) {
      const auto base = static_cast<std::int32_t>(n);
      ASSERT_EQ(TComboSet::RepPermCount(r, base), power) << n << "^" << r;
      ASSERT_EQ(TComboSet::CountFor(r, base, ckRepPerms), power) << n << "^" << r;
      if (__builtin_mul_overflow(power, n, &power)) {
        ASSERT_EQ(TComboSet::RepPermCount(r + 1, base), 1) << n << "^" << r + 1 << " cannot be held";
        ASSERT_EQ(TComboSet::CountFor(r + 1, base, ckRepPermsDesc), -1) << n << "^" << r + 1;
        break;
      }
    }
  }
}

// Where the extended-precision arithmetic that counts were once defined by
// is off the exact value, the engine gives the exact value.
struct ExactValue {
  const char* name;
  std::int64_t count;
  std::int64_t engine;
};

void PrintTo(const ExactValue& c, std::ostream* os) { *os << c.name; }

class FormerlyRoundedCounts : public testing::TestWithParam<ExactValue> {};

TEST_P(FormerlyRoundedCounts, AreExact) { EXPECT_EQ(GetParam().engine, GetParam().count); }

std::vector<ExactValue> formerlyRounded() {
  std::vector<ExactValue> values;
  for (const oracle::RoundedBinomial& rounded : oracle::roundedBinomials()) {
    const auto exact = static_cast<std::int64_t>(oracle::exactBinomial(rounded.n, rounded.r));
    values.push_back({"binomial", exact, TComboSet::Binomial(rounded.r, rounded.n)});
    values.push_back({"combinations", exact, TComboSet::CountFor(rounded.r, rounded.n, ckColexCombosDesc)});
  }
  values.push_back({"C65_30", 3009106305270645216, TComboSet::Binomial(30, 65)});
  values.push_back({"C122_15", 6156937298378625264, TComboSet::Binomial(15, 122)});
  values.push_back({"RepCombos_31_of_36", 6406484391866534976, TComboSet::RepComboCount(31, 36)});
  values.push_back({"78_pow_10", 8335775831236199424, TComboSet::RepPermCount(10, 78)});
  values.push_back({"2_pow_59", 576460752303423488, TComboSet::CountFor(59, 2, ckRepPermsDesc)});
  values.push_back({"3_pow_39", 4052555153018976267, TComboSet::RepPermCount(39, 3)});
  return values;
}

INSTANTIATE_TEST_SUITE_P(Table, FormerlyRoundedCounts, testing::ValuesIn(formerlyRounded()));

}  // namespace
