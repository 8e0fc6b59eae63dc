#pragma once
// The inline machinery of TComboSet, included at the end of UcomboV2.h and
// not on its own: the walk's dispatch and successor rules, and the
// selections by rank that run inline. Only Selected[0..R] and Used[0..N] are
// ever written after Configure has cleared both arrays, so clearing those
// slots clears the whole arrays.

#include "ExactBinomials.h"

#include <algorithm>
#include <cstdint>
#include <utility>

// The one compiler hint of the installed headers: a switch's default that
// no value reaches, so that no range check precedes its jump table.
#if defined(__GNUC__) || defined(__clang__)
#define UCOMBOV2_UNREACHABLE() __builtin_unreachable()
#elif defined(_MSC_VER)
#define UCOMBOV2_UNREACHABLE() __assume(false)
#else
#define UCOMBOV2_UNREACHABLE() static_cast<void>(0)
#endif

// Inline, so that a caller's loop runs the common step without a call; r
// and n are read once, so that such a loop keeps them in registers.
inline bool TComboSet::NextArrangement() {
  const std::int32_t r = R;
  const std::int32_t n = N;
  bool moved = false;
  switch (Step) {
    case TStep::Stopped: return false;
    case TStep::LexCombo: moved = NextLexCombo(r, n); break;
    case TStep::LexPerm: moved = NextLexPerm(r, n); break;
    case TStep::FullLexPerm: moved = NextFullLexPerm<false>(r); break;
    case TStep::LexComboDesc: moved = NextLexComboDesc(r, n); break;
    case TStep::LexPermDesc: moved = NextLexPermDesc(r, n); break;
    case TStep::FullLexPermDesc: moved = NextFullLexPerm<true>(r); break;
    case TStep::ColexCombo: moved = NextColexCombo(r, n); break;
    case TStep::ColexComboDesc: moved = NextColexComboDesc(r); break;
    case TStep::RepPerm: moved = NextRepPerm<false>(r, n); break;
    case TStep::RepPermDesc: moved = NextRepPerm<true>(r, n); break;
    case TStep::RepCombo: moved = NextRepCombo(r, n); break;
    case TStep::RepComboDesc: moved = NextRepComboDesc(r, n); break;
    default: UCOMBOV2_UNREACHABLE();  // Step only ever holds the values above
  }
  // ckLexPerms and ckLexPermsDesc free their flags on the way to a false
  // result, so the end has to be remembered rather than recomputed.
  if (!moved) Stop();
  return moved;
}

// Inline for its common case, an accepted rank of a combination kind, with
// repetition or without, whose counts lie inside the exact Pascal table, or of
// ckLexPerms and ckLexPermsDesc, so that a caller pays no call there; every
// other case runs out of line.
inline bool TComboSet::SeekRank(std::int64_t rank) {
  if (InlineSeek == TSeek::OutOfLine || rank < 1 || rank > Total) return SeekRankOutOfLine(rank);
  std::int32_t* const s = Selected;
  const std::int32_t r = R;
  const std::int32_t n = N;
  switch (InlineSeek) {
    case TSeek::LexCombo:
    case TSeek::LexComboDesc:
      s[0] = 0;
      SelectLexComboFromTable(s, r, n, AscendingRank(rank, InlineSeek == TSeek::LexComboDesc));
      break;
    case TSeek::ColexCombo:
    case TSeek::ColexComboDesc:
      s[0] = 0;
      SelectColexComboFromTable(s, r, n, AscendingRank(rank, InlineSeek == TSeek::ColexComboDesc) - 1);
      break;
    case TSeek::RepCombo:
    case TSeek::RepComboDesc:
      SelectLexComboFromTable(s, r, n + r - 1, AscendingRank(rank, InlineSeek == TSeek::RepComboDesc));
      SpreadToMultiset(s, r);
      break;
    case TSeek::LexPerm:
    case TSeek::LexPermDesc:
      SelectLexPerm(AscendingRank(rank, InlineSeek == TSeek::LexPermDesc) - 1);
      break;
    default: UCOMBOV2_UNREACHABLE();  // OutOfLine went out of line above
  }
  Step = EntryStep();
  return true;
}

// The rule that starts a walk, from the before-first state or from a rank
// just selected: for ckLexPerms and ckLexPermsDesc the free-value search,
// which sets up the full-permutation step's table on its way.
inline TComboSet::TStep TComboSet::EntryStep() const {
  if (Kind == ckLexPerms) return TStep::LexPerm;
  if (Kind == ckLexPermsDesc) return TStep::LexPermDesc;
  return ArrangementStep;
}

inline void TComboSet::StandOnArrangement() {
  Step = ArrangementStep;
  if (Step == TStep::FullLexPerm || Step == TStep::FullLexPermDesc) TrackLastThree(R);
}

inline void TComboSet::Stop() { Step = TStep::Stopped; }

// RankIsValid for the stored configuration: its fresh count is Total, and
// Configure has clamped R to N where repetition is not allowed.
inline bool TComboSet::RankAccepted(std::int64_t rank) const { return rank >= 1 && rank <= Total && R >= 1 && N >= 1; }

// Only for accepted ranks: with those, Total - rank + 1 cannot overflow.
inline std::int64_t TComboSet::AscendingRank(std::int64_t rank, bool descending) const {
  return descending ? Total - rank + 1 : rank;
}

namespace ucombov2::detail {

// Writes v + 1, v + 2, ... into the positions after p, up to the one that
// held `end`. The end is a value read from the array rather than a counted
// position, so that no compiler turns this loop, which mostly writes one to
// three positions, into a vector loop whose wide stores the next step then
// reads back narrow.
[[gnu::always_inline]] inline void RefillUpTo(std::int32_t* p, std::int32_t v, const std::int32_t end) {
  for (;;) {
    const std::int32_t old = *++p;
    *p = ++v;
    if (old == end) return;
  }
}

}  // namespace ucombov2::detail

// Not folded with the descending rule: only this one has a one-position common case.
// Past it, the positions that hold their largest value, n - r + i at position
// i, form a run that ends at position r and, but in the last combination,
// above position 1, so the scan needs no bound. The scan compares each value
// with that largest one, counted down in a register, rather than with its
// neighbour plus one; the refill ends on the value n that position r held.
inline bool TComboSet::NextLexCombo(const std::int32_t r, const std::int32_t n) {
  std::int32_t* const s = Selected;
  if (s[r] < n) {
    ++s[r];
    return true;
  }
  if (s[1] > n - r) return false;
  std::int32_t* p = s + r - 1;
  std::int32_t largest = n - 1;
  while (*p == largest) {
    --p;
    --largest;
  }
  const std::int32_t v = *p + 1;
  *p = v;
  ucombov2::detail::RefillUpTo(p, v, n);
  return true;
}

// The last combination is 1 to r, the only one with r at position r. On any
// other the run of consecutive values that ends at position r starts above
// s[i - 1] + 1 at some i >= 1, since slot 0 holds 0, so the scan needs no
// bound. As in the ascending rule, the scan compares with a value counted
// down in a register, and the refill ends on the value that position r held.
inline bool TComboSet::NextLexComboDesc(const std::int32_t r, const std::int32_t n) {
  std::int32_t* const s = Selected;
  if (s[r] == r) return false;
  std::int32_t* const last = s + r;
  const std::int32_t top = *last;
  std::int32_t* p = last;
  std::int32_t below = top - 1;
  while (p[-1] == below) {
    --p;
    --below;
  }
  *p = below;
  if (p == last) return true;
  ucombov2::detail::RefillUpTo(p, n - static_cast<std::int32_t>(last - p), top);
  return true;
}

// Not folded with the descending rule: this run ends at the sentinel slot R + 1, that one at i.
inline bool TComboSet::NextColexCombo(const std::int32_t r, const std::int32_t n) {
  std::int32_t* const s = Selected;
  if (s[1] > n - r) return false;
  // Slot r + 1 holds 0, so the run ends at position r at the latest.
  std::int32_t i = 1;
  while (s[i + 1] == s[i] + 1) {
    s[i] = i;
    ++i;
  }
  ++s[i];
  return true;
}

inline bool TComboSet::NextColexComboDesc(const std::int32_t r) {
  std::int32_t* const s = Selected;
  if (s[r] <= r) return false;
  std::int32_t i = 1;
  while (s[i] == i) ++i;
  std::int32_t v = --s[i];
  while (--i >= 1) s[i] = --v;
  return true;
}

// Not folded with the descending search: this one is unrolled and ends at Used[N + 1], that one at Used[0].
// ckLexPerms: the smallest free value above a position's, from position r
// leftwards; the positions to its right then take the smallest free values.
[[gnu::noinline]] inline bool TComboSet::NextLexPerm(const std::int32_t r, const std::int32_t n) {
  std::int32_t* const s = Selected;
  std::int32_t* const u = Used;
  std::int32_t j = r;
  for (;;) {
    const std::int32_t v = FirstFreeFrom(s[j] + 1);
    if (v <= n) {
      u[s[j]] = 0;
      u[v] = 1;
      s[j] = v;
      break;
    }
    if (j == 1) return false;
    u[s[j]] = 0;
    --j;
  }
  std::int32_t next = 1;
  for (std::int32_t p = j + 1; p <= r; ++p) {
    const std::int32_t v = FirstFreeFrom(next);
    u[v] = 1;
    s[p] = v;
    next = v + 1;
  }
  StandOnArrangement();
  return true;
}

// ckLexPermsDesc, the mirror: the largest free value below; Used[0] is
// never taken in this kind, so a downward scan ends there.
[[gnu::noinline]] inline bool TComboSet::NextLexPermDesc(const std::int32_t r, const std::int32_t n) {
  std::int32_t* const s = Selected;
  std::int32_t* const u = Used;
  std::int32_t j = r;
  for (;;) {
    std::int32_t v = s[j] - 1;
    while (u[v] == 1) --v;
    if (v >= 1) {
      u[s[j]] = 0;
      u[v] = 1;
      s[j] = v;
      break;
    }
    if (j == 1) return false;
    u[s[j]] = 0;
    --j;
  }
  std::int32_t next = n;
  for (std::int32_t p = j + 1; p <= r; ++p) {
    while (u[next] == 1) --next;
    u[next] = 1;
    s[p] = next;
    --next;
  }
  StandOnArrangement();
  return true;
}

// Unrolled by five; Used[N + 1] is never taken, so the scan stops there at
// the latest and stays inside the array.
inline std::int32_t TComboSet::FirstFreeFrom(std::int32_t value) const {
  const std::int32_t* const u = Used;
  for (std::int32_t v = value;; v += 5) {
    if (u[v] != 1) return v;
    if (u[v + 1] != 1) return v + 1;
    if (u[v + 2] != 1) return v + 2;
    if (u[v + 3] != 1) return v + 3;
    if (u[v + 4] != 1) return v + 4;
  }
}

// ckLexPerms with R = N of 4 or more, on a permutation, is the free-value
// search with every value taken: the classic next permutation (ckLexPermsDesc:
// the previous one). Its last three positions run through the six orders of
// their values in five of every six steps; most of the sixth steps move
// position r - 3 on to the next of those values. Both work from the table
// First, Second, Third of those values in the kind's order rather than from
// the positions just written, so that a step need not wait for the stores of
// the one before.
template <bool Descending>
inline bool TComboSet::NextFullLexPerm(const std::int32_t r) {
  const auto before = [](std::int32_t a, std::int32_t b) { return Descending ? a > b : a < b; };
  if (StepLastThree(r) || RollIntoLastThree(r, before)) return true;
  std::int32_t* const s = Selected;
  // The rightmost position before its right neighbour in the kind's order;
  // slot 0 holds 0 and ends the ascending scan, the descending one needs a bound.
  std::int32_t j = r - 4;
  while ((!Descending || j >= 1) && before(s[j + 1], s[j])) --j;
  if (j == 0) return FreeTailFlags(r);
  std::int32_t l = r;
  while (before(s[l], s[j])) --l;
  std::swap(s[j], s[l]);
  for (std::int32_t lo = j + 1, hi = r; lo < hi; ++lo, --hi) std::swap(s[lo], s[hi]);
  StartLastThree(r);
  return true;
}

// One step within the six orders of the last three positions; false on the
// last of them (Third Second First).
inline bool TComboSet::StepLastThree(const std::int32_t r) {
  std::int32_t* const t = Selected + r - 2;
  const std::int32_t lead = t[0];
  const std::int32_t next = t[1];
  if (lead == First) {
    if (next == Second) {  // First Second Third -> First Third Second
      t[1] = Third;
      t[2] = Second;
    } else {  // First Third Second -> Second First Third
      t[0] = Second;
      t[1] = First;
      t[2] = Third;
    }
    return true;
  }
  if (lead == Second) {
    if (next == First) {  // Second First Third -> Second Third First
      t[1] = Third;
      t[2] = First;
    } else {  // Second Third First -> Third First Second
      t[0] = Third;
      t[1] = First;
      t[2] = Second;
    }
    return true;
  }
  if (next == First) {  // Third First Second -> Third Second First
    t[1] = Second;
    t[2] = First;
    return true;
  }
  return false;
}

// From Third Second First, when position r - 3 comes before Third in the
// kind's order: it takes the first of the three values that comes after its
// own, and the last three take the other three in their starting order.
template <class Before>
inline bool TComboSet::RollIntoLastThree(const std::int32_t r, Before before) {
  std::int32_t* const s = Selected;
  const std::int32_t x = s[r - 3];
  if (!before(x, Third)) return false;
  const bool beforeFirst = before(x, First);
  const bool beforeSecond = before(x, Second);
  s[r - 3] = beforeFirst ? First : beforeSecond ? Second : Third;
  const std::int32_t first = beforeFirst ? x : First;
  const std::int32_t second = beforeSecond && !beforeFirst ? x : Second;
  const std::int32_t third = beforeSecond ? Third : x;
  s[r - 2] = First = first;
  s[r - 1] = Second = second;
  s[r] = Third = third;
  return true;
}

// After a step further left the last three stand in their starting order.
inline void TComboSet::StartLastThree(const std::int32_t r) {
  First = Selected[r - 2];
  Second = Selected[r - 1];
  Third = Selected[r];
}

// On an arbitrary permutation: the last three values sorted in the kind's order.
inline void TComboSet::TrackLastThree(const std::int32_t r) {
  const std::int32_t a = Selected[r - 2];
  const std::int32_t b = Selected[r - 1];
  const std::int32_t c = Selected[r];
  const std::int32_t lowest = std::min(a, std::min(b, c));
  const std::int32_t highest = std::max(a, std::max(b, c));
  First = Kind == ckLexPermsDesc ? highest : lowest;
  Second = a + b + c - lowest - highest;
  Third = Kind == ckLexPermsDesc ? lowest : highest;
}

// The end of a walk of ckLexPerms or ckLexPermsDesc frees the flags of
// positions r down to 2, as the free-value search does on its way there.
inline bool TComboSet::FreeTailFlags(const std::int32_t r) {
  for (std::int32_t p = r; p >= 2; --p) Used[Selected[p]] = 0;
  return false;
}

// ckRepPerms counts up like an odometer, ckRepPermsDesc down: the trailing
// run of positions that hold the last value (n, or 1 going down) turns over
// to the first value while it is scanned, and ends at a position that can
// still move, or at slot 0, which holds 0. Only at the end of the walk is
// the run put back, so that Selected keeps the last arrangement.
template <bool Descending>
inline bool TComboSet::NextRepPerm(const std::int32_t r, const std::int32_t n) {
  std::int32_t* const s = Selected;
  constexpr std::int32_t step = Descending ? -1 : 1;
  const std::int32_t last = Descending ? 1 : n;
  const std::int32_t first = Descending ? n : 1;
  if (Descending ? s[r] > 1 : s[r] < n) {
    s[r] += step;
    return true;
  }
  std::int32_t i = r;
  while (s[i] == last) s[i--] = first;
  if (i == 0) {
    for (std::int32_t p = 1; p <= r; ++p) s[p] = last;
    return false;
  }
  s[i] += step;
  return true;
}

// Not folded with the descending rule: only this one has a one-position common case.
inline bool TComboSet::NextRepCombo(const std::int32_t r, const std::int32_t n) {
  std::int32_t* const s = Selected;
  if (s[r] < n) {
    ++s[r];
    return true;
  }
  if (s[1] >= n) return false;
  std::int32_t i = r;
  while (s[i] == s[i - 1]) --i;
  const std::int32_t v = ++s[i - 1];
  for (; i <= r; ++i) s[i] = v;
  return true;
}

inline bool TComboSet::NextRepComboDesc(const std::int32_t r, const std::int32_t n) {
  std::int32_t* const s = Selected;
  std::int32_t i = r;
  while (i > 1 && s[i] == s[i - 1]) --i;
  if (i == 1 && s[1] <= 1) return false;
  --s[i];
  while (++i <= r) s[i] = n;
  return true;
}

// The selection rules of the combination kinds inside the Pascal table,
// inline; the table's entries above the diagonal are the 0 of BinomialOrZero.
inline std::int64_t TComboSet::TableBinomialOrZero(std::int32_t r, std::int32_t n) {
  return ucombov2::detail::kPascal.Row[n][r];
}

// Lexicographic combinations: the 1-based rank t.
inline void TComboSet::SelectLexComboFromTable(std::int32_t* s, std::int32_t r, std::int32_t n, std::int64_t t) {
  std::int64_t left = t;  // t less the combinations passed over
  std::int32_t c = 0;
  for (std::int32_t i = 1; i < r; ++i) {
    ++c;
    for (;;) {
      const std::int64_t withValue = TableBinomialOrZero(r - i, n - c);
      if (withValue >= left) break;
      left -= withValue;
      ++c;
    }
    s[i] = c;
  }
  s[r] = c + static_cast<std::int32_t>(left);
}

// Co-lexicographic combinations: the 0-based rank t.
inline void TComboSet::SelectColexComboFromTable(std::int32_t* s, std::int32_t r, std::int32_t n, std::int64_t t) {
  std::int32_t x = n;
  for (std::int32_t k = r; k >= 1; --k) {
    while (TableBinomialOrZero(k, x) > t) --x;
    s[k] = x + 1;
    t -= TableBinomialOrZero(k, x);
  }
}

// Adding i - 1 to position i maps the non-decreasing sequences of r values
// out of n one to one, in order, onto the combinations of r out of n + r - 1,
// which Total counts; this takes such a combination back. Slot 0 takes 1,
// the lower bound of position 1, which the multisets' walk reads.
inline void TComboSet::SpreadToMultiset(std::int32_t* s, std::int32_t r) {
  s[0] = 1;
  for (std::int32_t i = 2; i <= r; ++i) s[i] -= i - 1;
}

// The digits of t in the mixed radix n, n - 1, ..., n - r + 1, from the
// right, one division each: in 32 bits where t fits, which divides faster.
template <class Unsigned>
inline void TComboSet::MixedRadixDigits(Unsigned t, std::int32_t r, std::int32_t n, std::int32_t* digits) {
  for (std::int32_t i = r; i >= 1; --i) {
    const auto radix = static_cast<Unsigned>(n - i + 1);
    digits[i - 1] = static_cast<std::int32_t>(t % radix);
    t /= radix;
  }
}

// Permutations: the digits of the 0-based rank t in the mixed radix n,
// n - 1, ..., n - r + 1; position i takes the (digit + 1)-th smallest value
// not yet placed. Only for accepted ranks: those have r of at most 20 (more
// positions count 2^63 or more).
inline void TComboSet::SelectLexPerm(std::int64_t t) {
  const std::int32_t r = R;
  const std::int32_t n = N;
  std::int32_t digits[MaxFactorialArgument];
  if (t <= UINT32_MAX) {
    MixedRadixDigits(static_cast<std::uint32_t>(t), r, n, digits);
  } else {
    MixedRadixDigits(static_cast<std::uint64_t>(t), r, n, digits);
  }
  std::int32_t unplaced[MaxIndexedValues];
  for (std::int32_t v = 1; v <= n; ++v) unplaced[v - 1] = v;
  for (std::int32_t v = 0; v <= n; ++v) Used[v] = 0;
  std::int32_t left = n;
  for (std::int32_t i = 1; i <= r; ++i) {
    const std::int32_t q = digits[i - 1];
    const std::int32_t v = unplaced[q];
    for (std::int32_t k = q + 1; k < left; ++k) unplaced[k - 1] = unplaced[k];
    --left;
    Used[v] = 1;
    Selected[i] = v;
  }
}
