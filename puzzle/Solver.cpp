/*
 * Puts each order of the letters through two filters: the pair table turns down what it can, and
 * checksolution decides the rest. The table is built from the rules, so these must first be
 * rebuilt from the board.
 */
#include "Solver.h"

#include <string>

#include "CandidateCheck.h"
#include "PairTable.h"

namespace {

void ListSolution(std::int32_t number, const TCandidate& candidate, TPuzzleBoard& board) {
  board.AddSolutionLine(number, candidate);
  // Each solution overwrites the one before, so the column ends up showing the last one listed.
  for (int r = 0; r < StackHeight; ++r) board.SetEntryCell(r, std::string_view(&candidate[r], 1));
}

}  // namespace

std::string SolutionLine(std::int32_t number, const TCandidate& letters) {
  std::string line = "Solution #" + std::to_string(number) + "=";
  line.append(letters.begin(), letters.end());
  return line;
}

std::int32_t CountSolutions(bool listSolutions, TPairRules& rules, TComboSet& combos, TPuzzleBoard& board) {
  board.ClearMemo();
  std::int32_t count = 0;
  BuildPairRules(rules, board);
  const TPairTable table(rules);
  combos.Configure(StackHeight, StackHeight, ckLexPerms);
  while (combos.NextArrangement()) {
    // An order turned down here fails the silent check too, which would
    // leave the board untouched.
    if (!table.MayFit(combos.Selected)) continue;
    const TCandidate candidate = LettersOf(combos);
    if (!checksolution(rules, candidate, false, board)) continue;
    ++count;
    if (listSolutions) ListSolution(count, candidate, board);
  }
  return count;
}
