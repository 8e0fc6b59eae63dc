#pragma once
// Puts the built-in puzzle on the board and builds its rules.
#include "puzzle/PairRule.h"
#include "puzzle/PuzzleBoard.h"

void LoadBuiltInPuzzle(TPairRules& rules, TPuzzleBoard& board);
