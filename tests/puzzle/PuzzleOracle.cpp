/*
 * Counts pairs by table lookup. AboveOf turns the stacks into a table of which letter stands on
 * which, and TalliesAgainst looks up the candidate's pairs in it, once as they stand and once
 * swapped. OracleSolutions builds that table once and tries every order of the letters against it.
 * The last two functions read stacks from a board and put a puzzle on one.
 */
#include "PuzzleOracle.h"

#include <algorithm>

#include "puzzle/BuiltInPuzzle.h"

namespace {

// For each stack, whether letter x stands directly above letter y (A..F as 0..5).
using TAbove = std::array<std::array<std::array<bool, 6>, 6>, StackCount>;

// Anything but A to F gives -1, which callers must test before using it as an index.
int IndexOf(char letter) { return letter >= 'A' && letter <= 'F' ? letter - 'A' : -1; }

bool Above(const TAbove& above, int s, char upper, char lower) {
  const int x = IndexOf(upper);
  const int y = IndexOf(lower);
  return x >= 0 && y >= 0 && above[s][x][y];
}

TAbove AboveOf(const TStacks& stacks) {
  TAbove above{};
  for (int s = 0; s < StackCount; ++s) {
    for (int j = 0; j + 1 < StackHeight; ++j) {
      const int x = IndexOf(stacks[s][j]);
      const int y = IndexOf(stacks[s][j + 1]);
      // A stack AEFDCB sets [0][4] for A above E, then four more entries.
      if (x >= 0 && y >= 0) above[s][x][y] = true;
    }
  }
  return above;
}

TOracleTallies TalliesAgainst(const TAbove& above, const std::string& candidate) {
  TOracleTallies result;
  for (int s = 0; s < StackCount; ++s) {
    for (int k = 0; k + 1 < StackHeight; ++k) {
      // Each true adds 1, so a repeated pair counts each time: ABABAB against ABCDEF gives 3 in
      // order and 2 reversed.
      result.inOrder[s] += Above(above, s, candidate[k], candidate[k + 1]);
      result.reversed[s] += Above(above, s, candidate[k + 1], candidate[k]);
    }
  }
  return result;
}

}  // namespace

TOracleTallies OracleTallies(const TStacks& stacks, const std::string& candidate) {
  return TalliesAgainst(AboveOf(stacks), candidate);
}

std::vector<std::string> OracleSolutions(const TStacks& stacks, const std::array<std::int32_t, StackCount>& inOrder,
                                         const std::array<std::int32_t, StackCount>& reversed) {
  const TAbove above = AboveOf(stacks);
  std::vector<std::string> solutions;
  std::string order = "ABCDEF";
  // Starting from the ascending order makes the list ascending and complete.
  do {
    const TOracleTallies t = TalliesAgainst(above, order);
    if (t.inOrder == inOrder && t.reversed == reversed) solutions.push_back(order);
  } while (std::next_permutation(order.begin(), order.end()));
  return solutions;
}

TStacks StacksOf(const TMemoryBoard& board) {
  TStacks stacks;
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) stacks[c] += board.Stacks[c][r];
  }
  return stacks;
}

void ShowPuzzle(TMemoryBoard& board, const TStacks& stacks, const std::array<std::int32_t, StackCount>& inOrder,
                const std::array<std::int32_t, StackCount>& reversed) {
  for (int c = 0; c < StackCount; ++c) {
    for (int r = 0; r < StackHeight; ++r) board.SetStackCell(c, r, stacks[c][r]);
    InOrderCounts[c] = inOrder[c];
    ReversedCounts[c] = reversed[c];
  }
}
