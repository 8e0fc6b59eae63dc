#pragma once
// Puzzles for the benchmarks: the built-in one, given stacks and targets, and
// random ones whose targets come from a random hidden order.
#include <array>
#include <cstdint>
#include <random>
#include <string>

#include <vector>

#include "AttemptCountingBoard.h"
#include "BlockLetters.h"
#include "PairRule.h"
#include "PuzzleBoard.h"
#include "UcomboV2.h"

using TStackLetters = std::array<std::string, StackCount>;
using TTargetCounts = std::array<std::int32_t, StackCount>;

// Each puts the stacks on the board, the targets into the global count arrays
// and on the board, and builds the rules.
void ShowBuiltInPuzzle(TPairRules& rules, TPuzzleBoard& board);
void ShowPuzzle(const TStackLetters& stacks, const TTargetCounts& inOrder, const TTargetCounts& reversed,
                TPairRules& rules, TPuzzleBoard& board);
void ShowRandomPuzzle(std::mt19937& random, TPairRules& rules, TPuzzleBoard& board);

// Four stacks A B C D E F with every target 0: the orders in which no two
// neighbouring letters of the alphabet stand next to each other, 90 of them.
void ShowManySolutionPuzzle(TPairRules& rules, TPuzzleBoard& board);

// Stacks A B C D E F throughout, stack 0 asking for all five pairs in order and
// stack 1 for none: no order fits.
void ShowUnsolvablePuzzle(TPairRules& rules, TPuzzleBoard& board);

// A board, its rules and an engine, for a solve or a Create.
struct TPuzzleRun {
  TAttemptCountingBoard Board;
  TPairRules Rules;
  TComboSet Combos;
};

// Puzzles as Create leaves them, each on its own board, with its targets.
struct TCreatedPuzzle {
  TAttemptCountingBoard Board;
  TTargetCounts InOrder;
  TTargetCounts Reversed;

  // Puts the targets back into the global count arrays.
  void ShowTargets() const;
};

inline constexpr std::uint64_t CreateSeed = 20240501;

// 64 puzzles of as many Creates, from the fixed seed.
std::vector<TCreatedPuzzle> CreatedPuzzles();

// Every order of the letters A to F, ascending.
std::vector<TCandidate> AllOrders();
