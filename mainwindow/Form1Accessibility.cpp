// What Form1 tells assistive tools beyond the controls' own texts: what the
// rows and columns of the grids hold, the entry column's hint, the player's
// tallies on every entry cell (the focus stays in the entry column while the
// tallies change elsewhere), and what Solve listed, on the Solve button, which
// keeps the focus while Memo1 fills.
#include <QAccessible>
#include <QPushButton>

#include "Memo.h"
#include "StringGrid.h"
#include "U_Brovik7.h"

namespace {

QStringList Numbered(const QString& word, int count) {
  QStringList texts;
  for (int i = 1; i <= count; ++i) texts.append(QStringLiteral("%1 %2").arg(word).arg(i));
  return texts;
}

QString RowText(const platform::StringGrid& grid, int row) {
  QStringList cells;
  for (int column = 0; column < grid.columnCount(); ++column) cells.append(grid.cell(column, row));
  return cells.join(QLatin1Char(' '));
}

}  // namespace

void TForm1::describeForAccessibility() {
  const QStringList stacks = Numbered(QStringLiteral("Stack"), StringGrid1->columnCount());
  const QStringList rows = Numbered(QStringLiteral("Row"), StringGrid1->rowCount());
  const QStringList pairRows{QStringLiteral("Correct order pairs"), QStringLiteral("Reversed order pairs")};
  StringGrid1->setColumnDescriptions(stacks);
  StringGrid1->setRowDescriptions(rows);
  for (platform::StringGrid* counts : {StringGrid2, StringGrid3}) {
    counts->setColumnDescriptions(stacks);
    counts->setRowDescriptions(pairRows);
  }
  Solutiongrid->setColumnDescriptions({Solutiongrid->accessibleName()});
  Solutiongrid->setRowDescriptions(Numbered(QStringLiteral("Row"), Solutiongrid->rowCount()));
  Solutiongrid->setAccessibleDescription(Solutiongrid->toolTip());
}

void TForm1::describeSolve() {
  describeTallies();
  const QString before = SolveBtn->accessibleDescription();
  describeSolutions();
  if (SolveBtn->accessibleDescription() != before) return;  // the change is announced
  QAccessibleEvent event(SolveBtn, QAccessible::DescriptionChanged);  // a Solve that lists the same again
  QAccessible::updateAccessibility(&event);
}

void TForm1::describeTallies() {
  const QString tallies = QStringLiteral("Correct order pairs %1, reversed order pairs %2")
                              .arg(RowText(*StringGrid3, 0), RowText(*StringGrid3, 1));
  for (int row = 0; row < Solutiongrid->rowCount(); ++row) Solutiongrid->setCellDescription(0, row, tallies);
}

void TForm1::describeSolutions() {
  const QStringList lines = Memo1->lines();
  const QString description = lines.isEmpty() ? QStringLiteral("Solutions: none")
                                              : QStringLiteral("Solutions: ") + lines.join(QStringLiteral("; "));
  if (description != SolveBtn->accessibleDescription()) SolveBtn->setAccessibleDescription(description);
}
