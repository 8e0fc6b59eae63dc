#pragma once
// Create: draws a hidden solution and four clue stacks at random, derives the
// targets from them, and repeats until exactly one order fits.
#include "UcomboV2/UcomboV2.h"
#include "puzzle/PairRule.h"
#include "puzzle/PuzzleBoard.h"

// Empties the entry column, draws attempts until the solver counts one
// solution, rebuilds the rules and ends with the entry column's key handling
// of a space. Draws come from platform::RandomBelow.
void CreatePuzzle(TPairRules& rules, TComboSet& combos, TPuzzleBoard& board);
