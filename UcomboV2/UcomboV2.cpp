#include "UcomboV2.h"

#include "ExactBinomials.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <numeric>

namespace ucombov2::detail {
namespace {

// Returned by the counting functions for counts of 2^63 or more; a rank is
// never below it, so such configurations refuse every rank.
constexpr std::int64_t kOutOfRange = TComboSet::CountOutOfRange;

constexpr std::int64_t kFactorials[TComboSet::MaxFactorialArgument + 1] = {
    1,
    1,
    2,
    6,
    24,
    120,
    720,
    5040,
    40320,
    362880,
    3628800,
    39916800,
    479001600,
    6227020800,
    87178291200,
    1307674368000,
    20922789888000,
    355687428096000,
    6402373705728000,
    121645100408832000,
    2432902008176640000,
};

}  // namespace

// What a kind is and which rules it takes. Kinds 7 and 10 repeat 6 and 9.
enum class Family : std::uint8_t { LexCombo, LexPerm, ColexCombo, RepPerm, RepCombo, None };

struct TKindRow {
  using TStep = TComboSet::TStep;
  using TSeek = TComboSet::TSeek;

  Family family;
  bool descending;
  TStep step;        // on an arrangement
  TStep fullStep;    // on a permutation of all n values, r = n >= kFullPermutationMinimum
  TSeek inlineSeek;  // where n (or n + r - 1) lies inside the Pascal table
  // The out-of-line selection; none where every accepted rank is selected
  // inline, so that only a refused one comes out of line.
  bool (TComboSet::*seek)(std::int64_t rank);
  std::int64_t (*count)(std::int32_t r, std::int32_t n);

  // The rows of the twelve kinds in the order of their values, then the row
  // of a set without arrangements, which every kind byte above them takes.
  static const TKindRow kKinds[TComboSet::KindCount + 1];
  static const TKindRow& Of(TComboKind kind) {
    return kKinds[kind < TComboSet::KindCount ? kind : TComboSet::KindCount];
  }
};

namespace {

// The full-permutation rule steps the last three positions and reads the one
// before them, so it needs four positions.
constexpr std::int32_t kFullPermutationMinimum = 4;

std::int64_t noArrangements(std::int32_t, std::int32_t) { return 0; }

}  // namespace

constexpr TKindRow TKindRow::kKinds[TComboSet::KindCount + 1] = {
    {Family::LexCombo, false, TStep::LexCombo, TStep::LexCombo, TSeek::LexCombo, &TComboSet::SeekLexCombo,
     TComboSet::Binomial},
    {Family::LexPerm, false, TStep::LexPerm, TStep::FullLexPerm, TSeek::LexPerm, nullptr, TComboSet::PermCount},
    {Family::LexCombo, true, TStep::LexComboDesc, TStep::LexComboDesc, TSeek::LexComboDesc,
     &TComboSet::SeekLexCombo, TComboSet::Binomial},
    {Family::LexPerm, true, TStep::LexPermDesc, TStep::FullLexPermDesc, TSeek::LexPermDesc, nullptr,
     TComboSet::PermCount},
    {Family::ColexCombo, false, TStep::ColexCombo, TStep::ColexCombo, TSeek::ColexCombo,
     &TComboSet::SeekColexCombo, TComboSet::Binomial},
    {Family::ColexCombo, true, TStep::ColexComboDesc, TStep::ColexComboDesc, TSeek::ColexComboDesc,
     &TComboSet::SeekColexCombo, TComboSet::Binomial},
    {Family::RepPerm, false, TStep::RepPerm, TStep::RepPerm, TSeek::OutOfLine, &TComboSet::SeekRepPerm,
     TComboSet::RepPermCount},
    {Family::RepPerm, false, TStep::RepPerm, TStep::RepPerm, TSeek::OutOfLine, &TComboSet::SeekRepPerm,
     TComboSet::RepPermCount},
    {Family::RepPerm, true, TStep::RepPermDesc, TStep::RepPermDesc, TSeek::OutOfLine, &TComboSet::SeekRepPerm,
     TComboSet::RepPermCount},
    {Family::RepCombo, false, TStep::RepCombo, TStep::RepCombo, TSeek::RepCombo, &TComboSet::SeekRepCombo,
     TComboSet::RepComboCount},
    {Family::RepCombo, false, TStep::RepCombo, TStep::RepCombo, TSeek::RepCombo, &TComboSet::SeekRepCombo,
     TComboSet::RepComboCount},
    {Family::RepCombo, true, TStep::RepComboDesc, TStep::RepComboDesc, TSeek::RepComboDesc, &TComboSet::SeekRepCombo,
     TComboSet::RepComboCount},
    {Family::None, false, TStep::Stopped, TStep::Stopped, TSeek::OutOfLine, nullptr, noArrangements},
};

namespace {

bool allowsRepetition(TComboKind kind) {
  const Family family = TKindRow::Of(kind).family;
  return family == Family::RepPerm || family == Family::RepCombo;
}

// The plain combination kinds never index Used by value, so their n is free.
bool indexesByValue(TComboKind kind) {
  const Family family = TKindRow::Of(kind).family;
  return family != Family::LexCombo && family != Family::ColexCombo;
}

}  // namespace

// ---- Counting -------------------------------------------------------------

namespace {

// a * factor / divisor for a divisor that divides a * factor, or kOutOfRange
// from 2^63 on: straight where the product fits in 64 bits, otherwise with
// the common factor of factor and divisor taken out first, which leaves a
// divisor of a.
std::int64_t exactQuotient(std::uint64_t a, std::uint64_t factor, std::uint64_t divisor) {
  std::uint64_t product = 0;
  if (__builtin_mul_overflow(a, factor, &product)) {
    const std::uint64_t common = std::gcd(factor, divisor);
    if (__builtin_mul_overflow(a / (divisor / common), factor / common, &product)) return kOutOfRange;
  } else {
    product /= divisor;
  }
  return product > static_cast<std::uint64_t>(INT64_MAX) ? kOutOfRange : static_cast<std::int64_t>(product);
}

// C(n, k) for k = min(r, n - r) as the running value C(n - k + i, i) for i up
// to k, each one exact. Those values only grow, so the first that reaches
// 2^63 settles the result. Out of line, so that the table lookups around it
// stay small enough to inline.
[[gnu::noinline]] std::int64_t productBinomial(std::int64_t r, std::int64_t n) {
  const std::int64_t k = std::min(r, n - r);
  std::int64_t c = 1;
  for (std::int64_t i = 1; i <= k && c != kOutOfRange; ++i) {
    c = exactQuotient(static_cast<std::uint64_t>(c), static_cast<std::uint64_t>(n - k + i),
                      static_cast<std::uint64_t>(i));
  }
  return c;
}

// Binomial for n in 64 bits, as RepComboCount's n + r - 1 needs; inside the
// Pascal table the table gives the value.
std::int64_t binomialOf(std::int64_t r, std::int64_t n) {
  if (n <= r) return 1;
  if (r >= 0 && n < kPascalRows) return kPascal.Row[n][r];
  return productBinomial(r, n);
}

}  // namespace
}  // namespace ucombov2::detail

using namespace ucombov2::detail;

std::int64_t TComboSet::Binomial(std::int32_t r, std::int32_t n) { return binomialOf(r, n); }

std::int64_t TComboSet::BinomialOrZero(std::int32_t r, std::int32_t n) {
  if (n <= 0 || r > n) return 0;
  return Binomial(r, n);
}

std::int64_t TComboSet::Factorial(std::int32_t r) {
  if (r < 2) return 1;
  return r > TComboSet::MaxFactorialArgument ? kOutOfRange : kFactorials[r];
}

std::int64_t TComboSet::PermCount(std::int32_t r, std::int32_t n) {
  // The table ends at 20!; more distinct positions count 2^63 or more.
  if (r > TComboSet::MaxFactorialArgument) return kOutOfRange;
  const std::int64_t combinations = Binomial(r, n);
  if (combinations == kOutOfRange) return kOutOfRange;
  std::int64_t count = 0;
  if (__builtin_mul_overflow(combinations, Factorial(r), &count)) return kOutOfRange;
  return count;
}

std::int64_t TComboSet::RepComboCount(std::int32_t r, std::int32_t n) {
  return binomialOf(r, std::int64_t{n} + r - 1);
}

// A negative r leaves 1 for n = 1 and for 2^-1, which rounds up, and 0 for
// the rest; n of 0 counts 1, and so does a negative n, which has no power.
std::int64_t TComboSet::RepPermCount(std::int32_t r, std::int32_t n) {
  if (n <= 1) return 1;
  if (r < 0) return n == 2 && r == -1 ? 1 : 0;
  std::int64_t power = 1;
  for (std::int32_t i = 0; i < r; ++i) {
    if (__builtin_mul_overflow(power, std::int64_t{n}, &power)) return kOutOfRange;
  }
  return power;
}

std::int64_t TComboSet::CountFor(std::int32_t r, std::int32_t n, TComboKind kind) {
  return TKindRow::Of(kind).count(r, n);
}

bool TComboSet::ConfigIsValid(std::int32_t r, std::int32_t n, TComboKind kind) {
  return r >= 1 && n >= 1 && (r <= n || allowsRepetition(kind));
}

// ConfigIsValid means r <= n in the kinds without repetition, where the
// count is then the binomial that BinomialOrZero would give.
bool TComboSet::RankIsValid(std::int32_t r, std::int32_t n, std::int64_t rank, TComboKind kind) {
  if (rank < 1 || !ConfigIsValid(r, n, kind)) return false;
  return rank <= CountFor(r, n, kind);
}

// ---- Configuration ----------------------------------------------------------

void TComboSet::Configure(std::uint16_t r, std::uint16_t n, TComboKind kind) {
  N = n;
  if (N > TComboSet::MaxIndexedValues && indexesByValue(kind)) N = TComboSet::MaxIndexedValues;
  R = r;
  if (!allowsRepetition(kind) && R > N) R = N;
  Kind = kind;
  ClearArrays();
  ArrangementStep = TStep::Stopped;
  InlineSeek = TSeek::OutOfLine;
  if (R > TComboSet::MaxPositions) {
    Total = 0;
    Stop();
    return;
  }
  SetBeforeFirst();
  Total = CountFor(R, N, Kind);
  if (!ConfigIsValid(R, N, Kind) || TKindRow::Of(Kind).family == Family::None) {
    Stop();
    return;
  }
  ArrangementStep = ArrangementStepOfConfiguration();
  InlineSeek = InlineSeekOfConfiguration();
  // The before-first states of ckLexPerms and ckLexPermsDesc are no
  // permutations: the free-value search takes their first step.
  Step = EntryStep();
}

TComboSet::TStep TComboSet::ArrangementStepOfConfiguration() const {
  const TKindRow& row = TKindRow::Of(Kind);
  return R == N && R >= kFullPermutationMinimum ? row.fullStep : row.step;
}

// The inline selections of the combination kinds and the multisets read the
// Pascal table.
TComboSet::TSeek TComboSet::InlineSeekOfConfiguration() const {
  const TKindRow& row = TKindRow::Of(Kind);
  const bool combination = row.family == Family::LexCombo || row.family == Family::ColexCombo;
  const bool multiset = row.family == Family::RepCombo;
  if ((combination && N >= kPascalRows) || (multiset && N + R - 1 >= kPascalRows)) return TSeek::OutOfLine;
  return row.inlineSeek;
}

void TComboSet::ClearArrays() {
  for (std::int32_t& flag : Used) flag = 0;
  for (std::int32_t& value : Selected) value = 0;
}

// A cleared Selected holds no arrangement, so there is nothing to step on
// from. The slots above R hold 0 already.
void TComboSet::ClearSelected() {
  for (std::int32_t i = 0; i <= R; ++i) Selected[i] = 0;
  Stop();
}

void TComboSet::SetBeforeFirst() {
  std::int32_t* const s = Selected;
  const std::int32_t r = R;
  const std::int32_t n = N;
  switch (Kind) {
    case ckLexPerms:
      s[1] = 0;
      Used[0] = 1;
      for (std::int32_t i = 2; i <= r; ++i) {
        const std::int32_t v = n - i + 2;
        s[i] = v;
        Used[v] = 1;
      }
      break;
    case ckLexCombosDesc:
      for (std::int32_t i = 1; i <= r; ++i) s[i] = n + i - r;
      s[r] += 1;
      break;
    case ckLexPermsDesc:
      for (std::int32_t i = 1; i <= r; ++i) {
        const std::int32_t v = n - i + 1;
        s[i] = v;
        Used[v] = 1;
      }
      Used[s[r]] = 0;
      s[r] = n + 1;
      break;
    case ckColexCombos:
      for (std::int32_t i = 1; i <= r; ++i) s[i] = i - 1;
      break;
    case ckColexCombosDesc:
      for (std::int32_t i = 1; i < r; ++i) s[i] = i;
      s[r] = n + 1;
      break;
    case ckRepPerms:
    case ckRepPerms2:
    case ckRepCombos:
    case ckRepCombos2:
      for (std::int32_t i = 1; i < r; ++i) s[i] = 1;
      s[r] = 0;
      break;
    case ckRepPermsDesc:
    case ckRepCombosDesc:
      for (std::int32_t i = 1; i < r; ++i) s[i] = n;
      s[r] = n + 1;
      break;
    default:  // ckLexCombos and every kind above 11
      for (std::int32_t i = 1; i < r; ++i) s[i] = i;
      s[r] = r - 1;
      break;
  }
}

// Stepping: the successor rules are in the header, inline.

// ---- Selection by rank --------------------------------------------------------

// An accepted rank writes slot 0 and every position, so only a refused one
// has to clear Selected (whose slots above R hold 0 already).
//
// The combination kinds select their accepted ranks inline, in the header,
// where n lies inside the Pascal table. Beyond it the selections here read
// the rank in the combinatorial number system: every combination of r out of
// n is one sum t = C(x_r, r) + ... + C(x_1, 1) with n > x_r > ... > x_1 >= 0,
// the x_k being its values less one in co-lexicographic order, and n less its
// values in lexicographic order, where the sum counts the combinations after
// it. Each x_k is searched by halving its range, or, where the range is short
// for the cost of a binomial, stepped down to by one exact factor per value;
// so a rank costs at most about r log n binomials, whatever the rank.

namespace ucombov2::detail {
namespace {

// What cappedBinomial gives for a binomial above its cap.
constexpr std::int64_t kAboveCap = -1;

// C(x, k) for 0 <= k, exactly, or kAboveCap where it exceeds cap (below
// 2^63). From the side of the smaller of k and x - k, as the running binomial
// c = C(x - k + j, j), which only grows with j up to C(x, k): each division
// takes as many factors at once as fit beside c in 64 bits, since
// C(x - k + j + m, j + m) = c (x - k + j + 1) ... (x - k + j + m) / ((j + 1) ... (j + m)).
// The factors below the line never outgrow those above it, as x - k >= k.
std::int64_t cappedBinomial(std::int64_t x, std::int64_t k, std::int64_t cap) {
  if (x < k) return 0;
  k = std::min(k, x - k);
  std::uint64_t c = 1;
  for (std::int64_t j = 0; j < k;) {
    std::uint64_t above = c;
    std::uint64_t below = 1;
    std::int64_t m = 0;
    for (std::uint64_t wider = 0; j + m < k && !__builtin_mul_overflow(above, x - k + j + m + 1, &wider); ++m) {
      above = wider;
      below *= static_cast<std::uint64_t>(j + m + 1);
    }
    if (m == 0) {
      // Not one factor fits beside c: the common factor first.
      const std::int64_t next =
          exactQuotient(c, static_cast<std::uint64_t>(x - k + j + 1), static_cast<std::uint64_t>(j + 1));
      if (next == kOutOfRange) return kAboveCap;
      c = static_cast<std::uint64_t>(next);
      m = 1;
    } else {
      c = above / below;
    }
    j += m;
    if (c > static_cast<std::uint64_t>(cap)) return kAboveCap;
  }
  return static_cast<std::int64_t>(c);
}

// The digits x_r > ... > x_1 of t < total = C(n, r), handed to place(k, x_k).
// A step down costs one exact factor, a halving one binomial of up to k
// factors: ranges up to 2 k log2 of their length are stepped.
template <class Place>
void combinadicDigits(std::int32_t r, std::int32_t n, std::int64_t total, std::int64_t t, Place place) {
  std::int64_t x = n;         // x_k lies below the digit before it
  std::int64_t count = total;  // C(x, k), above t
  for (std::int64_t k = r; k >= 1; --k) {
    const std::int64_t span = x - (k - 1);
    if (span <= 2 * k * static_cast<std::int64_t>(std::bit_width(static_cast<std::uint64_t>(span)))) {
      do {
        count = exactQuotient(static_cast<std::uint64_t>(count), static_cast<std::uint64_t>(x - k),
                              static_cast<std::uint64_t>(x));
        --x;
      } while (count > t);
    } else {
      // C(x, k) >= x - k + 1 from x = k on, so x_k <= t + k - 1; and
      // C(k - 1, k) = 0 <= t.
      std::int64_t lo = k - 1;
      std::int64_t hi = std::min(x - 1, t + k - 1);
      count = 0;
      while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        const std::int64_t c = cappedBinomial(mid, k, t);
        if (c == kAboveCap) {
          hi = mid - 1;
        } else {
          lo = mid;
          count = c;
        }
      }
      x = lo;
    }
    place(static_cast<std::int32_t>(k), static_cast<std::int32_t>(x));
    t -= count;
    if (x < k) {
      // C(x, k) was 0, so t is 0 and the digits below are k - 2 down to 0.
      for (std::int64_t j = k - 1; j >= 1; --j) place(static_cast<std::int32_t>(j), static_cast<std::int32_t>(j - 1));
      return;
    }
    // C(x, k - 1) from C(x, k).
    count = exactQuotient(static_cast<std::uint64_t>(count), static_cast<std::uint64_t>(k),
                          static_cast<std::uint64_t>(x - k + 1));
  }
}

// Lexicographic combinations, counted by total = C(n, r): the 1-based rank.
void selectLexComboBySearch(std::int32_t* s, std::int32_t r, std::int32_t n, std::int64_t total, std::int64_t rank) {
  combinadicDigits(r, n, total, total - rank, [s, r, n](std::int32_t k, std::int32_t x) { s[r - k + 1] = n - x; });
}

// Co-lexicographic combinations, counted by total = C(n, r): the 0-based
// rank t.
void selectColexComboBySearch(std::int32_t* s, std::int32_t r, std::int32_t n, std::int64_t total, std::int64_t t) {
  combinadicDigits(r, n, total, t, [s](std::int32_t k, std::int32_t x) { s[k] = x + 1; });
}

}  // namespace
}  // namespace ucombov2::detail

bool TComboSet::SeekLexCombo(std::int64_t rank) {
  if (!RankAccepted(rank)) {
    ClearSelected();
    return false;
  }
  Selected[0] = 0;
  selectLexComboBySearch(Selected, R, N, Total, AscendingRank(rank, TKindRow::Of(Kind).descending));
  return true;
}

bool TComboSet::SeekColexCombo(std::int64_t rank) {
  if (!RankAccepted(rank)) {
    ClearSelected();
    return false;
  }
  Selected[0] = 0;
  selectColexComboBySearch(Selected, R, N, Total, AscendingRank(rank, TKindRow::Of(Kind).descending) - 1);
  return true;
}

// The multisets beyond the Pascal table: the combinations of r out of
// n + r - 1, which Total counts, taken back to non-decreasing sequences.
bool TComboSet::SeekRepCombo(std::int64_t rank) {
  if (!RankAccepted(rank)) {
    ClearSelected();
    return false;
  }
  const std::int32_t r = R;
  selectLexComboBySearch(Selected, r, N + r - 1, Total, AscendingRank(rank, TKindRow::Of(Kind).descending));
  SpreadToMultiset(Selected, r);
  return true;
}

// The digits of the 0-based rank in base n, from the right. Used and the
// slots outside positions 1..r hold 0 in these kinds already.
bool TComboSet::SeekRepPerm(std::int64_t rank) {
  if (!RankAccepted(rank)) return false;
  const std::int32_t r = R;
  const std::int32_t n = N;
  std::int64_t t = AscendingRank(rank, TKindRow::Of(Kind).descending) - 1;
  for (std::int32_t i = r; i >= 2; --i) {
    Selected[i] = static_cast<std::int32_t>(t % n + 1);
    t /= n;
  }
  Selected[1] = static_cast<std::int32_t>(t + 1);
  return true;
}

// A refused rank either leaves the set as it was (its step still holds) or
// clears Selected, which stops the walk. An R above MaxPositions has no
// positions in the arrays to clear, so it returns before any selection.
bool TComboSet::SeekRankOutOfLine(std::int64_t rank) {
  if (R > MaxPositions) return false;
  const TKindRow& row = TKindRow::Of(Kind);
  if (row.seek == nullptr || !(this->*row.seek)(rank)) return false;
  Step = EntryStep();
  return true;
}
