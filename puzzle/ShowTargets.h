#pragma once
// Puts the present InOrderCounts and ReversedCounts into the board's target cells.
#include "PuzzleBoard.h"

void ShowTargets(TPuzzleBoard& board);
