#pragma once
// Puts the built-in puzzle on the board and builds its rules.
#include "PairRule.h"
#include "PuzzleBoard.h"

void LoadBuiltInPuzzle(TPairRules& rules, TPuzzleBoard& board);
