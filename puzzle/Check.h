#pragma once
// Whether a candidate stack fits the puzzle: every one of the eight tallies of
// its adjacent pairs against the rules must equal its rule's target.
#include "BlockLetters.h"
#include "Puzzle.h"

// Tallies[column][orientation].
using TTallies = std::array<std::array<std::int32_t, 2>, StackCount>;

// With countToEnd false the count stops once the result is known to be false,
// so the tallies are then partial; with it true they are all counted.
bool CheckCandidate(const TPairRules& rules, const TCandidate& candidate, bool countToEnd, TTallies& tallies);
