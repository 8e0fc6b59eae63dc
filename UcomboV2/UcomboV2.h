#pragma once
// TComboSet: counts, walks and selects by rank the arrangements of R positions
// drawn from the values 1..N, in twelve kinds. Everything lives in two fixed
// arrays inside the object; no operation allocates.
//
// The current arrangement is Selected[1..R]; slot 0 lies before position 1.
// Kinds 1 and 3 keep taken-flags by value in Used.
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
  bool NextArrangement() {
    // The game's walk (all n values in ascending order) steps inline; its
    // first step, its end and every other kind take the full dispatch.
    if (FullPermStep && StepFullPerm()) return true;
    return NextArrangementOfKind();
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
  // True while there is an arrangement (or a before-first state) to step on
  // from; false on a new set, after the end of a walk, after a refused rank
  // that cleared Selected, and for configurations without arrangements.
  bool Walking = false;
  // True while a walk of ckLexPerms with R = N stands on an arrangement, so
  // the next step is the classic next permutation.
  bool FullPermStep = false;

  void ClearArrays();
  void ClearSelected();
  void SetBeforeFirst();
  std::int64_t AscendingRank(std::int64_t rank) const;
  std::int32_t FirstFreeFrom(std::int32_t value) const;
  std::int32_t NthFreeValue(std::int64_t skip) const;
  bool NextArrangementOfKind();
  bool NextFullPerm();
  // The next permutation of Selected[1..R] in place; false, changing nothing,
  // on the last one. Slot 0 holds 0 and ends the scan for a rising pair.
  bool StepFullPerm() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    std::int32_t j = r - 1;
    while (s[j] > s[j + 1]) --j;
    if (j == 0) return false;
    std::int32_t l = r;
    while (s[l] < s[j]) --l;
    std::swap(s[j], s[l]);
    for (std::int32_t a = j + 1, b = r; a < b; ++a, --b) std::swap(s[a], s[b]);
    return true;
  }
  bool PrevFullPerm();
  bool FreeTailFlags();

  bool NextLexCombo();
  bool NextLexPerm();
  bool NextLexComboDesc();
  bool NextLexPermDesc();
  bool NextColexCombo();
  bool NextColexComboDesc();
  bool NextRepPerm();
  bool NextRepPermDesc();
  bool NextRepCombo();
  bool NextRepComboDesc();

  bool SeekLexCombo(std::int64_t rank);
  bool SeekLexPerm(std::int64_t rank);
  bool SeekColexCombo(std::int64_t rank);
  bool SeekRepPerm(std::int64_t rank);
  bool SeekRepCombo(std::int64_t rank);
};

// The program's one engine, created with every member 0 when this unit starts.
extern TComboSet* SharedComboSet;
