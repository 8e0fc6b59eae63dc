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

// The texts that `pattern` gives for 1 to count.
QStringList Numbered(const QString& pattern, int count) {
  QStringList texts;
  for (int i = 1; i <= count; ++i) texts.append(pattern.arg(i));
  return texts;
}

QString RowText(const platform::StringGrid& grid, int row) {
  QStringList cells;
  for (int column = 0; column < grid.columnCount(); ++column) cells.append(grid.cell(column, row));
  return cells.join(QLatin1Char(' '));
}

}  // namespace

void TForm1::describeForAccessibility() {
  //: Screen readers' name of a column of the grids: clue stack %1 of 4, from the left.
  const QStringList stacks = Numbered(tr("Stack %1"), StringGrid1->columnCount());
  //: Screen readers' name of a row of the stacks: position %1 of 6, from the top.
  const QStringList rows = Numbered(tr("Row %1"), StringGrid1->rowCount());
  const QStringList pairRows{tr("Correct order pairs"), tr("Reversed order pairs")};
  StringGrid1->setColumnDescriptions(stacks);
  StringGrid1->setRowDescriptions(rows);
  for (platform::StringGrid* counts : {StringGrid2, StringGrid3}) {
    counts->setColumnDescriptions(stacks);
    counts->setRowDescriptions(pairRows);
  }
  Solutiongrid->setColumnDescriptions({Solutiongrid->accessibleName()});
  Solutiongrid->setRowDescriptions(Numbered(tr("Row %1"), Solutiongrid->rowCount()));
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
  //: What screen readers read on every entry cell: the player's tallies, %1 the four counts of pairs in
  //: the same order, %2 those in the reversed order ("0 0 0 0").
  const QString tallies = tr("Correct order pairs %1, reversed order pairs %2")
                              .arg(RowText(*StringGrid3, 0), RowText(*StringGrid3, 1));
  for (int row = 0; row < Solutiongrid->rowCount(); ++row) Solutiongrid->setCellDescription(0, row, tallies);
}

void TForm1::describeSolutions() {
  const QStringList lines = Memo1->lines();
  //: What screen readers read on the Solve button when it found no solution.
  QString description = tr("Solutions: none");
  if (!lines.isEmpty()) {
    //: What screen readers read on the Solve button after a Solve: %1 is the Solve listing's lines, joined
    //: by "; ".
    description = tr("Solutions: %1").arg(lines.join(QStringLiteral("; ")));
  }
  if (description != SolveBtn->accessibleDescription()) SolveBtn->setAccessibleDescription(description);
}
