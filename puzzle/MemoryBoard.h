#pragma once
// A puzzle board held in plain arrays: the cells of the four grids as texts,
// the memo as lines. Serves the puzzle logic where there is no window.
#include <array>
#include <string>
#include <vector>

#include "PuzzleBoard.h"

class TMemoryBoard final : public TPuzzleBoard {
public:
  std::array<std::array<std::string, StackHeight>, StackCount> Stacks;  // [column][row]
  std::array<std::array<std::string, 2>, StackCount> Targets;          // [column][row]
  std::array<std::array<std::string, 2>, StackCount> Tallies;          // [column][row]
  std::array<std::string, StackHeight> Entry;
  std::vector<std::string> Memo;

  char StackCell(int column, int row) const override;
  void SetStackCell(int column, int row, char letter) override;
  void SetTargetCell(int column, int row, std::int32_t value) override;
  void SetTallyCell(int column, int row, std::int32_t value) override;
  void ClearMemo() override;
  void AddSolutionLine(std::int32_t number, const TCandidate& letters) override;
  void SetEntryCell(int row, std::string_view text) override;
};
