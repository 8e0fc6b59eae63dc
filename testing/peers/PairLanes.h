#pragma once
// The least a solver has to do, the yardstick of the real one: a table over
// the 36 letter pairs says what a candidate pair (upper, lower) adds to each of
// the eight tallies, packed in 4-bit lanes (lane 2c + o: stack c, orientation
// o); an order fits when the lanes of its five pairs add up to the targets. A
// lane cannot overflow: a tally counts at most five pairs, and a target of a
// sound puzzle is at most 5.
#include <algorithm>
#include <array>
#include <cstdint>

#include "BlockLetters.h"
#include "Puzzle.h"

namespace peers {

class TPairLaneTable {
public:
  // A puzzle of the letters A to F.
  explicit TPairLaneTable(const TPuzzle& puzzle) {
    for (int c = 0; c < StackCount; ++c) {
      for (int j = 0; j < PairsPerStack; ++j) {
        const int upper = puzzle.Stacks[c][j] - 'A';
        const int lower = puzzle.Stacks[c][j + 1] - 'A';
        Table[upper * Letters + lower] += LaneUnit(c, 0);
        Table[lower * Letters + upper] += LaneUnit(c, 1);
      }
      PackedTargets += LaneUnit(c, 0) * static_cast<std::uint32_t>(puzzle.InOrder[c]);
      PackedTargets += LaneUnit(c, 1) * static_cast<std::uint32_t>(puzzle.Reversed[c]);
    }
  }

  // An order of the letters A to F.
  std::uint32_t Tallies(const TCandidate& order) const {
    std::uint32_t tallies = 0;
    for (int i = 0; i < PairsPerStack; ++i) tallies += Table[(order[i] - 'A') * Letters + (order[i + 1] - 'A')];
    return tallies;
  }
  std::uint32_t Targets() const { return PackedTargets; }

  static std::int32_t Lane(std::uint32_t packed, int column, int orientation) {
    return static_cast<std::int32_t>(packed / LaneUnit(column, orientation) % 16);
  }

private:
  static constexpr int Letters = 6;
  static constexpr std::uint32_t LaneUnit(int column, int orientation) { return 1u << 4 * (2 * column + orientation); }

  std::array<std::uint32_t, Letters * Letters> Table{};
  std::uint32_t PackedTargets = 0;
};

// Every order of A to F, in ascending alphabetical order, through
// std::next_permutation; onFit sees each fitting one. Returns their number.
template <class OnFit>
std::int32_t CountByPairLanes(const TPuzzle& puzzle, OnFit onFit) {
  const TPairLaneTable table(puzzle);
  TCandidate order = {'A', 'B', 'C', 'D', 'E', 'F'};
  std::int32_t count = 0;
  do {
    if (table.Tallies(order) == table.Targets()) {
      ++count;
      onFit(order);
    }
  } while (std::next_permutation(order.begin(), order.end()));
  return count;
}

}  // namespace peers
