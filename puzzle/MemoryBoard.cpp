/*
 * Stores what the puzzle logic writes as text, numbers in decimal. Columns and rows index the
 * arrays directly, so they must lie within the array sizes.
 */
#include "MemoryBoard.h"

#include "Solver.h"

// A cell not yet set is an empty string, whose element 0 is the null character.
char TMemoryBoard::StackCell(int column, int row) const { return Stacks[column][row][0]; }

void TMemoryBoard::SetStackCell(int column, int row, char letter) { Stacks[column][row].assign(1, letter); }

void TMemoryBoard::SetTargetCell(int column, int row, std::int32_t value) {
  Targets[column][row] = std::to_string(value);
}

void TMemoryBoard::SetTallyCell(int column, int row, std::int32_t value) {
  Tallies[column][row] = std::to_string(value);
}

void TMemoryBoard::ClearMemo() { Memo.clear(); }

void TMemoryBoard::AddSolutionLine(std::int32_t number, const TCandidate& letters) {
  Memo.push_back(SolutionLine(number, letters));
}

void TMemoryBoard::SetEntryCell(int row, std::string_view text) { Entry[row] = text; }
