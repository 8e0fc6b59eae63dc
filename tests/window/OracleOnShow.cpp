/*
 * Translates between what the window shows and what the oracle works with, so that a test can
 * compare the two. PuzzleOnShow reads the grids into a puzzle, TallyRows and SolutionsOf turn the
 * oracle's answers for it into text, and SolveListingMismatch checks a listing against such
 * solutions.
 */
#include "OracleOnShow.h"

#include <QRegularExpression>

#include "WindowDriver.h"

oracle::Puzzle PuzzleOnShow(QWidget& form) {
  oracle::Puzzle shown;
  const platform::StringGrid& stacks = *driver::Grid(form, "StringGrid1");
  const platform::StringGrid& counts = *driver::Grid(form, "StringGrid2");
  for (int column = 0; column < oracle::Stacks; ++column) {
    // An empty cell adds no byte, so the letters below it move up in the stack's string.
    for (int row = 0; row < stacks.rowCount(); ++row) shown.stacks[column] += CandidateBytes(stacks.cell(column, row));
    // toInt() gives 0 for an empty or non-numeric cell.
    shown.targets.inOrder[column] = counts.cell(column, 0).toInt();
    shown.targets.reversed[column] = counts.cell(column, 1).toInt();
  }
  return shown;
}

std::string CandidateBytes(const QString& column) {
  std::string bytes;
  for (QChar character : column) bytes += character.toLatin1();
  return bytes;
}

QString CountRows(const oracle::PairCounts& counts) {
  QStringList rows;
  for (const auto& row : {counts.inOrder, counts.reversed}) {
    QStringList cells;
    for (std::int32_t count : row) cells.append(QString::number(count));
    rows.append(cells.join(QLatin1Char(' ')));
  }
  return rows.join(QLatin1Char('/'));
}

QString TallyRows(const oracle::Puzzle& puzzle, const QString& column) {
  return CountRows(oracle::talliesOf(puzzle.stacks, CandidateBytes(column)));
}

QStringList SolutionsOf(const oracle::Puzzle& puzzle) {
  QStringList solutions;
  for (const std::string& solution : oracle::solutionsOf(puzzle)) solutions.append(QString::fromStdString(solution));
  return solutions;
}

std::optional<QString> SolveListingMismatch(const QStringList& lines, const QStringList& solutions, bool testBuild) {
  QStringList expected;
  for (qsizetype i = 0; i < solutions.size(); ++i) {
    // Numbering starts at 1: a sole solution BDAFEC expects "Solution #1=BDAFEC".
    expected.append(QStringLiteral("Solution #%1=%2").arg(i + 1).arg(solutions[i]));
  }
  QStringList listed = lines;
  if (testBuild) {
    static const QRegularExpression timeLine(QStringLiteral("^Time: \\d+\\.\\d\\d ms$"));
    // takeLast() also removes the time line, leaving only solutions to compare, and needs the
    // isEmpty() test first. "Time: 0.42 ms" matches; "Time: 0.4 ms" does not.
    if (listed.isEmpty() || !timeLine.match(listed.takeLast()).hasMatch()) {
      return QStringLiteral("Solve in the test build must end with its time: \"%1\"").arg(lines.join(u'|'));
    }
  }
  if (listed != expected) {
    return QStringLiteral("Solve listed \"%1\", the oracle finds \"%2\"").arg(listed.join(u','), expected.join(u','));
  }
  return std::nullopt;
}
