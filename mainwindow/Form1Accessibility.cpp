// What Form1 tells assistive tools beyond the controls' own texts: what the
// rows and columns of the grids hold, the entry column's hint, where each
// cell stands (a clue letter's stack and height, a count's stack and kind),
// on every entry cell its row and how many of the puzzle's counts the guess's
// tallies meet (the focus stays in the entry column while the tallies change
// elsewhere), and what Solve listed, on the Solve button, which keeps the
// focus while Memo1 fills; there each solution's letters are read one by one.
//
// A screen reader speaks an entry cell's description after every accepted
// letter, before the next key cuts it off: it says the comparison, not the
// sixteen numbers, which stay in StringGrid2 and StringGrid3.
#include <QAccessible>
#include <QCoreApplication>
#include <QPushButton>
#include <array>
#include <optional>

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

// A clue letter's height in its stack, row 0 at the top.
constexpr std::array<const char*, 6> Heights{
    //: Spoken by the screen reader after a clue letter and its stack: the letter's place in its stack. Write
    //: the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.
    QT_TRANSLATE_NOOP("TForm1", "1st from the top"),
    //: Spoken by the screen reader after a clue letter and its stack: the letter's place in its stack. Write
    //: the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.
    QT_TRANSLATE_NOOP("TForm1", "2nd from the top"),
    //: Spoken by the screen reader after a clue letter and its stack: the letter's place in its stack. Write
    //: the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.
    QT_TRANSLATE_NOOP("TForm1", "3rd from the top"),
    //: Spoken by the screen reader after a clue letter and its stack: the letter's place in its stack. Write
    //: the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.
    QT_TRANSLATE_NOOP("TForm1", "4th from the top"),
    //: Spoken by the screen reader after a clue letter and its stack: the letter's place in its stack. Write
    //: the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.
    QT_TRANSLATE_NOOP("TForm1", "5th from the top"),
    //: Spoken by the screen reader after a clue letter and its stack: the letter's place in its stack. Write
    //: the ordinal as a word: speech reads abbreviations such as 1re or 1.ª letter by letter.
    QT_TRANSLATE_NOOP("TForm1", "6th from the top"),
};

// How many cells of the tallies equal the same cells of the targets; none
// before the first check has shown tallies.
std::optional<int> MatchingCounts(const platform::StringGrid& tallies, const platform::StringGrid& targets) {
  int matching = 0;
  for (int row = 0; row < tallies.rowCount(); ++row) {
    for (int column = 0; column < tallies.columnCount(); ++column) {
      const QString tally = tallies.cell(column, row);
      if (tally.isEmpty()) return std::nullopt;
      if (tally == targets.cell(column, row)) ++matching;
    }
  }
  return matching;
}

// Each cell of a grid described by its column and row: "stack 2, 3rd from the top".
void DescribeCells(platform::StringGrid& grid, const QStringList& rowTexts) {
  for (int column = 0; column < grid.columnCount(); ++column) {
    for (int row = 0; row < grid.rowCount(); ++row) {
      //: Spoken by the screen reader after a letter or number of the puzzle's grids: its stack (1 to 4) and, as %2, its height or which count it is.
      grid.setCellDescription(column, row, TForm1::tr("stack %1, %2").arg(column + 1).arg(rowTexts.value(row)));
    }
  }
}

}  // namespace

void TForm1::describeForAccessibility() {
  // The stacks stand in columns, and a stack is read top to bottom: the
  // tables read these grids by columns, a row per stack, and each cell says
  // its stack and height or count, so no column header repeats it.
  //: Screen readers' name of a column of the grids: clue stack %1 of 4, from the left.
  const QStringList stacks = Numbered(tr("Stack %1"), StringGrid1->columnCount());
  const QStringList pairRows{tr("Correct order pairs"), tr("Reversed order pairs")};
  for (platform::StringGrid* grid : {StringGrid1, StringGrid2, StringGrid3}) {
    grid->setReadsByColumns(true);
    grid->setColumnDescriptions(stacks);
  }
  Solutiongrid->setColumnDescriptions({Solutiongrid->accessibleName()});
  //: Screen readers' name of a row of the entry column: position %1 of 6, from the top.
  Solutiongrid->setRowDescriptions(Numbered(tr("Row %1"), Solutiongrid->rowCount()));
  Solutiongrid->setAccessibleDescription(Solutiongrid->toolTip());

  QStringList heights;
  for (const char* height : Heights) heights.append(QCoreApplication::translate("TForm1", height));
  DescribeCells(*StringGrid1, heights);
  for (platform::StringGrid* counts : {StringGrid2, StringGrid3}) DescribeCells(*counts, pairRows);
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
  const int rows = Solutiongrid->rowCount();
  const int counts = StringGrid2->rowCount() * StringGrid2->columnCount();
  const std::optional<int> matching = MatchingCounts(*StringGrid3, *StringGrid2);
  for (int row = 0; row < rows; ++row) {
    const QString description =
        matching
            //: Spoken by the screen reader on the entry column's current cell after every key: the cell's row, the rows in the column, how many of the puzzle's counts (%3 of them) the guess meets. It must be heard within 3 seconds: keep it as short.
            ? tr("row %1 of %2, %n of %3 match", nullptr, *matching).arg(row + 1).arg(rows).arg(counts)
            //: Spoken by the screen reader on an entry cell before the guess was first checked: the cell's row and the rows in the column.
            : tr("row %1 of %2").arg(row + 1).arg(rows);
    Solutiongrid->setCellDescription(0, row, description);
  }
}

void TForm1::describeSolutions() {
  //: What screen readers read on the Solve button when it found no solution.
  QString description = tr("Solutions: none");
  if (!spokenListing_.isEmpty()) {
    //: What screen readers read on the Solve button after a Solve: %1 is the Solve listing's lines as they
    //: are read out, joined by "; ".
    description = tr("Solutions: %1").arg(spokenListing_.join(QStringLiteral("; ")));
  }
  if (description != SolveBtn->accessibleDescription()) SolveBtn->setAccessibleDescription(description);
}
