#pragma once
// The eight rules folded into a table by value pair, so that the solver can
// turn an order down with five additions before it runs the full check.
//
// Entry (v, w) holds, in byte lane 2 * Column + Orientation, how many pairs of
// that rule are the letters of values v and w (1 to 6, letter = value + 64).
// Summing the entries of an order's five adjacent pairs gives its eight
// tallies at once; an order whose sum differs from the packed targets cannot
// fit. A lane never exceeds 25 (five pairs meeting five pairs of one rule), so
// lanes never carry into each other.
#include <array>
#include <cstdint>

#include "Puzzle.h"

class TPairTable {
public:
  explicit TPairTable(const TPairRules& rules);

  // Whether the order Selected[1..6] of the engine can meet every target.
  bool MayFit(const std::int32_t* selected) const {
    std::uint64_t tallies = 0;
    for (int i = 1; i <= PairsPerStack; ++i) tallies += Entries[Index(selected[i], selected[i + 1])];
    return Reachable && tallies == Targets;
  }

private:
  static constexpr int ValueSpan = 8;  // values 1 to 6, rounded up
  static int Index(std::int32_t upper, std::int32_t lower) { return upper * ValueSpan + lower; }

  std::array<std::uint64_t, ValueSpan * ValueSpan> Entries{};
  std::uint64_t Targets = 0;
  bool Reachable = true;  // false when some target lies beyond any tally
};
