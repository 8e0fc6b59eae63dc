#pragma once
// Every puzzle test starts from the built-in puzzle on a fresh board, with the
// global target arrays back at their starting values.
#include <gtest/gtest.h>

#include "BuiltInPuzzle.h"
#include "LoadPuzzle.h"
#include "MemoryBoard.h"
#include "PuzzleOnBoard.h"

class BuiltInPuzzleTest : public ::testing::Test {
protected:
  void SetUp() override {
    RestoreBuiltInCounts();
    LoadBuiltInPuzzle(rules, board);
  }

  TMemoryBoard board;
  TPairRules rules;
};
