/*
 * Counts, for each stack, how often neighbouring letters of a candidate also stand together there,
 * in the same or the opposite order. One function does this counting; its callers turn the counts
 * into text or compare them with a puzzle's targets.
 */
#include "PuzzleOracle.h"

#include <algorithm>
#include <string>

namespace {

std::array<std::array<int, 2>, 4> Tallies(const OraclePuzzle& puzzle, const QString& candidate) {
  std::array<std::array<int, 2>, 4> tallies{};
  for (int stack = 0; stack < 4; ++stack) {
    const QString& letters = puzzle.stacks[stack];
    for (int i = 0; i + 1 < candidate.size(); ++i) {
      const qsizetype upper = letters.indexOf(candidate[i]);
      const qsizetype lower = letters.indexOf(candidate[i + 1]);
      // A letter that is not in the stack has index -1, and without this check it would pair with
      // the letter at index 0.
      if (upper < 0 || lower < 0) continue;
      // For BDAFEC in the stack AEFDCB only F (2) and E (1) are adjacent, giving 0 in order and 1
      // reversed.
      if (lower == upper + 1) ++tallies[stack][0];
      if (upper == lower + 1) ++tallies[stack][1];
    }
  }
  return tallies;
}

}  // namespace

QString OracleTallies(const OraclePuzzle& puzzle, const QString& candidate) {
  const auto tallies = Tallies(puzzle, candidate);
  QStringList rows;
  for (int orientation = 0; orientation < 2; ++orientation) {
    QStringList cells;
    for (const auto& stack : tallies) cells.append(QString::number(stack[orientation]));
    rows.append(cells.join(QLatin1Char(' ')));
  }
  return rows.join(QLatin1Char('/'));
}

QStringList OracleSolutions(const OraclePuzzle& puzzle) {
  QStringList solutions;
  // Must start sorted: next_permutation stops after the last order, so any other start would skip
  // the earlier ones.
  std::string order = "ABCDEF";
  do {
    const auto tallies = Tallies(puzzle, QString::fromStdString(order));
    bool fits = true;
    for (int stack = 0; stack < 4; ++stack) {
      fits = fits && tallies[stack][0] == puzzle.inOrder[stack] && tallies[stack][1] == puzzle.reversed[stack];
    }
    if (fits) solutions.append(QString::fromStdString(order));
  } while (std::next_permutation(order.begin(), order.end()));
  return solutions;
}

OraclePuzzle BuiltInOraclePuzzle() {
  return {{QStringLiteral("AEFDCB"), QStringLiteral("DCFAEB"), QStringLiteral("CFDEBA"), QStringLiteral("ACEDBF")},
          {0, 0, 0, 0},
          {1, 1, 0, 2}};
}
