#pragma once
// Between the puzzle oracle's terms and the puzzle logic's: a puzzle either way.
#include "Puzzle.h"
#include "PuzzleOracle.h"

oracle::Puzzle OraclePuzzle(const TPuzzle& puzzle);
TPuzzle PuzzleFrom(const oracle::Puzzle& puzzle);
