#pragma once
// Brute-force and closed-form references for the arrangement engine, written
// independently of it: enumeration by filtering all sequences, ranks from
// their combinatorial definitions, exact counts in 128-bit integers.

#include <cstdint>
#include <ostream>
#include <vector>

#include "UcomboV2/UcomboV2.h"

namespace oracle {

__extension__ typedef unsigned __int128 Wide;

using Arrangement = std::vector<std::int32_t>;

// What a kind's arrangements are and how its walk orders them.
enum class Shape { Combination, Permutation, Sequence, NonDecreasing };
enum class Order { Lex, Colex };
struct KindInfo {
  Shape shape;
  Order order;
  bool descending;
};
KindInfo infoOf(TComboKind kind);
bool allowsRepetition(TComboKind kind);

// Every arrangement of r positions over 1..n of the kind, in walk order.
std::vector<Arrangement> allArrangements(int r, int n, TComboKind kind);

// Whether the values form an arrangement of the kind over 1..n.
bool isArrangement(const Arrangement& values, int n, TComboKind kind);

// 1-based rank of an arrangement in the walk of the kind, given its count.
Wide rankOf(const Arrangement& values, int n, TComboKind kind, Wide count);

// The next (or, descending, the previous) permutation of r out of n in
// lexicographic order, through std::next_permutation over all n values with
// the unused ones placed after position r; false at the end.
bool stepPartialPermutation(Arrangement& values, int n, bool descending);

// Exact counts.
Wide exactBinomial(int n, int r);  // 0 for r < 0 or r > n
Wide exactPower(int n, int r);     // saturates at 2^127
Wide exactPermutations(int n, int r);
Wide exactCount(int r, int n, TComboKind kind);

constexpr Wide kTwoTo63 = Wide{1} << 63;

// The binomial as the extended-precision product gives it: exact, except the fourteen values that the
// extended-precision product rounds one off, and -1 from 2^63 on.
std::int64_t roundedBinomial(int n, int r);
// The fourteen (n, r <= n/2) whose rounded binomial is off, with the offset.
struct RoundedBinomial {
  int n;
  int r;
  int offset;
};
const std::vector<RoundedBinomial>& roundedBinomials();
void PrintTo(const RoundedBinomial& rounded, std::ostream* os);

// Positions 1..R of the set.
Arrangement selectedOf(const TComboSet& set);

// Whether two sets hold the same public state, members and arrays alike.
bool sameState(const TComboSet& a, const TComboSet& b);
bool allZero(const std::int32_t (&slots)[102]);
// Whether Used holds 1 exactly at the values of Selected[1..R].
bool flagsMatchSelection(const TComboSet& set);

}  // namespace oracle
