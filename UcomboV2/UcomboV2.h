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
    // Most steps move one position by one value, or are the classic next or
    // previous permutation of all values; those run here without a call. The
    // rest take the kind's rule, which also starts and ends every walk.
    switch (Quick) {
      case QuickStep::None: break;
      case QuickStep::RaiseLast: if (RaiseLast()) return true; break;
      case QuickStep::LowerLast: if (LowerLast()) return true; break;
      case QuickStep::LowerLastBelowGap: if (LowerLastBelowGap()) return true; break;
      case QuickStep::LowerLastBelowRise: if (LowerLastBelowRise()) return true; break;
      case QuickStep::RaiseFirstIntoGap: if (RaiseFirstIntoGap()) return true; break;
      case QuickStep::LowerFirstAboveOne: if (LowerFirstAboveOne()) return true; break;
      case QuickStep::StepFullPerm: if (StepFullPerm()) return true; break;
      case QuickStep::StepPrevFullPerm: if (StepPrevFullPerm()) return true; break;
    }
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

  // The step NextArrangement may take inline from the present state, by kind
  // and shape. Where its test passes it does exactly what the kind's rule
  // would; where it fails it changes nothing and the rule runs. None while
  // not walking, for kinds 1 and 3 with R < N, and for kinds 1 and 3 with
  // R = N until they stand on a permutation (their before-first states are
  // not ones).
  enum class QuickStep : std::uint8_t {
    None,
    RaiseLast,
    LowerLast,
    LowerLastBelowGap,
    LowerLastBelowRise,
    RaiseFirstIntoGap,
    LowerFirstAboveOne,
    StepFullPerm,
    StepPrevFullPerm,
  };
  QuickStep Quick = QuickStep::None;
  // The quick step of this configuration on an arrangement, chosen once by
  // Configure so that a step of the rule only has to copy it.
  QuickStep ArrangementQuick = QuickStep::None;
  QuickStep QuickStepOfConfiguration() const;
  // Walking and Quick change together, so that no quick step outlives its walk.
  void StandOnArrangement() {
    Walking = true;
    Quick = ArrangementQuick;
  }
  void Stop() {
    Walking = false;
    Quick = QuickStep::None;
  }

  void ClearArrays();
  void ClearSelected();
  void SetBeforeFirst();
  std::int64_t AscendingRank(std::int64_t rank) const;
  std::int32_t FirstFreeFrom(std::int32_t value) const;
  std::int32_t NthFreeValue(std::int64_t skip) const;
  bool NextArrangementOfKind();

  // The quick steps. Each returns false, changing nothing, where the rule
  // would do something else.

  // Step 1 of kinds 0, 6, 7, 9 and 10.
  bool RaiseLast() {
    if (Selected[R] >= N) return false;
    ++Selected[R];
    return true;
  }
  // Step 1 of kind 8; with R = 1 also the step of kinds 2 and 11 but their last.
  bool LowerLast() {
    if (Selected[R] <= 1) return false;
    --Selected[R];
    return true;
  }
  // Kind 2 with R >= 2 when position R is not one above position R - 1.
  bool LowerLastBelowGap() {
    if (Selected[R] == Selected[R - 1] + 1) return false;
    --Selected[R];
    return true;
  }
  // Kind 11 with R >= 2 when position R differs from position R - 1.
  bool LowerLastBelowRise() {
    if (Selected[R] == Selected[R - 1]) return false;
    --Selected[R];
    return true;
  }
  // Kind 4 before its last arrangement, when position 2 is not one above
  // position 1 (with R = 1, position 2 is the 0 in slot R + 1).
  bool RaiseFirstIntoGap() {
    if (Selected[1] > N - R || Selected[2] == Selected[1] + 1) return false;
    ++Selected[1];
    return true;
  }
  // Kind 5 before its last arrangement, when position 1 holds more than 1.
  bool LowerFirstAboveOne() {
    if (Selected[R] <= R || Selected[1] == 1) return false;
    --Selected[1];
    return true;
  }
  // The next permutation of Selected[1..R] in place (kind 1, R = N); false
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
  // The previous permutation likewise (kind 3, R = N); false on the first.
  bool StepPrevFullPerm() {
    std::int32_t* const s = Selected;
    const std::int32_t r = R;
    std::int32_t j = r - 1;
    while (j >= 1 && s[j] < s[j + 1]) --j;
    if (j == 0) return false;
    std::int32_t l = r;
    while (s[l] > s[j]) --l;
    std::swap(s[j], s[l]);
    for (std::int32_t a = j + 1, b = r; a < b; ++a, --b) std::swap(s[a], s[b]);
    return true;
  }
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
