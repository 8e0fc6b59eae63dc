// Every count below 2^63 exact, against references that share nothing with
// the engine's arithmetic: binomials from Pascal's recurrence, powers by
// repeated multiplication, both with overflow detection.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ArrangementOracle.h"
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

// Every power n^r below 2^63 for n from 2 to 65,535, and the first one that
// is not: -1 for it, from RepPermCount and as the count of a configuration.
TEST(ExactPowers, EveryValueBelowTwoTo63) {
  for (std::int64_t n = 2; n <= 65535; ++n) {
    std::int64_t power = 1;
    for (int r = 0;; ++r) {
      const auto base = static_cast<std::int32_t>(n);
      ASSERT_EQ(TComboSet::RepPermCount(r, base), power) << n << "^" << r;
      ASSERT_EQ(TComboSet::CountFor(r, base, ckRepPerms), power) << n << "^" << r;
      if (__builtin_mul_overflow(power, n, &power)) {
        ASSERT_EQ(TComboSet::RepPermCount(r + 1, base), -1) << n << "^" << r + 1 << " cannot be held";
        ASSERT_EQ(TComboSet::CountFor(r + 1, base, ckRepPermsDesc), -1) << n << "^" << r + 1;
        break;
      }
    }
  }
}

}  // namespace
