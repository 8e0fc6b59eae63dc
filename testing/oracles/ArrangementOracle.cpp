#include "ArrangementOracle.h"

#include <algorithm>
#include <functional>
#include <initializer_list>

namespace oracle {
namespace {

Family familyOf(std::uint8_t kind) { return Kinds[kind].family; }

bool inFamily(std::uint8_t kind, std::initializer_list<Family> families) {
  const KindInfo* info = findKind(kind);
  return info && std::find(families.begin(), families.end(), info->family) != families.end();
}

bool hasShape(Values values, Family family) {
  for (std::size_t i = 1; i < values.size(); ++i) {
    if (family == Family::Combinations && values[i - 1] >= values[i]) return false;
    if (family == Family::RepCombinations && values[i - 1] > values[i]) return false;
  }
  if (family == Family::Permutations) {
    Arrangement sorted(values.begin(), values.end());
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
  }
  return true;
}

bool colexLess(const Arrangement& a, const Arrangement& b) {
  return std::lexicographical_compare(a.rbegin(), a.rend(), b.rbegin(), b.rend());
}

// Lexicographic: position i holding v leaves C(n - v, r - i) completions, so
// the values skipped below it sum, by the hockey-stick identity, to a
// difference of two binomials.
Count lexComboRank(Values values, int n) {
  const int r = static_cast<int>(values.size());
  Count rank = 1;
  std::int64_t previous = 0;
  for (int i = 1; i <= r; ++i) {
    const int rest = r - i;
    rank += exactBinomial(n - previous, rest + 1) - exactBinomial(n - values[i - 1] + 1, rest + 1);
    previous = values[i - 1];
  }
  return rank;
}

// Co-lexicographic: the combinatorial number system.
Count colexComboRank(Values values) {
  Count rank = 1;
  for (std::size_t k = 1; k <= values.size(); ++k) rank += exactBinomial(values[k - 1] - 1, static_cast<int>(k));
  return rank;
}

// Each position contributes the free values below it times the orders of the rest.
Count lexPermRank(Values values, int n) {
  const int r = static_cast<int>(values.size());
  Count rank = 1;
  for (int i = 1; i <= r; ++i) {
    std::int64_t smallerFree = values[i - 1] - 1;
    for (int p = 1; p < i; ++p) smallerFree -= values[p - 1] < values[i - 1] ? 1 : 0;
    rank += static_cast<Count>(smallerFree) * exactPermutations(n - i, r - i);
  }
  return rank;
}

// The digits of a number in base n.
Count repPermRank(Values values, int n) {
  Count rank = 0;
  for (std::int32_t v : values) rank = rank * static_cast<Count>(n) + static_cast<Count>(v - 1);
  return rank + 1;
}

// Spreading position i by i - 1 maps the non-decreasing sequences one to one,
// in order, onto the combinations of r out of n + r - 1.
Count repComboRank(Values values, int n) {
  Arrangement spread(values.begin(), values.end());
  for (std::size_t i = 0; i < spread.size(); ++i) spread[i] += static_cast<std::int32_t>(i);
  return lexComboRank(spread, n + static_cast<int>(values.size()) - 1);
}

// The arrangements of a rank, t being the 0-based ascending rank, each
// position found by a binary search over the counts of the arrangements that
// come before a value there.

// The largest value in [low, high] for which the nondecreasing function
// before stays at or below t; before(low) <= t.
template <class Before>
int largestAtMost(int low, int high, Count t, Before before) {
  while (low < high) {
    const int middle = low + (high - low + 1) / 2;
    if (before(middle) <= t) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

// Lexicographic: after position i - 1 holding previous, the combinations
// whose position i holds a value below c number, by the hockey-stick
// identity, C(n - previous, r - i + 1) - C(n - c + 1, r - i + 1).
Arrangement lexComboOf(Count t, int r, int n) {
  Arrangement values;
  int previous = 0;
  for (int i = 1; i <= r; ++i) {
    const int rest = r - i + 1;
    const Count all = exactBinomial(n - previous, rest);
    auto before = [&](int c) { return all - exactBinomial(n - c + 1, rest); };
    const int c = largestAtMost(previous + 1, n - r + i, t, before);
    t -= before(c);
    values.push_back(c);
    previous = c;
  }
  return values;
}

// Co-lexicographic: position k takes one more than the largest x with
// C(x, k) <= t, the combinatorial number system read from the top.
Arrangement colexComboOf(Count t, int r, int n) {
  Arrangement values(r);
  int top = n - 1;
  for (int k = r; k >= 1; --k) {
    const int x = largestAtMost(k - 1, top, t, [k](int x) { return exactBinomial(x, k); });
    values[k - 1] = x + 1;
    t -= exactBinomial(x, k);
    top = x - 1;
  }
  return values;
}

// Position i takes the (q + 1)-th smallest value not yet placed, q being how
// many blocks of (n - i)! / (n - r)! orders of the rest t passes over.
Arrangement lexPermOf(Count t, int r, int n) {
  Arrangement values;
  std::vector<bool> placed(n + 1, false);
  for (int i = 1; i <= r; ++i) {
    const Count block = exactPermutations(n - i, r - i);
    Count q = t / block;
    t %= block;
    int v = 0;
    for (;;) {
      ++v;
      if (placed[v]) continue;
      if (q == 0) break;
      --q;
    }
    placed[v] = true;
    values.push_back(v);
  }
  return values;
}

// The digits of t in base n, most significant first.
Arrangement repPermOf(Count t, int r, int n) {
  Arrangement values(r);
  for (int i = r; i >= 1; --i) {
    values[i - 1] = static_cast<std::int32_t>(t % static_cast<Count>(n)) + 1;
    t /= static_cast<Count>(n);
  }
  return values;
}

// The combination of r out of n + r - 1 of the same rank, its spread undone.
Arrangement repComboOf(Count t, int r, int n) {
  Arrangement values = lexComboOf(t, r, n + r - 1);
  for (int i = 0; i < r; ++i) values[i] -= i;
  return values;
}

}  // namespace

const KindInfo* findKind(std::uint8_t kind) { return kind < Kinds.size() ? &Kinds[kind] : nullptr; }

const KindInfo& infoOf(TComboKind kind) { return Kinds.at(kind); }

std::string nameOf(std::uint8_t kind) {
  const KindInfo* info = findKind(kind);
  return info ? std::string(info->name) : "kind " + std::to_string(kind);
}

bool isDescending(std::uint8_t kind) {
  const KindInfo* info = findKind(kind);
  return info && info->direction == Direction::Descending;
}

bool allowsRepetition(std::uint8_t kind) {
  return inFamily(kind, {Family::RepPermutations, Family::RepCombinations});
}

bool usesTakenFlags(std::uint8_t kind) { return inFamily(kind, {Family::Permutations}); }

bool keepsLargeN(std::uint8_t kind) { return inFamily(kind, {Family::Combinations}); }

bool clearsSelectedOnRefusal(std::uint8_t kind) {
  return inFamily(kind, {Family::Combinations, Family::RepCombinations});
}

std::vector<TComboKind> kindsWhere(bool (*test)(std::uint8_t kind)) {
  std::vector<TComboKind> kinds;
  for (const KindInfo& info : Kinds) {
    if (test(info.kind)) kinds.push_back(info.kind);
  }
  return kinds;
}

std::vector<TComboKind> kindsOf(Family family) {
  std::vector<TComboKind> kinds;
  for (const KindInfo& info : Kinds) {
    if (info.family == family) kinds.push_back(info.kind);
  }
  return kinds;
}

std::vector<TComboKind> allKinds() {
  return kindsWhere([](std::uint8_t kind) { return findKind(kind) != nullptr; });
}

std::vector<Arrangement> allArrangements(int r, int n, TComboKind kind) {
  const KindInfo& info = infoOf(kind);
  std::vector<Arrangement> result;
  Arrangement digits(r, 1);
  for (;;) {
    if (hasShape(digits, info.family)) result.push_back(digits);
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
  if (info.direction == Direction::Descending) std::reverse(result.begin(), result.end());
  return result;
}

bool isArrangement(Values values, int n, std::uint8_t kind) {
  if (!findKind(kind) || values.empty()) return false;
  for (std::int32_t v : values) {
    if (v < 1 || v > n) return false;
  }
  return hasShape(values, familyOf(kind));
}

std::int64_t rankOf(Values values, int n, std::uint8_t kind, Count count) {
  const KindInfo& info = Kinds.at(kind);
  Count ascending = 0;
  switch (info.family) {
    case Family::Combinations:
      ascending = info.order == Order::Lex ? lexComboRank(values, n) : colexComboRank(values);
      break;
    case Family::Permutations: ascending = lexPermRank(values, n); break;
    case Family::RepPermutations: ascending = repPermRank(values, n); break;
    case Family::RepCombinations: ascending = repComboRank(values, n); break;
  }
  return static_cast<std::int64_t>(info.direction == Direction::Descending ? count - ascending + 1 : ascending);
}

Arrangement arrangementOf(std::int64_t rank, int r, int n, TComboKind kind) {
  const KindInfo& info = infoOf(kind);
  const Count count = exactCount(r, n, kind);
  const Count ascending = info.direction == Direction::Descending ? count - static_cast<Count>(rank) + 1
                                                                  : static_cast<Count>(rank);
  const Count t = ascending - 1;
  switch (info.family) {
    case Family::Combinations: return info.order == Order::Lex ? lexComboOf(t, r, n) : colexComboOf(t, r, n);
    case Family::Permutations: return lexPermOf(t, r, n);
    case Family::RepPermutations: return repPermOf(t, r, n);
    case Family::RepCombinations: return repComboOf(t, r, n);
  }
  return {};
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
    if (!std::next_permutation(all.begin(), all.end())) return false;
  }
  values.assign(all.begin(), all.begin() + static_cast<long>(values.size()));
  return true;
}

namespace {

// a * b / d, capped at 2^63, for a d that divides a * b, with a below 2^63
// and b and d below 2^31: the product in two 32-bit halves of a, so that
// nothing exceeds 64 bits.
Count cappedMulDiv(Count a, Count b, Count d) {
  const Count high = (a >> 32) * b;
  const Count low = (a & 0xFFFFFFFFu) * b;
  const Count highQuotient = high / d;
  if (highQuotient >= (Count{1} << 31)) return CountCap;
  const Count carried = ((high % d) << 32) + low;
  Count quotient = 0;
  if (__builtin_add_overflow(highQuotient << 32, carried / d, &quotient) || quotient >= CountCap) return CountCap;
  return quotient;
}

// a * b, capped at 2^63.
Count cappedProduct(Count a, Count b) {
  Count product = 0;
  if (__builtin_mul_overflow(a, b, &product) || product >= CountCap) return CountCap;
  return product;
}

}  // namespace

// Each partial value c is itself the binomial C(n - r + i, i), so the running
// value only grows and may stop at the cap.
Count exactBinomial(std::int64_t n, std::int64_t r) {
  if (r < 0 || n < 0 || r > n) return 0;
  r = std::min(r, n - r);
  Count c = 1;
  for (std::int64_t i = 1; i <= r; ++i) {
    c = cappedMulDiv(c, static_cast<Count>(n - r + i), static_cast<Count>(i));
    if (c == CountCap) return CountCap;
  }
  return c;
}

Count exactPower(std::int64_t n, std::int64_t r) {
  if (n <= 1) return r == 0 || n == 1 ? 1 : 0;
  Count p = 1;
  for (std::int64_t i = 0; i < r; ++i) {
    p = cappedProduct(p, static_cast<Count>(n));
    if (p == CountCap) return CountCap;
  }
  return p;
}

Count exactPermutations(std::int64_t n, std::int64_t r) {
  if (r > n) return 0;
  Count p = 1;
  for (std::int64_t i = 0; i < r; ++i) {
    p = cappedProduct(p, static_cast<Count>(n - i));
    if (p == CountCap) return CountCap;
  }
  return p;
}

Count exactCount(std::int64_t r, std::int64_t n, std::uint8_t kind) {
  if (!findKind(kind)) return 0;
  switch (familyOf(kind)) {
    case Family::Combinations: return exactBinomial(n, r);
    case Family::Permutations: return exactPermutations(n, r);
    case Family::RepPermutations: return exactPower(n, r);
    case Family::RepCombinations: return r == 0 ? 1 : exactBinomial(n + r - 1, r);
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

Arrangement selectedOf(const TComboSet& set) {
  return Arrangement(set.Selected + 1, set.Selected + 1 + set.R);
}

bool sameState(const TComboSet& a, const TComboSet& b) {
  return a.N == b.N && a.R == b.R && a.Total == b.Total && a.Kind == b.Kind &&
         std::equal(a.Used, a.Used + TComboSet::SlotCount, b.Used) && std::equal(a.Selected, a.Selected + TComboSet::SlotCount, b.Selected);
}

bool allZero(const std::int32_t (&slots)[TComboSet::SlotCount]) {
  return std::all_of(slots, slots + TComboSet::SlotCount, [](std::int32_t slot) { return slot == 0; });
}

bool flagsMatchSelection(const TComboSet& set) {
  std::int32_t expected[TComboSet::SlotCount] = {};
  for (int i = 1; i <= set.R; ++i) {
    const std::int32_t v = set.Selected[i];
    if (v < 0 || v >= TComboSet::SlotCount) return false;
    expected[v] = 1;
  }
  return std::equal(expected, expected + TComboSet::SlotCount, set.Used);
}

}  // namespace oracle
