#pragma once
// A puzzle as a value: four clue stacks and, per stack, two target counts.
// The pair rules are the puzzle turned into eight lists of letter pairs that
// any candidate can be tallied against (Check.h).
#include <array>
#include <cstdint>
#include <vector>

#include "BlockLetters.h"

using TTargetCounts = std::array<std::int32_t, StackCount>;

struct TPuzzle {
  std::array<TCandidate, StackCount> Stacks;  // stack c, position 0 at the top
  // Per stack: how many of its adjacent pairs stand adjacent in the solution
  // in the same order, and in the opposite order.
  TTargetCounts InOrder;
  TTargetCounts Reversed;

  friend bool operator==(const TPuzzle&, const TPuzzle&) = default;
};

// The puzzle shown when the window opens. Characters 6c to 6c + 5 of
// InitialStacks are stack c, top to bottom.
inline constexpr char InitialStacks[] = "AEFDCBDCFAEBCFDEBAACEDBF";
inline constexpr TTargetCounts InitialInOrderCounts{0, 0, 0, 0};
inline constexpr TTargetCounts InitialReversedCounts{1, 1, 0, 2};
TPuzzle BuiltInPuzzle();

struct TPairRule {
  std::int32_t Target;
  std::int32_t Column;
  std::int32_t Orientation;  // 0 in order, 1 reversed
  char Pairs[PairsPerStack][2];  // pair j: the upper letter, then the lower one
};

// Rule 2c + o belongs to stack c in orientation o.
using TPairRules = std::vector<TPairRule>;
constexpr int PairRuleCount = 2 * StackCount;

// The eight rules of a puzzle: each holds copies of the letters and its
// target, so a puzzle changed later reaches them only when they are made again.
TPairRules PairRulesOf(const TPuzzle& puzzle);
