#pragma once
// Create: draws a hidden solution and four clue stacks at random, derives the
// targets from them, and repeats until exactly one order fits.
#include "PairRule.h"
#include "PuzzleBoard.h"
#include "UcomboV2.h"

// Empties the entry column, draws attempts until the solver counts one
// solution and rebuilds the rules. Draws come from platform::RandomBelow. The
// caller then tests the entry column against the new puzzle.
void CreatePuzzle(TPairRules& rules, TComboSet& combos, TPuzzleBoard& board);
