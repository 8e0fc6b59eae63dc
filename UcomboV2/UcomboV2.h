#pragma once
// TComboSet: counts, walks and selects by rank the arrangements of R positions
// drawn from the values 1..N, in twelve kinds. Everything lives in two fixed
// arrays inside the object; no operation allocates.
//
// The current arrangement is Selected[1..R]; slot 0 lies before position 1.
// ckLexPerms and ckLexPermsDesc keep taken-flags by value in Used; the other
// kinds leave it all 0.
//
// Configure(r, n, kind) takes r and n as 16-bit unsigned values, so an int
// argument wraps (70000 becomes 4464, -1 becomes 65535) before the clamps.
// It clamps n first: above 100 it becomes 100, except in the four plain
// combination kinds. Then, in the kinds without repetition, an r above that n
// becomes n: Configure(150, 5, ckLexCombos) stores R = 5 and counts 1.
//
// Limits of the engine:
// - Only R of at most 100 fits the arrays. An R still above 100 after the
//   clamps (kinds with repetition, or plain combinations with n above 100)
//   is stored, but the set then has no arrangements: Total is 0, the arrays
//   stay all 0, and NextArrangement and SeekRank return false.
// - A count of 2^63 or more cannot be held. The counting functions then return
//   -1 (never a real count), so Total is -1 and every rank is refused; stepping
//   still works, as the arrangements themselves fit. RepPermCount alone keeps
//   its 1 for such a power (and Factorial its 1 above 20!); CountFor turns
//   that into -1.
// - Every count below 2^63 is exact, computed in 64-bit integers, so every
//   rank from 1 to Total selects exactly the arrangement of that rank.
// - Stepping runs only from a before-first state or an arrangement. With r or
//   n of 0, on a set never configured, after the walk's end and after a
//   refused rank that cleared Selected, NextArrangement returns false and
//   changes nothing.
// - The end of a walk leaves Selected on the last arrangement. In ckLexPerms
//   and ckLexPermsDesc Used then keeps only the flag of Selected[1]; a rank
//   selected from there sets the flags afresh.
//
// The static counting functions take r before n and are defined for every
// argument: Binomial(r, n) is 1 whenever n <= r or r < 0 (Binomial(5, 3) = 1;
// BinomialOrZero gives 0 for r > n or n <= 0, but 1 for r < 0); PermCount is
// Binomial times Factorial, which is 1 outside 2..20, so PermCount(-1, 5) = 1
// and CountFor(5, 3, ckLexPerms) = 120, though a set configured so counts 6
// (Configure clamps r to 3); RepPermCount(r, n) is n^r rounded to the nearest
// integer, halves up (1 for n of 0 or 1 or a negative n, 0 for a negative r
// but 2^-1, which rounds to 1), and 1 where that is 2^63 or more.
//
// Only Selected[0..R] and Used[0..N] are ever written after Configure has
// cleared both arrays, so clearing those slots clears the whole arrays.

#include "ExactBinomials.h"

#include <algorithm>
#include <cstdint>
#include <utility>

enum TComboKind : std::uint8_t {
  ckLexCombos,
  ckLexPerms,
  ckLexCombosDesc,
  ckLexPermsDesc,
  ckColexCombos,
  ckColexCombosDesc,
  ckRepPerms,
  ckRepPerms2,
  ckRepPermsDesc,
  ckRepCombos,
  ckRepCombos2,
  ckRepCombosDesc,
};

class TComboSet {
public:
  std::uint16_t N = 0;
  std::uint16_t R = 0;
  std::int64_t Total = 0;
  TComboKind Kind = ckLexCombos;
  std::int32_t Used[102] = {};
  std::int32_t Selected[102] = {};

  void Configure(std::uint16_t r, std::uint16_t n, TComboKind kind);
  // Inline, so that a caller's loop runs the common step without a call; r
  // and n are read once, so that such a loop keeps them in registers.
  [[gnu::always_inline]] bool NextArrangement() {
    const std::int32_t r = R;
    const std::int32_t n = N;
    bool moved = false;
    switch (Step) {
      case TStep::Stopped: return false;
      case TStep::LexCombo: moved = NextLexCombo(r, n); break;
      case TStep::LexPerm: moved = NextLexPerm(r, n); break;
      case TStep::FullLexPerm: moved = NextFullLexPerm(r); break;
      case TStep::LexComboDesc: moved = NextLexComboDesc(r, n); break;
      case TStep::LexPermDesc: moved = NextLexPermDesc(r, n); break;
      case TStep::FullLexPermDesc: moved = NextFullLexPermDesc(r); break;
      case TStep::ColexCombo: moved = NextColexCombo(r, n); break;
      case TStep::ColexComboDesc: moved = NextColexComboDesc(r); break;
      case TStep::RepPerm: moved = NextRepPerm(r, n); break;
      case TStep::RepPermDesc: moved = NextRepPermDesc(r, n); break;
      case TStep::RepCombo: moved = NextRepCombo(r, n); break;
      case TStep::RepComboDesc: moved = NextRepComboDesc(r, n); break;
      default: __builtin_unreachable();  // Step only ever holds the values above
    }
    // ckLexPerms and ckLexPermsDesc free their flags on the way to a false
    // result, so the end has to be remembered rather than recomputed.
    if (!moved) Stop();
    return moved;
  }
  // Inline for its common case, an accepted rank of a combination kind whose
  // counts lie inside the exact Pascal table or of a permutation kind, so
  // that a caller pays no call there; every other case runs out of line.
  [[gnu::always_inline]] bool SeekRank(std::int64_t rank) {
    if (InlineSeek == TSeek::OutOfLine || rank < 1 || rank > Total) return SeekRankOutOfLine(rank);
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    const std::int32_t n = N;
    switch (InlineSeek) {
      case TSeek::LexCombo:
      case TSeek::LexComboDesc:
        s[0] = 0;
        SelectLexCombo(s, r, n, AscendingRank(rank, InlineSeek == TSeek::LexComboDesc), TableBinomialOrZero);
        break;
      case TSeek::ColexCombo:
      case TSeek::ColexComboDesc:
        s[0] = 0;
        SelectColexCombo(s, r, n, AscendingRank(rank, InlineSeek == TSeek::ColexComboDesc) - 1, TableBinomialOrZero);
        break;
      case TSeek::LexPerm:
      case TSeek::LexPermDesc:
        SelectLexPerm(AscendingRank(rank, InlineSeek == TSeek::LexPermDesc) - 1);
        break;
      default: __builtin_unreachable();  // OutOfLine went out of line above
    }
    Step = EntryStep();
    return true;
  }

  static std::int64_t Binomial(std::int32_t r, std::int32_t n);
  static std::int64_t BinomialOrZero(std::int32_t r, std::int32_t n);
  static std::int64_t Factorial(std::int32_t r);
  static std::int64_t PermCount(std::int32_t r, std::int32_t n);
  static std::int64_t RepComboCount(std::int32_t r, std::int32_t n);
  static std::int64_t RepPermCount(std::int32_t r, std::int32_t n);
  static std::int64_t CountFor(std::int32_t r, std::int32_t n, TComboKind kind);
  static bool ConfigIsValid(std::int32_t r, std::int32_t n, TComboKind kind);
  static bool RankIsValid(std::int32_t r, std::int32_t n, std::int64_t rank, TComboKind kind);

private:
  // The successor rule that the next NextArrangement runs. Stopped on a new
  // set, after the end of a walk, after a refused rank that cleared Selected,
  // and for configurations without arrangements. With R = N of 4 or more, a
  // walk of ckLexPerms or ckLexPermsDesc that stands on a permutation takes
  // the full-permutation form of its rule; its before-first state is none.
  // Not the type of any other member, so that a compiler knows that the
  // stores of a step leave it alone and that its own leave R and N alone.
  enum class TStep : std::uint64_t {
    Stopped,
    LexCombo,
    LexPerm,
    FullLexPerm,
    LexComboDesc,
    LexPermDesc,
    FullLexPermDesc,
    ColexCombo,
    ColexComboDesc,
    RepPerm,
    RepPermDesc,
    RepCombo,
    RepComboDesc,
  };
  TStep Step = TStep::Stopped;
  // The rule of this configuration on an arrangement, chosen by Configure.
  TStep ArrangementStep = TStep::Stopped;
  TStep ArrangementStepOfConfiguration() const;
  // The rule that starts a walk, from the before-first state or from a rank
  // just selected: for ckLexPerms and ckLexPermsDesc the free-value search,
  // which sets up the full-permutation step's table on its way.
  TStep EntryStep() const {
    if (Kind == ckLexPerms) return TStep::LexPerm;
    if (Kind == ckLexPermsDesc) return TStep::LexPermDesc;
    return ArrangementStep;
  }
  void StandOnArrangement() {
    Step = ArrangementStep;
    if (Step == TStep::FullLexPerm || Step == TStep::FullLexPermDesc) TrackLastThree(R);
  }
  void Stop() { Step = TStep::Stopped; }

  void ClearArrays();
  void ClearSelected();
  void SetBeforeFirst();
  // RankIsValid for the stored configuration: its fresh count is Total, and
  // Configure has clamped R to N where repetition is not allowed.
  bool RankAccepted(std::int64_t rank) const { return rank >= 1 && rank <= Total && R >= 1 && N >= 1; }
  // Only for accepted ranks: with those, Total - rank + 1 cannot overflow.
  std::int64_t AscendingRank(std::int64_t rank, bool descending) const { return descending ? Total - rank + 1 : rank; }

  // The selection SeekRank runs inline, chosen by Configure: a combination
  // kind whose counts all lie inside the Pascal table, or a permutation kind;
  // OutOfLine for every other kind, configuration and a set without
  // arrangements.
  enum class TSeek : std::uint8_t {
    OutOfLine,
    LexCombo,
    LexComboDesc,
    ColexCombo,
    ColexComboDesc,
    LexPerm,
    LexPermDesc,
  };
  TSeek InlineSeek = TSeek::OutOfLine;
  TSeek InlineSeekOfConfiguration() const;
  bool SeekRankOutOfLine(std::int64_t rank);

  // The successor rules, one per kind (ckRepPerms2 and ckRepCombos2 share
  // those of ckRepPerms and ckRepCombos), on the configuration's r and n.
  // Each begins with its common case. They are forced inline into the
  // caller's loop, where a compiler would otherwise keep the larger ones
  // out of line; only the free-value searches, which take the first step of a
  // full-permutation walk and every step of a partial one, stay calls.

  [[gnu::always_inline]] bool NextLexCombo(const std::int32_t r, const std::int32_t n) {
    std::int32_t* const s = Selected;
    if (s[r] < n) {
      ++s[r];
      return true;
    }
    if (s[1] > n - r) return false;
    std::int32_t i = r;
    while (s[i] == s[i - 1] + 1) --i;
    std::int32_t v = ++s[i - 1];
    for (; i <= r; ++i) s[i] = ++v;
    return true;
  }

  [[gnu::always_inline]] bool NextLexComboDesc(const std::int32_t r, const std::int32_t n) {
    std::int32_t* const s = Selected;
    std::int32_t i = r;
    while (i > 1 && s[i] == s[i - 1] + 1) --i;
    if (i == 1 && s[1] == 1) return false;
    --s[i];
    for (std::int32_t v = n - r + i + 1; i < r; ++v) s[++i] = v;
    return true;
  }

  [[gnu::always_inline]] bool NextColexCombo(const std::int32_t r, const std::int32_t n) {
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

  [[gnu::always_inline]] bool NextColexComboDesc(const std::int32_t r) {
    std::int32_t* const s = Selected;
    if (s[r] <= r) return false;
    std::int32_t i = 1;
    while (s[i] == i) ++i;
    std::int32_t v = --s[i];
    while (--i >= 1) s[i] = --v;
    return true;
  }

  // ckLexPerms: the smallest free value above a position's, from position r
  // leftwards; the positions to its right then take the smallest free values.
  [[gnu::noinline]] bool NextLexPerm(const std::int32_t r, const std::int32_t n) {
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
  [[gnu::noinline]] bool NextLexPermDesc(const std::int32_t r, const std::int32_t n) {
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
  std::int32_t FirstFreeFrom(std::int32_t value) const {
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
  // search with every value taken: the classic next permutation. Its last
  // three positions run through the six orders of their values in five of
  // every six steps; most of the sixth steps move position r - 3 on to the
  // next of those values. Both work from the table First < Second < Third of
  // those values rather than from the positions just written, so that a step
  // need not wait for the stores of the one before.
  [[gnu::always_inline]] bool NextFullLexPerm(const std::int32_t r) {
    if (StepLastThree(r) || RollIntoLastThree(r, [](std::int32_t a, std::int32_t b) { return a < b; })) return true;
    std::int32_t* const s = Selected;
    // Slot 0 holds 0 and ends the scan for a rising pair.
    std::int32_t j = r - 4;
    while (s[j] > s[j + 1]) --j;
    if (j == 0) return FreeTailFlags(r);
    std::int32_t l = r;
    while (s[l] < s[j]) --l;
    std::swap(s[j], s[l]);
    for (std::int32_t lo = j + 1, hi = r; lo < hi; ++lo, --hi) std::swap(s[lo], s[hi]);
    StartLastThree(r);
    return true;
  }

  // ckLexPermsDesc likewise: the classic previous permutation, with the table
  // First > Second > Third.
  [[gnu::always_inline]] bool NextFullLexPermDesc(const std::int32_t r) {
    if (StepLastThree(r) || RollIntoLastThree(r, [](std::int32_t a, std::int32_t b) { return a > b; })) return true;
    std::int32_t* const s = Selected;
    std::int32_t j = r - 4;
    while (j >= 1 && s[j] < s[j + 1]) --j;
    if (j == 0) return FreeTailFlags(r);
    std::int32_t l = r;
    while (s[l] > s[j]) --l;
    std::swap(s[j], s[l]);
    for (std::int32_t lo = j + 1, hi = r; lo < hi; ++lo, --hi) std::swap(s[lo], s[hi]);
    StartLastThree(r);
    return true;
  }

  // The values of the last three positions in the order that starts their
  // six orders, while Step is a full-permutation step.
  std::int32_t First = 0;
  std::int32_t Second = 0;
  std::int32_t Third = 0;

  // One step within the six orders of the last three positions; false on the
  // last of them (Third Second First).
  [[gnu::always_inline]] bool StepLastThree(const std::int32_t r) {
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
  [[gnu::always_inline]] bool RollIntoLastThree(const std::int32_t r, Before before) {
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
  void StartLastThree(const std::int32_t r) {
    First = Selected[r - 2];
    Second = Selected[r - 1];
    Third = Selected[r];
  }

  // On an arbitrary permutation: the last three values sorted in the kind's order.
  void TrackLastThree(const std::int32_t r) {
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
  bool FreeTailFlags(const std::int32_t r) {
    for (std::int32_t p = r; p >= 2; --p) Used[Selected[p]] = 0;
    return false;
  }

  // The trailing run of positions that hold n ends at a position below n, or
  // at slot 0, which holds 0.
  [[gnu::always_inline]] bool NextRepPerm(const std::int32_t r, const std::int32_t n) {
    std::int32_t* const s = Selected;
    if (s[r] < n) {
      ++s[r];
      return true;
    }
    std::int32_t i = r - 1;
    while (s[i] == n) --i;
    if (i == 0) return false;
    ++s[i];
    while (++i <= r) s[i] = 1;
    return true;
  }

  // The trailing run of positions that hold 1 likewise; slot 0 holds 0.
  [[gnu::always_inline]] bool NextRepPermDesc(const std::int32_t r, const std::int32_t n) {
    std::int32_t* const s = Selected;
    if (s[r] > 1) {
      --s[r];
      return true;
    }
    std::int32_t i = r - 1;
    while (s[i] == 1) --i;
    if (i == 0) return false;
    --s[i];
    while (++i <= r) s[i] = n;
    return true;
  }

  [[gnu::always_inline]] bool NextRepCombo(const std::int32_t r, const std::int32_t n) {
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

  [[gnu::always_inline]] bool NextRepComboDesc(const std::int32_t r, const std::int32_t n) {
    std::int32_t* const s = Selected;
    std::int32_t i = r;
    while (i > 1 && s[i] == s[i - 1]) --i;
    if (i == 1 && s[1] <= 1) return false;
    --s[i];
    while (++i <= r) s[i] = n;
    return true;
  }

  bool SeekLexCombo(std::int64_t rank);
  bool SeekLexPerm(std::int64_t rank);
  bool SeekColexCombo(std::int64_t rank);
  bool SeekRepPerm(std::int64_t rank);
  bool SeekRepCombo(std::int64_t rank);

  // The selection rules of the combination kinds inside the Pascal table,
  // inline; their counts come from a function, the table's entries (whose
  // entries above the diagonal are the 0 of BinomialOrZero).
  static std::int64_t TableBinomialOrZero(std::int32_t r, std::int32_t n) { return exact_binomials::kPascal.Row[n][r]; }

  // Lexicographic combinations: the 1-based rank t.
  template <class Count>
  [[gnu::always_inline]] static void SelectLexCombo(std::int32_t* s, std::int32_t r, std::int32_t n, std::int64_t t,
                                                    Count binomialOrZero) {
    std::int64_t left = t;  // t less the combinations passed over
    std::int32_t c = 0;
    for (std::int32_t i = 1; i < r; ++i) {
      ++c;
      for (;;) {
        const std::int64_t withValue = binomialOrZero(r - i, n - c);
        if (withValue >= left) break;
        left -= withValue;
        ++c;
      }
      s[i] = c;
    }
    s[r] = c + static_cast<std::int32_t>(left);
  }

  // Co-lexicographic combinations: the 0-based rank t.
  template <class Count>
  [[gnu::always_inline]] static void SelectColexCombo(std::int32_t* s, std::int32_t r, std::int32_t n, std::int64_t t,
                                                      Count binomialOrZero) {
    std::int32_t x = n;
    for (std::int32_t k = r; k >= 1; --k) {
      while (binomialOrZero(k, x) > t) --x;
      s[k] = x + 1;
      t -= binomialOrZero(k, x);
    }
  }

  // The digits of t in the mixed radix n, n - 1, ..., n - r + 1, from the
  // right, one division each: in 32 bits where t fits, which divides faster.
  template <class Unsigned>
  [[gnu::always_inline]] static void MixedRadixDigits(Unsigned t, std::int32_t r, std::int32_t n,
                                                      std::int32_t* digits) {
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
  [[gnu::always_inline]] void SelectLexPerm(std::int64_t t) {
    const std::int32_t r = R;
    const std::int32_t n = N;
    std::int32_t digits[20];
    if (t <= UINT32_MAX) {
      MixedRadixDigits(static_cast<std::uint32_t>(t), r, n, digits);
    } else {
      MixedRadixDigits(static_cast<std::uint64_t>(t), r, n, digits);
    }
    std::int32_t unplaced[100];  // these kinds keep n at most 100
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
};
