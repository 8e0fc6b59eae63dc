#pragma once
// An in-memory board that also counts how often the memo was cleared: every
// solver run clears it once, so a Create's count is its number of attempts.
#include <cstdint>

#include "MemoryBoard.h"

class TAttemptCountingBoard final : public TPuzzleBoard {
public:
  TMemoryBoard Memory;
  std::int64_t MemoClears = 0;

  char StackCell(int column, int row) const override { return Memory.StackCell(column, row); }
  void SetStackCell(int column, int row, char letter) override { Memory.SetStackCell(column, row, letter); }
  void SetTargetCell(int column, int row, std::int32_t value) override { Memory.SetTargetCell(column, row, value); }
  void SetTallyCell(int column, int row, std::int32_t value) override { Memory.SetTallyCell(column, row, value); }
  void ClearMemo() override {
    ++MemoClears;
    Memory.ClearMemo();
  }
  void AddSolutionLine(std::int32_t number, const TCandidate& letters) override {
    Memory.AddSolutionLine(number, letters);
  }
  void SetEntryCell(int row, std::string_view text) override { Memory.SetEntryCell(row, text); }
};
