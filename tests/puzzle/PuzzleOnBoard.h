#pragma once
// Between the puzzle oracle's terms and a board: the stacks a board shows,
// and a puzzle put on a board with its targets in the global count arrays.
#include "MemoryBoard.h"
#include "PuzzleOracle.h"

oracle::StackLetters StacksOf(const TMemoryBoard& board);
oracle::PairCounts TargetsOnShow();
oracle::Puzzle PuzzleOnShow(const TMemoryBoard& board);

void ShowPuzzle(TMemoryBoard& board, const oracle::Puzzle& puzzle);
