#pragma once
// Between the puzzle oracle's terms and a board: the stacks a board shows,
// and a puzzle put on a board with its targets in the global count arrays.
// Also the built-in puzzle's counts put back into those arrays, which Create
// and ShowPuzzle overwrite.
#include "MemoryBoard.h"
#include "PuzzleOracle.h"

oracle::StackLetters StacksOf(const TMemoryBoard& board);
oracle::PairCounts TargetsOnShow();
oracle::Puzzle PuzzleOnShow(const TMemoryBoard& board);

void ShowPuzzle(TMemoryBoard& board, const oracle::Puzzle& puzzle);

void RestoreBuiltInCounts();
