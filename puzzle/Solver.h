#pragma once
// The solver: tries all 720 orders of the six letters against the puzzle on show.
#include <cstdint>
#include <string>

#include "PairRule.h"
#include "PuzzleBoard.h"
#include "UcomboV2.h"

// Clears the memo, rebuilds the rules from the board, walks every order in
// ascending alphabetical order and returns how many fit. With listSolutions
// each fitting order adds its line to the memo (TPuzzleBoard::AddSolutionLine)
// and is written into the entry column. Every fitting order leaves its tallies on
// the board; the engine is left configured, past its last order.
std::int32_t CountSolutions(bool listSolutions, TPairRules& rules, TComboSet& combos, TPuzzleBoard& board);

// The memo line of the n-th solution: "Solution #<n>=<letters>", as in
// "Solution #1=BDAFEC".
std::string SolutionLine(std::int32_t number, const TCandidate& letters);
