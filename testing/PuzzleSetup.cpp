/*
 * Sets up puzzles in the two places that hold them, the board and the global count arrays. The
 * variants with given or random stacks all end in ShowPuzzle, which fills both and then builds the
 * rules. Created puzzles come from CreatePuzzle instead, and since the global arrays hold one
 * puzzle's targets at a time, each puzzle keeps its own copy for ShowTargets to put back.
 */
#include "PuzzleSetup.h"

#include <algorithm>

#include "BuiltInPuzzle.h"
#include "Generator.h"
#include "LoadPuzzle.h"
#include "Random.h"

void ShowBuiltInPuzzle(TPairRules& rules, TPuzzleBoard& board) {
  std::copy(std::begin(InitialInOrderCounts), std::end(InitialInOrderCounts), InOrderCounts);
  std::copy(std::begin(InitialReversedCounts), std::end(InitialReversedCounts), ReversedCounts);
  LoadBuiltInPuzzle(rules, board);
}

void ShowPuzzle(const TStackLetters& stacks, const TTargetCounts& inOrder, const TTargetCounts& reversed,
                TPairRules& rules, TPuzzleBoard& board) {
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) board.SetStackCell(c, r, stacks[c][r]);
    InOrderCounts[c] = inOrder[c];
    ReversedCounts[c] = reversed[c];
    board.SetTargetCell(c, 0, inOrder[c]);
    board.SetTargetCell(c, 1, reversed[c]);
  }
  // Comes last, once the board holds all stacks and targets.
  BuildPairRules(rules, board);
}

void ShowRandomPuzzle(std::mt19937& random, TPairRules& rules, TPuzzleBoard& board) {
  const auto shuffled = [&random] {
    std::string order = "ABCDEF";
    std::shuffle(order.begin(), order.end(), random);
    return order;
  };
  // The targets are counted from this order, so the puzzle has at least one solution. It is drawn
  // before the stacks; changing the sequence of draws changes the puzzles a given seed yields.
  const std::string hidden = shuffled();
  TStackLetters stacks;
  TTargetCounts inOrder{};
  TTargetCounts reversed{};
  for (int c = 0; c < StackCount; ++c) {
    stacks[c] = shuffled();
    for (int j = 0; j < PairsPerStack; ++j) {
      for (int k = 0; k < PairsPerStack; ++k) {
        // With hidden ABCDEF, the stack BACDFE scores 1 in order (CD) and 2 reversed (BA, FE).
        inOrder[c] += stacks[c][j] == hidden[k] && stacks[c][j + 1] == hidden[k + 1];
        reversed[c] += stacks[c][j] == hidden[k + 1] && stacks[c][j + 1] == hidden[k];
      }
    }
  }
  ShowPuzzle(stacks, inOrder, reversed, rules, board);
}

void ShowManySolutionPuzzle(TPairRules& rules, TPuzzleBoard& board) {
  ShowPuzzle({"ABCDEF", "ABCDEF", "ABCDEF", "ABCDEF"}, {}, {}, rules, board);
}

void ShowUnsolvablePuzzle(TPairRules& rules, TPuzzleBoard& board) {
  // Equal stacks give equal tallies for any order, so 5 on one and 0 on the others cannot hold
  // together.
  ShowPuzzle({"ABCDEF", "ABCDEF", "ABCDEF", "ABCDEF"}, {5, 0, 0, 0}, {}, rules, board);
}

void TCreatedPuzzle::ShowTargets() const {
  std::copy(InOrder.begin(), InOrder.end(), InOrderCounts);
  std::copy(Reversed.begin(), Reversed.end(), ReversedCounts);
}

std::vector<TCreatedPuzzle> CreatedPuzzles() {
  constexpr int Count = 64;
  TPuzzleRun run;
  // Seeded once, before the loop, so the puzzles differ from each other but the series repeats on
  // each call.
  platform::RandomSeed(CreateSeed);
  std::vector<TCreatedPuzzle> puzzles(Count);
  for (TCreatedPuzzle& puzzle : puzzles) {
    CreatePuzzle(run.Rules, run.Combos, puzzle.Board);
    // Copied out at once, before the next round replaces the global targets. After the loop the
    // globals still hold the last puzzle's targets.
    std::copy(std::begin(InOrderCounts), std::end(InOrderCounts), puzzle.InOrder.begin());
    std::copy(std::begin(ReversedCounts), std::end(ReversedCounts), puzzle.Reversed.begin());
  }
  return puzzles;
}

std::vector<TCandidate> AllOrders() {
  std::vector<TCandidate> orders;
  TCandidate order = {'A', 'B', 'C', 'D', 'E', 'F'};
  do orders.push_back(order);
  while (std::next_permutation(order.begin(), order.end()));
  return orders;
}
