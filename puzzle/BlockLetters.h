#pragma once
// A stack is six block letters, position 0 at the top. The engine's value v
// (1 to 6) stands for the letter whose code is v + 64.
#include <array>
#include <cstdint>

constexpr int StackCount = 4;
constexpr int StackHeight = 6;
constexpr int PairsPerStack = StackHeight - 1;

// A candidate or a stack: six one-byte characters; a candidate may hold any byte.
using TCandidate = std::array<char, StackHeight>;

// Only the low 8 bits of the value take part.
constexpr char LetterOf(std::int32_t value) { return static_cast<char>(static_cast<std::uint8_t>(value + 64)); }

// The engine's current arrangement of 6 as letters, position 0 first.
template <class Combos>
TCandidate LettersOf(const Combos& combos) {
  TCandidate letters;
  for (int i = 0; i < StackHeight; ++i) letters[i] = LetterOf(combos.Selected[i + 1]);
  return letters;
}
