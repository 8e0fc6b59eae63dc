#pragma once
// What the puzzle logic needs of whatever shows the puzzle. The window
// implements it over its grids and memo; MemoryBoard holds the same cells in
// plain arrays for use without a display. Cells are (column, row), from 0.
#include <cstdint>
#include <string_view>

#include "BlockLetters.h"

class TPuzzleBoard {
public:
  virtual ~TPuzzleBoard() = default;

  // The clue stacks (StringGrid1): column c is stack c, row r its position r.
  // Reading gives the first character of the cell, which is never empty.
  virtual char StackCell(int column, int row) const = 0;
  virtual void SetStackCell(int column, int row, char letter) = 0;

  // The target counts (StringGrid2) and the candidate's tallies (StringGrid3):
  // row 0 in order, row 1 reversed, shown as decimal text.
  virtual void SetTargetCell(int column, int row, std::int32_t value) = 0;
  virtual void SetTallyCell(int column, int row, std::int32_t value) = 0;

  // The solver's output (Memo1): cleared, then one line per solution, which
  // the board words in its language (SolutionLine is the English one).
  virtual void ClearMemo() = 0;
  virtual void AddSolutionLine(std::int32_t number, const TCandidate& letters) = 0;

  // The entry column (Solutiongrid), written by the solver and emptied by Create.
  virtual void SetEntryCell(int row, std::string_view text) = 0;
};
