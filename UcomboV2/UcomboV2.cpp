#include "UcomboV2.h"

#include "ExactBinomials.h"

#include <array>
#include <cmath>
#include <limits>
#include <utility>

// The counts are computed in extended precision, round to nearest; every
// rounded count and refused rank depends on that 64-bit significand.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must have a 64-bit significand");

namespace {

// Positions 1..r and the sentinel slot r + 1 must lie in the 102 slots.
constexpr std::int32_t kMaxPositions = 100;
// Kinds with values as indices into Used keep n within the arrays too.
constexpr std::int32_t kMaxIndexedValues = 100;
// Returned by the counting functions for counts of 2^63 or more; a rank is
// never below it, so such configurations refuse every rank.
constexpr std::int64_t kOutOfRange = -1;

constexpr long double kTwoTo63 = 0x1p63L;
// Once the binomial's running product reaches this, the result cannot get
// back below 2^63: every later factor is at least 1.
constexpr long double kBinomialBeyondRange = 0x1p64L;
constexpr long double kMaxPowerExponent = 62.999999999L;

enum class Family : std::uint8_t { LexCombo, LexPerm, ColexCombo, RepPerm, RepCombo, None };

struct KindTraits {
  Family family;
  bool descending;
};

constexpr KindTraits kKindTraits[12] = {
    {Family::LexCombo, false},   {Family::LexPerm, false},   {Family::LexCombo, true},
    {Family::LexPerm, true},     {Family::ColexCombo, false}, {Family::ColexCombo, true},
    {Family::RepPerm, false},    {Family::RepPerm, false},   {Family::RepPerm, true},
    {Family::RepCombo, false},   {Family::RepCombo, false},  {Family::RepCombo, true},
};

constexpr KindTraits traitsOf(TComboKind kind) {
  return kind < 12 ? kKindTraits[kind] : KindTraits{Family::None, false};
}

constexpr bool allowsRepetition(TComboKind kind) {
  const Family family = traitsOf(kind).family;
  return family == Family::RepPerm || family == Family::RepCombo;
}

// The plain combination kinds never index Used by value, so their n is free.
constexpr bool indexesByValue(TComboKind kind) {
  const Family family = traitsOf(kind).family;
  return family != Family::LexCombo && family != Family::ColexCombo;
}

// n to the power r exactly (n >= 2, r >= 0), or kOutOfRange from 2^63 on.
std::int64_t exactPower(std::int64_t n, std::int32_t r) {
  std::int64_t power = 1;
  for (std::int32_t i = 0; i < r; ++i) {
    if (__builtin_mul_overflow(power, n, &power)) return kOutOfRange;
  }
  return power;
}

// Whether n to the power r is below 2^63 (any n of 0 or 1 is).
bool powerIsHeld(std::int64_t n, std::int32_t r) { return n <= 1 || exactPower(n, r) != kOutOfRange; }

constexpr std::int64_t kTwoTo53 = std::int64_t{1} << 53;

// By n, the largest r with n to the power r below 2^53, for the n and r a
// configured set can hold.
constexpr auto kExponentsBelowTwoTo53 = [] {
  std::array<std::int32_t, kMaxIndexedValues + 1> exponents{};
  exponents[1] = kMaxPositions;
  for (std::int64_t n = 2; n <= kMaxIndexedValues; ++n) {
    for (std::int64_t power = n; power < kTwoTo53; power *= n) ++exponents[n];
  }
  return exponents;
}();

// n to the power r where it lies below 2^53, with n and r as a configured set
// holds them (1 <= n <= 100, 0 <= r <= 100); kOutOfRange elsewhere. There the
// extended-precision logarithm and exponential give exactly this value.
std::int64_t powerBelowTwoTo53(std::int64_t n, std::int32_t r) {
  if (n < 1 || n > kMaxIndexedValues || r < 0 || r > kExponentsBelowTwoTo53[n]) return kOutOfRange;
  std::uint64_t power = 1;
  std::uint64_t base = static_cast<std::uint64_t>(n);
  // The last squaring may wrap; its result is never used.
  for (auto e = static_cast<std::uint32_t>(r); e != 0; e >>= 1) {
    if (e & 1) power *= base;
    base *= base;
  }
  return static_cast<std::int64_t>(power);
}

constexpr std::int64_t kFactorials[21] = {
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

// ---- Counting -------------------------------------------------------------

// The product of the count: C(n, r) in extended precision, -1 from 2^63 on.
// Out of line, so that the table lookups around it stay small enough to inline.
[[gnu::noinline]] static std::int64_t extendedBinomial(std::int32_t r, std::int32_t n) {
  const std::int64_t wideN = n;
  std::int64_t k = r;
  if (2 * k > wideN) k = wideN - r;
  long double p = 1;
  for (std::int64_t i = 1; i <= k; ++i) {
    const std::int64_t m = wideN - i + 1;
    if (m % i == 0) {
      p *= static_cast<long double>(m / i);
    } else {
      p /= static_cast<long double>(i);
      p *= static_cast<long double>(m);
    }
    if (p >= kBinomialBeyondRange) return kOutOfRange;
  }
  const long double rounded = p + 0.5L;
  if (rounded >= kTwoTo63) return kOutOfRange;
  return static_cast<std::int64_t>(rounded);
}

// Within the Pascal table the product is exact, so the table gives its value.
std::int64_t TComboSet::Binomial(std::int32_t r, std::int32_t n) {
  if (n <= r) return 1;
  if (r >= 0 && n < exact_binomials::kRows) return exact_binomials::kPascal.Row[n][r];
  return extendedBinomial(r, n);
}

std::int64_t TComboSet::BinomialOrZero(std::int32_t r, std::int32_t n) {
  if (n <= 0 || r > n) return 0;
  return Binomial(r, n);
}

std::int64_t TComboSet::Factorial(std::int32_t r) {
  if (r < 2 || r > 20) return 1;
  return kFactorials[r];
}

std::int64_t TComboSet::PermCount(std::int32_t r, std::int32_t n) {
  // The table ends at 20!; more than 20 distinct positions exceed 2^63.
  if (r > 20) return kOutOfRange;
  const std::int64_t combinations = Binomial(r, n);
  if (combinations == kOutOfRange) return kOutOfRange;
  std::int64_t count = 0;
  if (__builtin_mul_overflow(combinations, Factorial(r), &count)) return kOutOfRange;
  return count;
}

std::int64_t TComboSet::RepComboCount(std::int32_t r, std::int32_t n) {
  const std::int64_t top = static_cast<std::int64_t>(n) + r - 1;
  if (top > INT32_MAX || top < INT32_MIN) return kOutOfRange;
  return Binomial(r, static_cast<std::int32_t>(top));
}

// The value keeps the rounding of the extended-precision logarithm and
// exponential: exact below 2^53 (there the exact power is its value), a few
// units off above. A power that cannot be held gives 1, the function's own
// mark for it; the range test is exact, because that rounding puts 2^63
// itself (2^63, 8^21) just below 2^63.
std::int64_t TComboSet::RepPermCount(std::int32_t r, std::int32_t n) {
  if (const std::int64_t power = powerBelowTwoTo53(n, r); power != kOutOfRange) return power;
  if (n == 0) return 1;
  const long double x = static_cast<long double>(r) * std::log(static_cast<long double>(n));
  // Negated comparisons also catch the NaN of a negative n.
  if (!(x <= kMaxPowerExponent)) return 1;
  const long double rounded = std::exp(x) + 0.5L;
  if (!(rounded < kTwoTo63) || !powerIsHeld(n, r)) return 1;
  return static_cast<std::int64_t>(rounded);
}

std::int64_t TComboSet::CountFor(std::int32_t r, std::int32_t n, TComboKind kind) {
  switch (traitsOf(kind).family) {
    case Family::LexCombo:
    case Family::ColexCombo:
      return Binomial(r, n);
    case Family::LexPerm:
      return PermCount(r, n);
    case Family::RepPerm:
      if (const std::int64_t power = powerBelowTwoTo53(n, r); power != kOutOfRange) return power;
      // RepPermCount's 1 for a power that cannot be held would pass for a count.
      return powerIsHeld(n, r) ? RepPermCount(r, n) : kOutOfRange;
    case Family::RepCombo:
      return RepComboCount(r, n);
    case Family::None:
      break;
  }
  return 0;
}

bool TComboSet::ConfigIsValid(std::int32_t r, std::int32_t n, TComboKind kind) {
  return r >= 1 && n >= 1 && (r <= n || allowsRepetition(kind));
}

bool TComboSet::RankIsValid(std::int32_t r, std::int32_t n, std::int64_t rank, TComboKind kind) {
  if (rank < 1) return false;
  if (!ConfigIsValid(r, n, kind)) return false;
  const Family family = traitsOf(kind).family;
  if (family == Family::None) return false;
  const bool combination = family == Family::LexCombo || family == Family::ColexCombo;
  const std::int64_t count = combination ? BinomialOrZero(r, n) : CountFor(r, n, kind);
  return rank <= count;
}

// ---- Configuration ----------------------------------------------------------

void TComboSet::Configure(std::uint16_t r, std::uint16_t n, TComboKind kind) {
  N = n;
  if (N > kMaxIndexedValues && indexesByValue(kind)) N = kMaxIndexedValues;
  R = r;
  if (!allowsRepetition(kind) && R > N) R = N;
  Kind = kind;
  ClearArrays();
  ArrangementStep = TStep::Stopped;
  InlineSeek = TSeek::OutOfLine;
  if (R > kMaxPositions) {
    Total = 0;
    Stop();
    return;
  }
  SetBeforeFirst();
  Total = CountFor(R, N, Kind);
  if (!ConfigIsValid(R, N, Kind) || traitsOf(Kind).family == Family::None) {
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
  const bool allValuesPlaced = R == N && R >= 4;
  switch (Kind) {
    case ckLexCombos: return TStep::LexCombo;
    case ckLexPerms: return allValuesPlaced ? TStep::FullLexPerm : TStep::LexPerm;
    case ckLexCombosDesc: return TStep::LexComboDesc;
    case ckLexPermsDesc: return allValuesPlaced ? TStep::FullLexPermDesc : TStep::LexPermDesc;
    case ckColexCombos: return TStep::ColexCombo;
    case ckColexCombosDesc: return TStep::ColexComboDesc;
    case ckRepPerms:
    case ckRepPerms2: return TStep::RepPerm;
    case ckRepPermsDesc: return TStep::RepPermDesc;
    case ckRepCombos:
    case ckRepCombos2: return TStep::RepCombo;
    case ckRepCombosDesc: return TStep::RepComboDesc;
    default: return TStep::Stopped;
  }
}

TComboSet::TSeek TComboSet::InlineSeekOfConfiguration() const {
  const bool combinationsInTable = N < exact_binomials::kRows;
  switch (Kind) {
    case ckLexCombos: return combinationsInTable ? TSeek::LexCombo : TSeek::OutOfLine;
    case ckLexCombosDesc: return combinationsInTable ? TSeek::LexComboDesc : TSeek::OutOfLine;
    case ckColexCombos: return combinationsInTable ? TSeek::ColexCombo : TSeek::OutOfLine;
    case ckColexCombosDesc: return combinationsInTable ? TSeek::ColexComboDesc : TSeek::OutOfLine;
    case ckLexPerms: return TSeek::LexPerm;
    case ckLexPermsDesc: return TSeek::LexPermDesc;
    default: return TSeek::OutOfLine;
  }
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
// where n lies inside the Pascal table; they come here for the rest, with the
// extended-precision counts. The multiset kinds choose their counts here.

inline bool TComboSet::SeekLexCombo(std::int64_t rank) {
  if (!RankAccepted(rank)) {
    ClearSelected();
    return false;
  }
  Selected[0] = 0;
  const bool selected = SelectLexCombo(Selected, R, N, AscendingRank(rank, traitsOf(Kind).descending), BinomialOrZero);
  if (!selected) ClearSelected();
  return selected;
}

inline bool TComboSet::SeekColexCombo(std::int64_t rank) {
  if (!RankAccepted(rank)) {
    ClearSelected();
    return false;
  }
  Selected[0] = 0;
  const std::int64_t t = AscendingRank(rank, traitsOf(Kind).descending) - 1;
  const bool selected = SelectColexCombo(Selected, R, N, t, BinomialOrZero);
  if (!selected) ClearSelected();
  return selected;
}

namespace {

std::int64_t tableRepComboCount(std::int32_t r, std::int32_t n) {
  return exact_binomials::kPascal.Row[n + r - 1][r];
}

// Non-decreasing sequences: the 1-based rank x, with the same refusal as the
// combination kinds' rules. Slot 0 takes 1, the lower bound of position 1.
template <class Count>
bool selectRepCombo(std::int32_t* s, std::int32_t r, std::int32_t n, std::int64_t x, Count repComboCount) {
  std::int32_t m = n;
  std::int32_t v = 1;
  s[0] = 1;
  for (std::int32_t i = 1; i < r; ++i) {
    for (;;) {
      const std::int64_t withValue = repComboCount(r - i, m);
      if (x <= withValue) break;
      x -= withValue;
      --m;
      if (++v > n) return false;
    }
    s[i] = v;
  }
  // Position r - 1 weighed its values with RepComboCount(1, m) = m, which is
  // exact, so this stays within n.
  s[r] = v + static_cast<std::int32_t>(x - 1);
  return true;
}

}  // namespace

inline bool TComboSet::SeekRepCombo(std::int64_t rank) {
  if (!RankAccepted(rank)) {
    ClearSelected();
    return false;
  }
  const std::int64_t x = AscendingRank(rank, traitsOf(Kind).descending);
  const bool selected = N + R - 1 < exact_binomials::kRows ? selectRepCombo(Selected, R, N, x, tableRepComboCount)
                                                            : selectRepCombo(Selected, R, N, x, RepComboCount);
  if (!selected) ClearSelected();
  return selected;
}

// The permutation kinds select their accepted ranks inline, in the header.
inline bool TComboSet::SeekLexPerm(std::int64_t rank) {
  if (!RankAccepted(rank)) return false;
  return SelectLexPerm(AscendingRank(rank, traitsOf(Kind).descending) - 1);
}

// The digits of the 0-based rank in base n, from the right. Below 2^53 the
// count is exact, so an accepted rank has r digits; above, where the count
// may be a few units high, a rank beyond the exact power is refused. Used and
// the slots outside positions 1..r hold 0 in these kinds already.
inline bool TComboSet::SeekRepPerm(std::int64_t rank) {
  if (!RankAccepted(rank)) return false;
  const std::int32_t r = R;
  const std::int32_t n = N;
  std::int64_t t = AscendingRank(rank, traitsOf(Kind).descending) - 1;
  if (Total >= kTwoTo53 && t >= exactPower(n, r)) return false;
  for (std::int32_t i = r; i >= 2; --i) {
    Selected[i] = static_cast<std::int32_t>(t % n + 1);
    t /= n;
  }
  Selected[1] = static_cast<std::int32_t>(t + 1);
  return true;
}

// A refused rank either leaves the set as it was (its step still holds) or
// clears Selected, which stops the walk.
bool TComboSet::SeekRankOutOfLine(std::int64_t rank) {
  if (R > kMaxPositions) return false;
  bool accepted = false;
  switch (traitsOf(Kind).family) {
    case Family::LexCombo: accepted = SeekLexCombo(rank); break;
    case Family::LexPerm: accepted = SeekLexPerm(rank); break;
    case Family::ColexCombo: accepted = SeekColexCombo(rank); break;
    case Family::RepPerm: accepted = SeekRepPerm(rank); break;
    case Family::RepCombo: accepted = SeekRepCombo(rank); break;
    case Family::None: break;
  }
  if (accepted) Step = EntryStep();
  return accepted;
}
