#pragma once
// TComboSet: counts, walks and selects by rank the arrangements of R positions
// drawn from the values 1..N, in twelve kinds. Everything lives in two fixed
// arrays inside the object; no operation allocates.
//
// The current arrangement is Selected[1..R]; slot 0 lies before position 1.
// ckLexPerms and ckLexPermsDesc keep taken-flags by value in Used; the other
// kinds leave it all 0.
//
// Limits of the engine:
// - Only R of at most 100 fits the arrays. A larger r is stored as given, but
//   the set then has no arrangements: Total is 0, the arrays stay all 0, and
//   NextArrangement and SeekRank return false.
// - A count of 2^63 or more cannot be held. The counting functions then return
//   -1 (never a real count), so Total is -1 and every rank is refused; stepping
//   still works, as the arrangements themselves fit. RepPermCount alone keeps
//   its 1 for such a power (and Factorial its 1 above 20!); CountFor turns
//   that into -1.
// - A few binomials of 2^61 and more come out one off (extended-precision
//   rounding), and powers of 2^53 and more a few units off. Selection never
//   yields a non-arrangement there: a rank beyond the true count is refused.
// - Stepping runs only from a before-first state or an arrangement. With r or
//   n of 0, on a set never configured, after the walk's end and after a
//   refused rank that cleared Selected, NextArrangement returns false and
//   changes nothing.
//
// Only Selected[0..R] and Used[0..N] are ever written after Configure has
// cleared both arrays, so clearing those slots clears the whole arrays.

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
  // Inline, so that a caller's loop runs the common step without a call.
  [[gnu::always_inline]] bool NextArrangement() {
    bool moved = false;
    switch (Step) {
      case TStep::Stopped: return false;
      case TStep::LexCombo: moved = NextLexCombo(); break;
      case TStep::LexPerm: moved = NextLexPerm(); break;
      case TStep::FullLexPerm: moved = NextFullLexPerm(); break;
      case TStep::LexComboDesc: moved = NextLexComboDesc(); break;
      case TStep::LexPermDesc: moved = NextLexPermDesc(); break;
      case TStep::FullLexPermDesc: moved = NextFullLexPermDesc(); break;
      case TStep::ColexCombo: moved = NextColexCombo(); break;
      case TStep::ColexComboDesc: moved = NextColexComboDesc(); break;
      case TStep::RepPerm: moved = NextRepPerm(); break;
      case TStep::RepPermDesc: moved = NextRepPermDesc(); break;
      case TStep::RepCombo: moved = NextRepCombo(); break;
      case TStep::RepComboDesc: moved = NextRepComboDesc(); break;
    }
    // ckLexPerms and ckLexPermsDesc free their flags on the way to a false
    // result, so the end has to be remembered rather than recomputed.
    if (!moved) Stop();
    return moved;
  }
  bool SeekRank(std::int64_t rank);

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
  // and for configurations without arrangements. With R = N of 3 or more, a
  // walk of ckLexPerms or ckLexPermsDesc that stands on a permutation takes
  // the full-permutation form of its rule; its before-first state is none.
  enum class TStep : std::uint16_t {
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
  void StandOnArrangement() { Step = ArrangementStep; }
  void Stop() { Step = TStep::Stopped; }

  void ClearArrays();
  void ClearSelected();
  void SetBeforeFirst();
  std::int64_t AscendingRank(std::int64_t rank) const;
  std::int32_t FirstFreeFrom(std::int32_t value) const;
  bool FreeTailFlags();

  // The successor rules, one per kind (ckRepPerms2 and ckRepCombos2 share
  // those of ckRepPerms and ckRepCombos). Each begins with its common case.

  bool NextLexCombo() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    const std::int32_t n = N;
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

  bool NextLexComboDesc() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    std::int32_t i = r;
    while (i > 1 && s[i] == s[i - 1] + 1) --i;
    if (i == 1 && s[1] == 1) return false;
    --s[i];
    for (std::int32_t v = N - r + i + 1; i < r; ++v) s[++i] = v;
    return true;
  }

  bool NextColexCombo() {
    std::int32_t* const s = Selected;
    if (s[1] > N - R) return false;
    // Slot R + 1 holds 0, so the run ends at position R at the latest.
    std::int32_t i = 1;
    while (s[i + 1] == s[i] + 1) {
      s[i] = i;
      ++i;
    }
    ++s[i];
    return true;
  }

  bool NextColexComboDesc() {
    std::int32_t* const s = Selected;
    if (s[R] <= R) return false;
    std::int32_t i = 1;
    while (s[i] == i) ++i;
    std::int32_t v = --s[i];
    while (--i >= 1) s[i] = --v;
    return true;
  }

  // The free-value search of ckLexPerms and ckLexPermsDesc.
  bool NextLexPerm();
  bool NextLexPermDesc();

  // ckLexPerms with R = N of 3 or more, on a permutation: every value stays
  // taken, and the free-value search comes down to the classic next
  // permutation, whose last three positions take five of every six steps.
  bool NextFullLexPerm() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    const std::int32_t a = s[r - 1];
    const std::int32_t b = s[r];
    if (a < b) {
      s[r - 1] = b;
      s[r] = a;
      return true;
    }
    const std::int32_t x = s[r - 2];
    if (x < a) {
      if (x < b) {
        s[r - 2] = b;
        s[r - 1] = x;
        s[r] = a;
      } else {
        s[r - 2] = a;
        s[r - 1] = b;
        s[r] = x;
      }
      return true;
    }
    // Slot 0 holds 0 and ends the scan for a rising pair.
    std::int32_t j = r - 3;
    while (s[j] > s[j + 1]) --j;
    if (j == 0) return FreeTailFlags();
    std::int32_t l = r;
    while (s[l] < s[j]) --l;
    std::swap(s[j], s[l]);
    for (std::int32_t lo = j + 1, hi = r; lo < hi; ++lo, --hi) std::swap(s[lo], s[hi]);
    return true;
  }

  // ckLexPermsDesc likewise: the classic previous permutation.
  bool NextFullLexPermDesc() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    const std::int32_t a = s[r - 1];
    const std::int32_t b = s[r];
    if (a > b) {
      s[r - 1] = b;
      s[r] = a;
      return true;
    }
    const std::int32_t x = s[r - 2];
    if (x > a) {
      if (x > b) {
        s[r - 2] = b;
        s[r - 1] = x;
        s[r] = a;
      } else {
        s[r - 2] = a;
        s[r - 1] = b;
        s[r] = x;
      }
      return true;
    }
    std::int32_t j = r - 3;
    while (j >= 1 && s[j] < s[j + 1]) --j;
    if (j == 0) return FreeTailFlags();
    std::int32_t l = r;
    while (s[l] > s[j]) --l;
    std::swap(s[j], s[l]);
    for (std::int32_t lo = j + 1, hi = r; lo < hi; ++lo, --hi) std::swap(s[lo], s[hi]);
    return true;
  }

  // The trailing run of positions that hold N ends at a position below N, or
  // at slot 0, which holds 0.
  bool NextRepPerm() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    const std::int32_t n = N;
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
  bool NextRepPermDesc() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    if (s[r] > 1) {
      --s[r];
      return true;
    }
    std::int32_t i = r - 1;
    while (s[i] == 1) --i;
    if (i == 0) return false;
    --s[i];
    const std::int32_t n = N;
    while (++i <= r) s[i] = n;
    return true;
  }

  bool NextRepCombo() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    const std::int32_t n = N;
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

  bool NextRepComboDesc() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    std::int32_t i = r;
    while (i > 1 && s[i] == s[i - 1]) --i;
    if (i == 1 && s[1] <= 1) return false;
    --s[i];
    const std::int32_t n = N;
    while (++i <= r) s[i] = n;
    return true;
  }

  bool SeekLexCombo(std::int64_t rank);
  bool SeekLexPerm(std::int64_t rank);
  bool SeekColexCombo(std::int64_t rank);
  bool SeekRepPerm(std::int64_t rank);
  bool SeekRepCombo(std::int64_t rank);
};
