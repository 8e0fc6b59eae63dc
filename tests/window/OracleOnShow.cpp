#include "OracleOnShow.h"

#include "WindowDriver.h"

oracle::Puzzle PuzzleOnShow(QWidget& form) {
  oracle::Puzzle shown;
  const platform::StringGrid& stacks = *driver::Grid(form, "StringGrid1");
  const platform::StringGrid& counts = *driver::Grid(form, "StringGrid2");
  for (int column = 0; column < oracle::Stacks; ++column) {
    for (int row = 0; row < stacks.rowCount(); ++row) shown.stacks[column] += CandidateBytes(stacks.cell(column, row));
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
