#pragma once
// Whether a candidate stack fits the puzzle: every one of the eight tallies of
// its adjacent pairs against the rules must equal its rule's target.
#include "BlockLetters.h"
#include "PairRule.h"
#include "PuzzleBoard.h"

// Tallies[column][orientation].
using TTallies = std::array<std::array<std::int32_t, 2>, StackCount>;

// The count itself. With showTallies false it stops early once the result is
// known to be false, so the tallies are then partial.
bool CheckCandidate(const TPairRules& rules, const TCandidate& candidate, bool showTallies, TTallies& tallies);

// The check as the window runs it: the tallies go to the board's tally cells
// when showTallies is true or the candidate fits. It bears the name of the
// window's check, TForm1::checksolution, which the entry column and the
// solver call and which passes on to it; CheckCandidate is the count alone.
bool checksolution(const TPairRules& rules, const TCandidate& candidate, bool showTallies, TPuzzleBoard& board);
