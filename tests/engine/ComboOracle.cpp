/*
 * Gives reference answers about arrangements of r values out of 1..n. A table turns each kind into
 * a shape, an order and a direction, and the listing, membership test, rank and count work from
 * that. Listing filters every digit string by shape and sorts the survivors, while ranks add up
 * how many arrangements come earlier, using the exact binomials, powers and falling products
 * below. The set helpers at the end compare a TComboSet's public members and arrays directly.
 */
#include "ComboOracle.h"

#include <algorithm>
#include <functional>

namespace oracle {

namespace {

// Indexed by the numeric value of the kind, so the rows must stay in that order. Two pairs of
// neighbouring rows are equal: those kinds share one walk.
constexpr KindInfo kKinds[12] = {
    {Shape::Combination, Order::Lex, false},   {Shape::Permutation, Order::Lex, false},
    {Shape::Combination, Order::Lex, true},    {Shape::Permutation, Order::Lex, true},
    {Shape::Combination, Order::Colex, false}, {Shape::Combination, Order::Colex, true},
    {Shape::Sequence, Order::Lex, false},      {Shape::Sequence, Order::Lex, false},
    {Shape::Sequence, Order::Lex, true},       {Shape::NonDecreasing, Order::Lex, false},
    {Shape::NonDecreasing, Order::Lex, false}, {Shape::NonDecreasing, Order::Lex, true},
};

// Checks order only, not range; empty and single-value input passes every shape. Permutations are
// tested on a sorted copy because equal values need not be neighbours: {2,1,2} becomes {1,2,2}.
bool hasShape(const Arrangement& values, Shape shape) {
  for (std::size_t i = 1; i < values.size(); ++i) {
    const bool rising = values[i - 1] < values[i];
    if (shape == Shape::Combination && !rising) return false;
    if (shape == Shape::NonDecreasing && values[i - 1] > values[i]) return false;
  }
  if (shape == Shape::Permutation) {
    Arrangement sorted = values;
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
  }
  return true;
}

// Compares from the last position back: {2,3,4} precedes {1,2,5} because 4 < 5, although
// lexicographic order puts it later.
bool colexLess(const Arrangement& a, const Arrangement& b) {
  return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

// Counts the combinations that share positions 1..i-1 and hold a smaller
// value at position i; the values c passed over contribute C(n - c, r - i)
// each, which sums (hockey stick) to a difference of two binomials.
Wide lexComboRank(const Arrangement& values, int n) {
  const int r = static_cast<int>(values.size());
  Wide rank = 1;
  int previous = 0;
  for (int i = 1; i <= r; ++i) {
    const int rest = r - i;
    // For {1,3,5} out of 5 the three terms are 0, C(4,2) - C(3,2) = 3 and C(2,1) - C(1,1) = 1, so
    // the rank is 5.
    rank += exactBinomial(n - previous, rest + 1) - exactBinomial(n - values[i - 1] + 1, rest + 1);
    previous = values[i - 1];
  }
  return rank;
}

}  // namespace

// The kind must be below 12; exactCount tests that before it calls here.
KindInfo infoOf(TComboKind kind) { return kKinds[kind]; }

bool allowsRepetition(TComboKind kind) {
  const Shape shape = infoOf(kind).shape;
  return shape == Shape::Sequence || shape == Shape::NonDecreasing;
}

// Builds n^r candidates, so r and n must stay small. With r = 0 the single empty arrangement is
// returned.
std::vector<Arrangement> allArrangements(int r, int n, TComboKind kind) {
  const KindInfo info = infoOf(kind);
  std::vector<Arrangement> result;
  Arrangement digits(r, 1);
  for (;;) {
    if (hasShape(digits, info.shape)) result.push_back(digits);
    // Counts like an odometer: trailing digits equal to n go back to 1 and the next one to the
    // left rises, so {1,3,3} over 1..3 becomes {2,1,1}. When no digit is left to raise, all
    // strings were seen.
    int i = r - 1;
    while (i >= 0 && digits[i] == n) digits[i--] = 1;
    if (i < 0) break;
    ++digits[i];
  }
  if (info.order == Order::Colex) {
    std::sort(result.begin(), result.end(), colexLess);
  } else {
    std::sort(result.begin(), result.end());
  }
  if (info.descending) std::reverse(result.begin(), result.end());
  return result;
}

bool isArrangement(const Arrangement& values, int n, TComboKind kind) {
  for (std::int32_t v : values) {
    if (v < 1 || v > n) return false;
  }
  return hasShape(values, infoOf(kind).shape);
}

// Works out the rank in ascending order first; count matters only to the descending kinds.
Wide rankOf(const Arrangement& values, int n, TComboKind kind, Wide count) {
  const KindInfo info = infoOf(kind);
  const int r = static_cast<int>(values.size());
  Wide ascending = 1;
  switch (info.shape) {
    case Shape::Combination:
      if (info.order == Order::Lex) {
        ascending = lexComboRank(values, n);
      } else {
        // {1,3,5} gives C(0,1) + C(2,2) + C(4,3) = 0 + 1 + 4, hence rank 6; n plays no part in
        // colex ranks.
        for (int k = 1; k <= r; ++k) ascending += exactBinomial(values[k - 1] - 1, k);
      }
      break;
    case Shape::Permutation:
      for (int i = 1; i <= r; ++i) {
        // Counts the smaller values not used earlier. For {2,4,1} out of 5 that is 1, 2 and 0,
        // times 12, 3 and 1, so the rank is 19.
        int smallerFree = values[i - 1] - 1;
        for (int p = 1; p < i; ++p) smallerFree -= values[p - 1] < values[i - 1] ? 1 : 0;
        ascending += static_cast<Wide>(smallerFree) * exactPermutations(n - i, r - i);
      }
      break;
    case Shape::Sequence:
      for (int i = 1; i <= r; ++i) ascending += static_cast<Wide>(values[i - 1] - 1) * exactPower(n, r - i);
      break;
    case Shape::NonDecreasing: {
      // Spreading position i by i - 1 maps these one to one, in order, onto
      // the combinations of r out of n + r - 1.
      Arrangement spread = values;
      // {1,1,3} over 1..5 becomes {1,2,5} out of 7, rank 3 in both lists.
      for (int i = 0; i < r; ++i) spread[i] += i;
      ascending = lexComboRank(spread, n + r - 1);
      break;
    }
  }
  // Mirrors the rank: with 10 arrangements, ascending rank 3 is descending rank 8.
  return info.descending ? count - ascending + 1 : ascending;
}

bool stepPartialPermutation(Arrangement& values, int n, bool descending) {
  Arrangement all = values;
  for (int v = 1; v <= n; ++v) {
    if (std::find(values.begin(), values.end(), v) == values.end()) all.push_back(v);
  }
  // Unused values in their last order for this prefix, so the step changes
  // one of the first r positions.
  if (descending) {
    std::sort(all.begin() + static_cast<long>(values.size()), all.end());
    if (!std::prev_permutation(all.begin(), all.end())) return false;
  } else {
    std::sort(all.begin() + static_cast<long>(values.size()), all.end(), std::greater<>());
    // From {1,5} out of 5 the full row 1,5,4,3,2 steps to 2,1,3,4,5, giving {2,1}. At the end the
    // function returns before values is written.
    if (!std::next_permutation(all.begin(), all.end())) return false;
  }
  values.assign(all.begin(), all.begin() + static_cast<long>(values.size()));
  return true;
}

Wide exactBinomial(int n, int r) {
  if (r < 0 || r > n) return 0;
  r = std::min(r, n - r);
  Wide c = 1;
  // Multiplying before dividing keeps each division exact, as c is C(n, i) after step i: C(5,2)
  // goes 5, then 10.
  for (int i = 1; i <= r; ++i) c = c * static_cast<Wide>(n - i + 1) / static_cast<Wide>(i);
  return c;
}

Wide exactPower(int n, int r) {
  const Wide limit = Wide{1} << 127;
  Wide p = 1;
  for (int i = 0; i < r; ++i) {
    // Tested before the multiplication, so p cannot wrap; the n != 0 test guards the division.
    if (n != 0 && p > limit / static_cast<Wide>(n)) return limit;
    p *= static_cast<Wide>(n);
  }
  return p;
}

Wide exactPermutations(int n, int r) {
  if (r > n) return 0;
  Wide p = 1;
  for (int i = 0; i < r; ++i) p *= static_cast<Wide>(n - i);
  return p;
}

Wide exactCount(int r, int n, TComboKind kind) {
  if (kind >= 12) return 0;
  switch (infoOf(kind).shape) {
    case Shape::Combination: return exactBinomial(n, r);
    case Shape::Permutation: return exactPermutations(n, r);
    case Shape::Sequence: return exactPower(n, r);
    case Shape::NonDecreasing: return exactBinomial(n + r - 1, r);
  }
  return 0;
}

const std::vector<RoundedBinomial>& roundedBinomials() {
  static const std::vector<RoundedBinomial> table = {
      {65, 30, -1},  {65, 31, -1},  {65, 32, -1},  {122, 15, 1},  {242, 11, 1},
      {842, 8, 1},   {854, 8, -1},  {860, 8, 1},   {1664, 7, 1},  {1682, 7, 1},
      {1688, 7, -1}, {1700, 7, 1},  {1706, 7, -1}, {1718, 7, 1},
  };
  return table;
}

void PrintTo(const RoundedBinomial& rounded, std::ostream* os) {
  *os << "C" << rounded.n << "_" << rounded.r << (rounded.offset > 0 ? "_up" : "_down");
}

std::int64_t roundedBinomial(int n, int r) {
  // Gives 1 for r above n, where exactBinomial gives 0.
  if (n <= r) return 1;
  // The table lists only the smaller r, so C(65,35) must be looked up as C(65,30).
  const int low = std::min(r, n - r);
  const Wide exact = exactBinomial(n, low);
  if (exact >= kTwoTo63) return -1;
  std::int64_t value = static_cast<std::int64_t>(exact);
  for (const RoundedBinomial& rounded : roundedBinomials()) {
    if (rounded.n == n && rounded.r == low) value += rounded.offset;
  }
  return value;
}

Arrangement selectedOf(const TComboSet& set) {
  return Arrangement(set.Selected + 1, set.Selected + 1 + set.R);
}

// Compares all 102 slots, so leftovers beyond position R count as a difference.
bool sameState(const TComboSet& a, const TComboSet& b) {
  return a.N == b.N && a.R == b.R && a.Total == b.Total && a.Kind == b.Kind &&
         std::equal(a.Used, a.Used + 102, b.Used) && std::equal(a.Selected, a.Selected + 102, b.Selected);
}

bool allZero(const std::int32_t (&slots)[102]) {
  return std::all_of(slots, slots + 102, [](std::int32_t slot) { return slot == 0; });
}

bool flagsMatchSelection(const TComboSet& set) {
  std::int32_t expected[102] = {};
  for (int i = 1; i <= set.R; ++i) {
    const std::int32_t v = set.Selected[i];
    // Keeps the index inside expected. Value 0 is allowed and marks slot 0.
    if (v < 0 || v > 101) return false;
    expected[v] = 1;
  }
  return std::equal(expected, expected + 102, set.Used);
}

}  // namespace oracle
