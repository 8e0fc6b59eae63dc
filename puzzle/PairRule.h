#pragma once
// The puzzle turned into eight rules: for each clue stack its five adjacent
// pairs in its own order and in the reversed order, each with its target.
#include <cstdint>
#include <vector>

#include "BlockLetters.h"
#include "PuzzleBoard.h"

struct TPairRule {
  std::int32_t Target;
  std::int32_t Column;
  std::int32_t Orientation;  // 0 in order, 1 reversed
  char Pairs[PairsPerStack][2];  // pair j: the upper letter, then the lower one
};

// Rule 2c + o belongs to stack c in orientation o.
using TPairRules = std::vector<TPairRule>;
constexpr int PairRuleCount = 2 * StackCount;

// Replaces the rules with eight built from the board's clue stacks and the
// present InOrderCounts and ReversedCounts. The rules hold copies, so later
// changes reach the check only at the next build.
void BuildPairRules(TPairRules& rules, const TPuzzleBoard& board);
