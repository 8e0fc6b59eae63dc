#pragma once
// Every puzzle test starts from the built-in puzzle on a fresh board, with the
// global target arrays back at their starting values.
#include <gtest/gtest.h>

#include <algorithm>

#include "BuiltInPuzzle.h"
#include "LoadPuzzle.h"
#include "MemoryBoard.h"

class BuiltInPuzzleTest : public ::testing::Test {
protected:
  void SetUp() override {
    std::copy(std::begin(InitialInOrderCounts), std::end(InitialInOrderCounts), InOrderCounts);
    std::copy(std::begin(InitialReversedCounts), std::end(InitialReversedCounts), ReversedCounts);
    LoadBuiltInPuzzle(rules, board);
  }

  TMemoryBoard board;
  TPairRules rules;
};
