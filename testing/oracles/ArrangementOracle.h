#pragma once
// References for the arrangement engine, written from the definitions of the
// twelve kinds and not from the engine's stepping or selection: the table of
// kinds, brute-force enumeration by filtering all sequences, ranks from the
// number system of each order, arrangements of a rank from the same counts,
// and exact counts that saturate at 2^63, so a count the engine cannot hold
// is still recognised. Plain 64-bit arithmetic, so the oracle gives the same
// answers on every architecture.

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "UcomboV2.h"

namespace oracle {

// An exact count or rank: every one below 2^63, or the cap itself.
using Count = std::uint64_t;

using Arrangement = std::vector<std::int32_t>;
using Values = std::span<const std::int32_t>;

// 2^63: the first count the engine cannot hold; exact counts stop there.
inline constexpr Count CountCap = Count{1} << 63;

// What a kind's arrangements are and how its walk orders them.
enum class Family {
  Combinations,     // strictly increasing
  Permutations,     // distinct values in any order, with taken-flags in Used
  RepPermutations,  // any sequence
  RepCombinations,  // non-decreasing
};
enum class Order { Lex, Colex };
enum class Direction { Ascending, Descending };

struct KindInfo {
  TComboKind kind;
  const char* name;
  Family family;
  Order order;
  Direction direction;
};

// The twelve kinds, in the order of their values. The second plain
// repetition kinds behave exactly like the first.
inline constexpr std::array<KindInfo, TComboSet::KindCount> Kinds{{
    {ckLexCombos, "ckLexCombos", Family::Combinations, Order::Lex, Direction::Ascending},
    {ckLexPerms, "ckLexPerms", Family::Permutations, Order::Lex, Direction::Ascending},
    {ckLexCombosDesc, "ckLexCombosDesc", Family::Combinations, Order::Lex, Direction::Descending},
    {ckLexPermsDesc, "ckLexPermsDesc", Family::Permutations, Order::Lex, Direction::Descending},
    {ckColexCombos, "ckColexCombos", Family::Combinations, Order::Colex, Direction::Ascending},
    {ckColexCombosDesc, "ckColexCombosDesc", Family::Combinations, Order::Colex, Direction::Descending},
    {ckRepPerms, "ckRepPerms", Family::RepPermutations, Order::Lex, Direction::Ascending},
    {ckRepPerms2, "ckRepPerms2", Family::RepPermutations, Order::Lex, Direction::Ascending},
    {ckRepPermsDesc, "ckRepPermsDesc", Family::RepPermutations, Order::Lex, Direction::Descending},
    {ckRepCombos, "ckRepCombos", Family::RepCombinations, Order::Lex, Direction::Ascending},
    {ckRepCombos2, "ckRepCombos2", Family::RepCombinations, Order::Lex, Direction::Ascending},
    {ckRepCombosDesc, "ckRepCombosDesc", Family::RepCombinations, Order::Lex, Direction::Descending},
}};

// The entry of a kind byte, or null for the bytes above the twelve kinds.
const KindInfo* findKind(std::uint8_t kind);
// The entry of one of the twelve kinds.
const KindInfo& infoOf(TComboKind kind);
// The kind's name, or "kind <byte>" above the twelve.
std::string nameOf(std::uint8_t kind);

// What follows from a kind's family; false for the bytes above the twelve kinds.
bool isDescending(std::uint8_t kind);
bool allowsRepetition(std::uint8_t kind);  // r may exceed n
bool usesTakenFlags(std::uint8_t kind);    // Used flags the values of Selected[1..R]
bool keepsLargeN(std::uint8_t kind);       // n above 100 is not clamped
// What a refused rank leaves: the combination kinds, with and without
// repetition, clear every slot of Selected (the set then has nothing to step
// from); the other kinds, and the bytes above them, change nothing at all.
bool clearsSelectedOnRefusal(std::uint8_t kind);

// The kinds for which the test holds, in the order of their values.
std::vector<TComboKind> kindsWhere(bool (*test)(std::uint8_t kind));
std::vector<TComboKind> kindsOf(Family family);
std::vector<TComboKind> allKinds();

// Every arrangement of r positions over 1..n of the kind, in walk order.
std::vector<Arrangement> allArrangements(int r, int n, TComboKind kind);

// Whether the values form an arrangement of the kind over 1..n; never for an
// empty sequence or a byte above the twelve kinds.
bool isArrangement(Values values, int n, std::uint8_t kind);

// The 1-based rank of an arrangement in the walk of the kind; a descending
// kind mirrors the ascending rank against the given count. Requires
// isArrangement and a count below CountCap.
std::int64_t rankOf(Values values, int n, std::uint8_t kind, Count count);

// The arrangement of a 1-based rank in the walk of the kind, for a rank from
// 1 to the kind's exact count (below CountCap); a descending kind mirrors the
// rank against that count. Built position by position from the exact counts
// of the completions, without the engine.
Arrangement arrangementOf(std::int64_t rank, int r, int n, TComboKind kind);

// The next (or, descending, the previous) permutation of r out of n in
// lexicographic order, through std::next_permutation over all n values with
// the unused ones placed after position r; false at the end.
bool stepPartialPermutation(Arrangement& values, int n, bool descending);

// Exact counts, saturating at CountCap; n below 2^31.
Count exactBinomial(std::int64_t n, std::int64_t r);  // 0 for r < 0 or r > n
Count exactPower(std::int64_t n, std::int64_t r);
Count exactPermutations(std::int64_t n, std::int64_t r);  // 0 for r > n
// The number of arrangements of the kind; 0 above the twelve kinds.
Count exactCount(std::int64_t r, std::int64_t n, std::uint8_t kind);

// The fourteen (n, r <= n/2) whose binomial C(n, r), below 2^63, the
// product in extended precision (a 64-bit significand) rounds one off, with
// that offset: the places where exact counting shows.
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
bool allZero(const std::int32_t (&slots)[TComboSet::SlotCount]);
// Whether Used holds 1 exactly at the values of Selected[1..R].
bool flagsMatchSelection(const TComboSet& set);

}  // namespace oracle
