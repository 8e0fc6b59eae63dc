#include "Solver.h"

#include "PairTable.h"

namespace {

constexpr std::int32_t MaxTally = PairsPerStack * PairsPerStack;

// The engine value of a block letter, or 0 for any other character, which no
// order of the six letters can meet.
std::int32_t ValueOf(char letter) { return letter >= 'A' && letter <= 'F' ? letter - 64 : 0; }

}  // namespace

TPairTable::TPairTable(const TPairRules& rules) {
  for (const TPairRule& rule : rules) {
    const int lane = 8 * (2 * rule.Column + rule.Orientation);
    if (rule.Target < 0 || rule.Target > MaxTally) Reachable = false;
    Targets += static_cast<std::uint64_t>(rule.Target & 0xff) << lane;
    for (const auto& pair : rule.Pairs) {
      const std::int32_t upper = ValueOf(pair[0]);
      const std::int32_t lower = ValueOf(pair[1]);
      if (upper != 0 && lower != 0) Entries[Index(upper, lower)] += std::uint64_t{1} << lane;
    }
  }
}

std::int32_t FindSolutions(const TPairRules& rules, TComboSet& combos, const TOnSolution& onSolution) {
  std::int32_t count = 0;
  const TPairTable table(rules);
  combos.Configure(StackHeight, StackHeight, ckLexPerms);
  while (combos.NextArrangement()) {
    // An order turned down here fails the silent check too.
    if (!table.MayFit(combos.Selected)) continue;
    const TCandidate order = LettersOf(combos);
    TTallies tallies;
    if (!CheckCandidate(rules, order, false, tallies)) continue;
    ++count;
    if (onSolution) onSolution(count, order, tallies);
  }
  return count;
}
