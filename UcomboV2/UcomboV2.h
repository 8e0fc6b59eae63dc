#pragma once
// TComboSet: counts, walks and selects by rank the arrangements of R positions
// drawn from the values 1..N, in twelve kinds. Everything lives in two fixed
// arrays inside the object; no operation allocates.
//
// The current arrangement is Selected[1..R]; slot 0 lies before position 1.
// Kinds 1 and 3 keep taken-flags by value in Used.

#include <cstdint>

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
  bool NextArrangement();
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
  void ClearArrays();
  void SetBeforeFirst();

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
