/*
 * Builds puzzles from given letters, from shuffles or through CreatePuzzle; the hand-made ones and
 * the shuffled ones all pass through MakePuzzle.
 */
#include "PuzzleSetup.h"

#include <algorithm>

#include "Generator.h"
#include "Random.h"

TPuzzle MakePuzzle(const TStackLetters& stacks, const TTargetCounts& inOrder, const TTargetCounts& reversed) {
  TPuzzle puzzle{{}, inOrder, reversed};
  // Each string must hold at least StackHeight letters, as the copy does not look at its length.
  for (int c = 0; c < StackCount; ++c) std::copy_n(stacks[c].begin(), StackHeight, puzzle.Stacks[c].begin());
  return puzzle;
}

TPuzzle RandomPuzzle(std::mt19937& random) {
  const auto shuffled = [&random] {
    std::string order = "ABCDEF";
    std::shuffle(order.begin(), order.end(), random);
    return order;
  };
  // The targets are tallied from this order, so it always solves the puzzle, though others may fit
  // too.
  const std::string hidden = shuffled();
  TStackLetters stacks;
  TTargetCounts inOrder{};
  TTargetCounts reversed{};
  for (int c = 0; c < StackCount; ++c) {
    stacks[c] = shuffled();
    for (int j = 0; j < PairsPerStack; ++j) {
      for (int k = 0; k < PairsPerStack; ++k) {
        // With BC in the stack, a hidden order containing BC adds 1 in order, and one containing
        // CB adds 1 reversed.
        inOrder[c] += stacks[c][j] == hidden[k] && stacks[c][j + 1] == hidden[k + 1];
        reversed[c] += stacks[c][j] == hidden[k + 1] && stacks[c][j + 1] == hidden[k];
      }
    }
  }
  return MakePuzzle(stacks, inOrder, reversed);
}

TPuzzle ManySolutionPuzzle() { return MakePuzzle({"ABCDEF", "ABCDEF", "ABCDEF", "ABCDEF"}, {}, {}); }

TPuzzle UnsolvablePuzzle() { return MakePuzzle({"ABCDEF", "ABCDEF", "ABCDEF", "ABCDEF"}, {5, 0, 0, 0}, {}); }

std::vector<TPuzzle> CreatedPuzzles() {
  constexpr int Count = 64;
  // One generator, seeded once, serves all the calls in turn.
  platform::Random random(CreateSeed);
  TComboSet combos{};
  std::vector<TPuzzle> puzzles;
  for (int i = 0; i < Count; ++i) puzzles.push_back(CreatePuzzle(random, combos).Puzzle);
  return puzzles;
}

std::vector<TCandidate> AllOrders() {
  std::vector<TCandidate> orders;
  // Must start in ascending order, or next_permutation would stop before visiting all 720.
  TCandidate order = {'A', 'B', 'C', 'D', 'E', 'F'};
  do orders.push_back(order);
  while (std::next_permutation(order.begin(), order.end()));
  return orders;
}
