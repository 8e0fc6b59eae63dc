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
// - A count of 2^63 or more cannot be held. Every counting function then
//   returns -1 (never a real count), so Total is -1 and every rank is
//   refused; stepping still works, as the arrangements themselves fit.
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
// BinomialOrZero gives 0 for r > n or n <= 0, but 1 for r < 0); Factorial(r)
// is 1 below 2; PermCount is Binomial times Factorial, so PermCount(-1, 5) = 1
// and CountFor(5, 3, ckLexPerms) = 120, though a set configured so counts 6
// (Configure clamps r to 3); RepComboCount(r, n) is Binomial(r, n + r - 1),
// with n + r - 1 taken in 64 bits; RepPermCount(r, n) is n^r rounded to the
// nearest integer, halves up (1 for n of 0 or 1 or a negative n, 0 for a
// negative r but 2^-1, which rounds to 1). Each gives -1 for a value of 2^63
// or more: Factorial above 20, PermCount above r = 20 likewise.
//
// Selected, Used, R, N, Kind and Total are the engine's own: read them, write
// none of them. Its steps take their values as the engine left them, so a
// NextArrangement or SeekRank after a write gives no defined result and may
// index outside the arrays; Configure clears both arrays and starts afresh.
//
// The inline machinery of the hot paths (the successor rules and the inline
// selections) lives in UcomboV2Detail.h, included at the end.

#include <cstdint>

namespace ucombov2::detail {
struct TKindRow;
}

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
  // The number of kinds; kind bytes from KindCount on give sets without
  // arrangements.
  static constexpr int KindCount = 12;
  // Positions 1..R and, for the walk of ckColexCombos, the slot R + 1 that it
  // reads as a 0 sentinel, must lie in the arrays.
  static constexpr std::int32_t MaxPositions = 100;
  static constexpr std::int32_t SlotCount = MaxPositions + 2;
  // The clamp of n in every kind but the four plain combination kinds, whose
  // values index nothing.
  static constexpr std::int32_t MaxIndexedValues = 100;
  // 20! is the largest factorial below 2^63, so more than this many distinct
  // positions count 2^63 or more.
  static constexpr std::int32_t MaxFactorialArgument = 20;
  // Total and the counting functions for a count of 2^63 or more.
  static constexpr std::int64_t CountOutOfRange = -1;

  std::uint16_t N = 0;
  std::uint16_t R = 0;
  std::int64_t Total = 0;
  TComboKind Kind = ckLexCombos;
  std::int32_t Used[SlotCount] = {};
  std::int32_t Selected[SlotCount] = {};

  // Stores r, n and the kind after the clamps, clears both arrays, writes
  // the kind's before-first state and counts Total.
  void Configure(std::uint16_t r, std::uint16_t n, TComboKind kind);
  // Steps to the next arrangement of the kind's walk; false after the last.
  // Inline, so that a caller's loop runs the common step without a call.
  [[gnu::always_inline]] bool NextArrangement();
  // Selects the arrangement of the 1-based rank; false, refusing it, unless
  // 1 <= rank <= Total. Inline for an accepted rank of a combination kind,
  // with repetition or without, whose counts lie inside the Pascal table, or
  // of ckLexPerms and ckLexPermsDesc; every other case runs out of line.
  [[gnu::always_inline]] bool SeekRank(std::int64_t rank);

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
  // The selection SeekRank runs inline, chosen by Configure: a combination
  // kind, with repetition or without, whose counts all lie inside the Pascal
  // table (n, or n + r - 1, up to 64), or ckLexPerms and ckLexPermsDesc;
  // OutOfLine for every other kind, configuration and a set without
  // arrangements.
  enum class TSeek : std::uint8_t {
    OutOfLine,
    LexCombo,
    LexComboDesc,
    ColexCombo,
    ColexComboDesc,
    RepCombo,
    RepComboDesc,
    LexPerm,
    LexPermDesc,
  };

  TStep Step = TStep::Stopped;
  // The rule of this configuration on an arrangement, chosen by Configure.
  TStep ArrangementStep = TStep::Stopped;
  TSeek InlineSeek = TSeek::OutOfLine;
  // The values of the last three positions in the order that starts their
  // six orders, while Step is a full-permutation step.
  std::int32_t First = 0;
  std::int32_t Second = 0;
  std::int32_t Third = 0;

  // The table of kinds, one row per kind in UcomboV2.cpp: what a kind is and
  // which rules it takes, as Configure, the counts and the out-of-line
  // selections read it.
  friend struct ucombov2::detail::TKindRow;

  // Configuration (UcomboV2.cpp).
  void ClearArrays();
  void ClearSelected();
  void SetBeforeFirst();
  TStep ArrangementStepOfConfiguration() const;
  TSeek InlineSeekOfConfiguration() const;

  // Where a walk stands (UcomboV2Detail.h).
  TStep EntryStep() const;
  void StandOnArrangement();
  void Stop();

  // The successor rules (UcomboV2Detail.h). The free-value searches
  // NextLexPerm and NextLexPermDesc stay calls; the rules marked
  // always_inline are forced inline, and the compiler places their helpers.
  [[gnu::always_inline]] bool NextLexCombo(std::int32_t r, std::int32_t n);
  [[gnu::always_inline]] bool NextLexComboDesc(std::int32_t r, std::int32_t n);
  [[gnu::always_inline]] bool NextColexCombo(std::int32_t r, std::int32_t n);
  [[gnu::always_inline]] bool NextColexComboDesc(std::int32_t r);
  bool NextLexPerm(std::int32_t r, std::int32_t n);
  bool NextLexPermDesc(std::int32_t r, std::int32_t n);
  std::int32_t FirstFreeFrom(std::int32_t value) const;
  template <bool Descending>
  [[gnu::always_inline]] bool NextFullLexPerm(std::int32_t r);
  [[gnu::always_inline]] bool StepLastThree(std::int32_t r);
  template <class Before>
  [[gnu::always_inline]] bool RollIntoLastThree(std::int32_t r, Before before);
  void StartLastThree(std::int32_t r);
  void TrackLastThree(std::int32_t r);
  bool FreeTailFlags(std::int32_t r);
  template <bool Descending>
  [[gnu::always_inline]] bool NextRepPerm(std::int32_t r, std::int32_t n);
  [[gnu::always_inline]] bool NextRepCombo(std::int32_t r, std::int32_t n);
  [[gnu::always_inline]] bool NextRepComboDesc(std::int32_t r, std::int32_t n);

  // Selection by rank: the checks (UcomboV2Detail.h), the out-of-line
  // selections (UcomboV2.cpp) and the inline ones (UcomboV2Detail.h).
  bool RankAccepted(std::int64_t rank) const;
  std::int64_t AscendingRank(std::int64_t rank, bool descending) const;
  bool SeekRankOutOfLine(std::int64_t rank);
  bool SeekLexCombo(std::int64_t rank);
  bool SeekColexCombo(std::int64_t rank);
  bool SeekRepPerm(std::int64_t rank);
  bool SeekRepCombo(std::int64_t rank);
  static std::int64_t TableBinomialOrZero(std::int32_t r, std::int32_t n);
  [[gnu::always_inline]] static void SelectLexComboFromTable(std::int32_t* s, std::int32_t r, std::int32_t n,
                                                             std::int64_t t);
  [[gnu::always_inline]] static void SelectColexComboFromTable(std::int32_t* s, std::int32_t r, std::int32_t n,
                                                               std::int64_t t);
  [[gnu::always_inline]] static void SpreadToMultiset(std::int32_t* s, std::int32_t r);
  template <class Unsigned>
  [[gnu::always_inline]] static void MixedRadixDigits(Unsigned t, std::int32_t r, std::int32_t n, std::int32_t* digits);
  [[gnu::always_inline]] void SelectLexPerm(std::int64_t t);
};

#include "UcomboV2Detail.h"
