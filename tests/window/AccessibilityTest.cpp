// What a screen reader learns of the window: the accessibility events the
// window sends while the player types, solves and creates, captured in the
// process with an update handler, and what the accessible interfaces of the
// grids, the editor and the footer report.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTableInterface>
#include <QHeaderView>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <array>
#include <functional>
#include <numeric>

// The offscreen platform's accessibility is never switched on by a screen
// reader, and Qt hands events to an update handler only while it is on;
// Qt's own accessibility tests switch it on the same way.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "FooterLink.h"
#include "ModalBoxCloser.h"
#include "OracleOnShow.h"
#include "PlatformNoise.h"
#include "RecordingBrowser.h"
#include "StaticText.h"
#include "WindowFixture.h"

namespace {

// One event as the handler saw it. Cells are named by their grid and their
// row and column in the grid (which a table that reads by columns swaps);
// other objects by their object name.
struct SeenEvent {
  QAccessible::Event type;
  QAccessible::Role role;
  QString owner;
  int row = -1;
  int column = -1;
  QString name;
  QString description;
};

QVector<SeenEvent> seenEvents;

void RecordEvent(QAccessibleEvent* event) {
  QAccessibleInterface* iface = event->accessibleInterface();
  if (!iface) return;
  SeenEvent seen{event->type(), iface->role(), {}, -1, -1, iface->text(QAccessible::Name),
                 iface->text(QAccessible::Description)};
  if (QAccessibleTableCellInterface* cell = iface->tableCellInterface()) {
    const auto* grid = qobject_cast<const platform::StringGrid*>(cell->table()->object());
    const bool byColumns = grid && grid->readsByColumns();
    seen.owner = cell->table()->object()->objectName();
    seen.row = byColumns ? cell->columnIndex() : cell->rowIndex();
    seen.column = byColumns ? cell->rowIndex() : cell->columnIndex();
  } else if (iface->object()) {
    seen.owner = iface->object()->objectName();
  }
  seenEvents.append(seen);
}

QVector<SeenEvent> Seen(QAccessible::Event type, const QVector<SeenEvent>& from = seenEvents) {
  QVector<SeenEvent> events;
  std::copy_if(from.cbegin(), from.cend(), std::back_inserter(events),
               [type](const SeenEvent& event) { return event.type == type; });
  return events;
}

// "StringGrid3 1 3": a cell by its grid, row and column.
QString Place(const QString& grid, int row, int column) {
  return QStringLiteral("%1 %2 %3").arg(grid).arg(row).arg(column);
}

// Cell names by place.
using CellNames = QMap<QString, QString>;

// The last name each cell was announced with.
CellNames Announced(const QVector<SeenEvent>& events) {
  CellNames names;
  for (const SeenEvent& event : events) {
    if (event.type == QAccessible::NameChanged && event.role == QAccessible::Cell) {
      names[Place(event.owner, event.row, event.column)] = event.name;
    }
  }
  return names;
}

qsizetype CellNameEvents(const QVector<SeenEvent>& events) {
  return std::count_if(events.cbegin(), events.cend(), [](const SeenEvent& event) {
    return event.type == QAccessible::NameChanged && event.role == QAccessible::Cell;
  });
}

const std::array<const char*, 4> GridNames{"StringGrid1", "StringGrid2", "StringGrid3", "Solutiongrid"};

// The name every cell should read with: its text without blanks around it.
CellNames Names(TForm1& form) {
  CellNames names;
  for (const char* name : GridNames) {
    const platform::StringGrid& grid = *driver::Grid(form, name);
    for (int row = 0; row < grid.rowCount(); ++row) {
      for (int column = 0; column < grid.columnCount(); ++column) {
        names[Place(QLatin1String(name), row, column)] = grid.cell(column, row).trimmed();
      }
    }
  }
  return names;
}

// The cells whose names differ, with their names in after.
CellNames Changed(const CellNames& before, const CellNames& after) {
  CellNames changed;
  for (auto cell = after.cbegin(); cell != after.cend(); ++cell) {
    if (before.value(cell.key()) != cell.value()) changed.insert(cell.key(), cell.value());
  }
  return changed;
}

// The events before the congratulation opens, which has its own focus.
QVector<SeenEvent> BeforeAlert() {
  const auto alert = std::find_if(seenEvents.cbegin(), seenEvents.cend(),
                                  [](const SeenEvent& event) { return event.type == QAccessible::Alert; });
  return QVector<SeenEvent>(seenEvents.cbegin(), alert);
}

platform::StringGrid& Entry(TForm1& form) { return *driver::Grid(form, "Solutiongrid"); }

QAccessibleTableInterface* Table(TForm1& form, const char* name) {
  QAccessibleInterface* table = QAccessible::queryAccessibleInterface(driver::Grid(form, name));
  return table ? table->tableInterface() : nullptr;
}

QAccessibleInterface* EntryCell(TForm1& form, int row) { return Table(form, "Solutiongrid")->cellAt(row, 0); }

// The description an entry cell should carry for the column as checked: its
// row, and how many of the eight tallies equal the puzzle's counts.
QString EntryDescription(int row, const QString& checked, const oracle::Puzzle& puzzle = oracle::builtInPuzzle()) {
  const QRegularExpression separators(QStringLiteral("[ /]"));
  const QStringList tallies = TallyRows(puzzle, checked).split(separators);
  const QStringList targets = CountRows(puzzle.targets).split(separators);
  const auto matching = std::inner_product(tallies.cbegin(), tallies.cend(), targets.cbegin(), 0, std::plus<>(),
                                           [](const QString& tally, const QString& target) { return tally == target ? 1 : 0; });
  return QStringLiteral("row %1 of 6, %2 of 8 match").arg(row + 1).arg(matching);
}

// Whether a focus event reached the cell of the grid at the row (column 0).
bool FocusSeenOn(const QString& grid, int row) {
  return std::any_of(seenEvents.cbegin(), seenEvents.cend(), [&](const SeenEvent& event) {
    return event.type == QAccessible::Focus && event.role == QAccessible::Cell && event.owner == grid &&
           event.row == row && event.column == 0;
  });
}

// The cells that tell assistive tools they have the focus.
QStringList FocusedCells(TForm1& form) {
  QStringList focused;
  for (const char* name : GridNames) {
    QAccessibleTableInterface* table = Table(form, name);
    for (int row = 0; row < table->rowCount(); ++row) {
      for (int column = 0; column < table->columnCount(); ++column) {
        if (table->cellAt(row, column)->state().focused) focused.append(Place(QLatin1String(name), row, column));
      }
    }
  }
  return focused;
}

QString Letters(const platform::StringGrid& grid) {
  QString letters;
  for (int row = 0; row < grid.rowCount(); ++row) letters += grid.cell(0, row).left(1);
  return letters;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void cleanupTestCase() { QAccessible::installUpdateHandler(nullptr); }
  void init();

  void typingTheSolution_data();
  void typingTheSolution();
  void blankEntryCellsReadAsBlank();
  void gridsDescribeTheirRowsAndColumns_data();
  void gridsDescribeTheirRowsAndColumns();
  void stackCellsSayWhereTheyStand_data();
  void stackCellsSayWhereTheyStand();
  void entryColumnHintIsItsDescription();
  void onlyTheFocusedGridsCurrentCellSaysItIsFocused_data();
  void onlyTheFocusedGridsCurrentCellSaysItIsFocused();
  void editorThatTakesTheFocusSaysWhichRowItEdits_data();
  void editorThatTakesTheFocusSaysWhichRowItEdits();
  void focusComingToTheEntryColumnLandsOnItsCurrentCell_data();
  void focusComingToTheEntryColumnLandsOnItsCurrentCell();
  void aClicksFocusIsAnnouncedAsTheButtonComesUp();
  void solveTellsTheFocusedButtonWhatItListed();
  void createAnnouncesEveryChangedCell();
  void footerIsALinkThatOpensTheAddress();
};

void AccessibilityTest::initTestCase() {
  DropOffscreenPlatformNoise();
  QPlatformAccessibility* accessibility = QGuiApplicationPrivate::platformIntegration()->accessibility();
  QVERIFY(accessibility);
  accessibility->setActive(true);
  QAccessible::installUpdateHandler(RecordEvent);
  QVERIFY(QAccessible::isActive());
}

void AccessibilityTest::init() {
  seenEvents.clear();
}

// Each key of the built-in puzzle's solution, typed after a click on the first
// entry cell and the keys before it.
void AccessibilityTest::typingTheSolution_data() {
  QTest::addColumn<QString>("before");
  QTest::addColumn<QChar>("key");
  QTest::newRow("b") << "" << QChar('b');
  QTest::newRow("d") << "b" << QChar('d');
  QTest::newRow("a") << "bd" << QChar('a');
  QTest::newRow("f") << "bda" << QChar('f');
  QTest::newRow("e") << "bdaf" << QChar('e');
  QTest::newRow("c, which solves it") << "bdafe" << QChar('c');
}

void AccessibilityTest::typingTheSolution() {
  QFETCH(QString, before);
  QFETCH(QChar, key);
  ModalBoxCloser closer;
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::ClickCell(form, Entry(form), 0, 0);
  QTRY_VERIFY(FocusSeenOn(QStringLiteral("Solutiongrid"), 0));
  driver::TypeKeys(form, before);
  const int row = static_cast<int>(before.size());
  const int next = (row + 1) % 6;
  const CellNames namesBefore = Names(form);
  const QString descriptionBefore = EntryCell(form, next)->text(QAccessible::Description);
  seenEvents.clear();

  driver::TypeKeys(form, QString(key));
  QVERIFY(!Entry(form).isEditorOpen());
  QCOMPARE(Entry(form).currentRow(), next);

  // The focus moves once, to the new current cell: not to the table, not to
  // the editor. The congratulation takes the focus for itself; once it is
  // closed the focus reaches the cell, on a platform that gives it back.
  const QVector<SeenEvent> focus = Seen(QAccessible::Focus);
  QVector<SeenEvent> entryFocus;
  std::copy_if(focus.cbegin(), focus.cend(), std::back_inserter(entryFocus), [](const SeenEvent& event) {
    return event.role == QAccessible::Cell || event.role == QAccessible::Table || event.role == QAccessible::EditableText;
  });
  const bool boxShown = key == QChar('c');
  if (!boxShown) QCOMPARE(focus.size(), 1);
  QCOMPARE(entryFocus.size(), Entry(form).hasFocus() || !boxShown ? 1 : 0);
  if (!entryFocus.isEmpty()) {
    QCOMPARE(entryFocus[0].role, QAccessible::Cell);
    QCOMPARE(entryFocus[0].owner, QStringLiteral("Solutiongrid"));
    QCOMPARE(entryFocus[0].row, next);
    QCOMPARE(QAccessible::queryAccessibleInterface(&Entry(form))->focusChild(), EntryCell(form, next));
  }

  // The stored letter and every tally that changed are announced, each once,
  // before the congratulation and before the focus reaches the cell.
  const QVector<SeenEvent> events = BeforeAlert();
  const CellNames changed = Changed(namesBefore, Names(form));
  QCOMPARE(changed.value(Place(QStringLiteral("Solutiongrid"), row, 0)), QString(key.toUpper()));
  QCOMPARE(Announced(events), changed);
  QCOMPARE(CellNameEvents(events), changed.size());

  // The current cell, which the focus is on, says its row and how the tallies
  // meet the counts; a new phrase is announced there before the focus comes.
  const QString phrase = EntryDescription(next, Letters(Entry(form)));
  QCOMPARE(EntryCell(form, next)->text(QAccessible::Description), phrase);
  const QVector<SeenEvent> descriptions = Seen(QAccessible::DescriptionChanged, events);
  const bool announced = std::any_of(descriptions.cbegin(), descriptions.cend(), [&](const SeenEvent& event) {
    return event.owner == QStringLiteral("Solutiongrid") && event.row == next && event.description == phrase;
  });
  QCOMPARE(announced, descriptionBefore != phrase);
  const auto focusEvent = std::find_if(seenEvents.cbegin(), seenEvents.cend(), [](const SeenEvent& event) {
    return event.type == QAccessible::Focus && event.role == QAccessible::Cell;
  });
  for (auto event = focusEvent; event != seenEvents.cend(); ++event) {
    const bool changes = event->type == QAccessible::NameChanged || event->type == QAccessible::DescriptionChanged;
    QVERIFY(!changes || event->owner != focusEvent->owner || event->row != focusEvent->row);
  }
  for (int other = 0; other < 6; ++other) {
    QCOMPARE(EntryCell(form, other)->text(QAccessible::Description), EntryDescription(other, Letters(Entry(form))));
  }
  QCOMPARE(closer.seen().size(), boxShown ? 1 : 0);
}

// A grid without the focus has no focused cell, whatever its current cell.
void AccessibilityTest::onlyTheFocusedGridsCurrentCellSaysItIsFocused_data() {
  QTest::addColumn<bool>("clickEntryCell");
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("focusOn");
  QTest::addColumn<QStringList>("focused");
  QTest::newRow("after start-up") << false << "" << "StringGrid1" << QStringList{"StringGrid1 0 0"};
  QTest::newRow("after Tab from the entry column to Solve") << true << "[Tab]" << "SolveBtn" << QStringList{};
  QTest::newRow("while typing in the entry column")
      << true << "bd" << "Solutiongrid" << QStringList{"Solutiongrid 2 0"};
}

void AccessibilityTest::onlyTheFocusedGridsCurrentCellSaysItIsFocused() {
  QFETCH(bool, clickEntryCell);
  QFETCH(QString, keys);
  QFETCH(QString, focusOn);
  QFETCH(QStringList, focused);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  if (clickEntryCell) driver::ClickCell(form, Entry(form), 0, 0);
  driver::TypeKeys(form, keys);
  QVERIFY(QApplication::focusWidget());
  QCOMPARE(QApplication::focusWidget()->objectName(), focusOn);
  QCOMPARE(FocusedCells(form), focused);
}

void AccessibilityTest::blankEntryCellsReadAsBlank() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::ClickCell(form, Entry(form), 0, 0);
  driver::TypeKeys(form, QStringLiteral("bd"));
  const QStringList names{QStringLiteral("B"), QStringLiteral("D"), {}, {}, {}, {}};
  for (int row = 0; row < 6; ++row) {
    QCOMPARE(EntryCell(form, row)->text(QAccessible::Name), names[row]);
    QCOMPARE(Entry(form).cell(0, row), row < 2 ? names[row] : QStringLiteral(" "));
  }
}

void AccessibilityTest::gridsDescribeTheirRowsAndColumns_data() {
  QTest::addColumn<QString>("grid");
  QTest::addColumn<QStringList>("rows");
  QTest::addColumn<QStringList>("columns");
  const QStringList stacks{QStringLiteral("Stack 1"), QStringLiteral("Stack 2"), QStringLiteral("Stack 3"),
                           QStringLiteral("Stack 4")};
  const QStringList rows{QStringLiteral("Row 1"), QStringLiteral("Row 2"), QStringLiteral("Row 3"),
                         QStringLiteral("Row 4"), QStringLiteral("Row 5"), QStringLiteral("Row 6")};
  // The stack grids read by columns: a row per stack, whose cells say their
  // height or count themselves, under no column header.
  QTest::newRow("StringGrid1") << "StringGrid1" << stacks << QStringList(6);
  QTest::newRow("StringGrid2") << "StringGrid2" << stacks << QStringList(2);
  QTest::newRow("StringGrid3") << "StringGrid3" << stacks << QStringList(2);
  QTest::newRow("Solutiongrid") << "Solutiongrid" << rows << QStringList{QStringLiteral("Solution Stack")};
}

void AccessibilityTest::gridsDescribeTheirRowsAndColumns() {
  QFETCH(QString, grid);
  QFETCH(QStringList, rows);
  QFETCH(QStringList, columns);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  QAccessibleTableInterface* table = Table(form, qPrintable(grid));
  QVERIFY(table);
  QCOMPARE(table->rowCount(), rows.size());
  QCOMPARE(table->columnCount(), columns.size());
  for (int row = 0; row < rows.size(); ++row) QCOMPARE(table->rowDescription(row), rows[row]);
  for (int column = 0; column < columns.size(); ++column) QCOMPARE(table->columnDescription(column), columns[column]);
  // Screen readers read a cell's headers, which carry the descriptions; a row
  // or column without one has none. Each table cell is the grid cell at its
  // place, swapped where the table reads the grid by columns.
  const platform::StringGrid& shown = *driver::Grid(form, qPrintable(grid));
  const bool byColumns = rows.size() != shown.rowCount();
  QCOMPARE(shown.readsByColumns(), byColumns);
  for (int row = 0; row < rows.size(); ++row) {
    for (int column = 0; column < columns.size(); ++column) {
      QAccessibleInterface* cell = table->cellAt(row, column);
      const int gridColumn = byColumns ? row : column;
      const int gridRow = byColumns ? column : row;
      QCOMPARE(cell->text(QAccessible::Name), shown.cell(gridColumn, gridRow).trimmed());
      const QRect visual = shown.visualRect(shown.model()->index(gridRow, gridColumn));
      QCOMPARE(cell->rect(), QRect(shown.viewport()->mapToGlobal(visual.topLeft()), visual.size()));
      const QList<QAccessibleInterface*> rowHeaders = cell->tableCellInterface()->rowHeaderCells();
      const QList<QAccessibleInterface*> columnHeaders = cell->tableCellInterface()->columnHeaderCells();
      QCOMPARE(rowHeaders.size(), rows[row].isEmpty() ? 0 : 1);
      QCOMPARE(columnHeaders.size(), columns[column].isEmpty() ? 0 : 1);
      if (!rowHeaders.isEmpty()) {
        QCOMPARE(rowHeaders[0]->role(), QAccessible::RowHeader);
        QCOMPARE(rowHeaders[0]->text(QAccessible::Name), rows[row]);
      }
      if (!columnHeaders.isEmpty()) {
        QCOMPARE(columnHeaders[0]->role(), QAccessible::ColumnHeader);
        QCOMPARE(columnHeaders[0]->text(QAccessible::Name), columns[column]);
      }
    }
  }
  // The table's children are its cells alone, row by row.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(driver::Grid(form, qPrintable(grid)));
  QCOMPARE(accessible->childCount(), rows.size() * columns.size());
  for (int i = 0; i < accessible->childCount(); ++i) {
    QAccessibleInterface* child = accessible->child(i);
    QCOMPARE(child->role(), QAccessible::Cell);
    QCOMPARE(child->tableCellInterface()->rowIndex() * columns.size() + child->tableCellInterface()->columnIndex(), i);
    QCOMPARE(accessible->indexOfChild(child), i);
  }
  QVERIFY(!shown.horizontalHeader()->isVisible());
  QVERIFY(!shown.verticalHeader()->isVisible());
}

// A cell of the stack grids is read with its stack and its height or count.
void AccessibilityTest::stackCellsSayWhereTheyStand_data() {
  QTest::addColumn<QString>("grid");
  QTest::addColumn<int>("column");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("description");
  QTest::newRow("top of stack 1") << "StringGrid1" << 0 << 0 << "stack 1, 1st from the top";
  QTest::newRow("third in stack 2") << "StringGrid1" << 1 << 2 << "stack 2, 3rd from the top";
  QTest::newRow("bottom of stack 4") << "StringGrid1" << 3 << 5 << "stack 4, 6th from the top";
  QTest::newRow("correct order count of stack 1") << "StringGrid2" << 0 << 0 << "stack 1, Correct order pairs";
  QTest::newRow("reversed count of stack 4") << "StringGrid2" << 3 << 1 << "stack 4, Reversed order pairs";
  QTest::newRow("reversed tally of stack 2") << "StringGrid3" << 1 << 1 << "stack 2, Reversed order pairs";
}

void AccessibilityTest::stackCellsSayWhereTheyStand() {
  QFETCH(QString, grid);
  QFETCH(int, column);
  QFETCH(int, row);
  QFETCH(QString, description);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  // Moving down a stack stays in the table's row of that stack.
  QAccessibleInterface* cell = Table(form, qPrintable(grid))->cellAt(column, row);
  QCOMPARE(cell->text(QAccessible::Description), description);
  QCOMPARE(cell->text(QAccessible::Name), driver::Grid(form, qPrintable(grid))->cell(column, row).trimmed());
}

void AccessibilityTest::entryColumnHintIsItsDescription() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(&Entry(form));
  QCOMPARE(entry->text(QAccessible::Description), QStringLiteral("Eneter your solution stack letters here "));
  QCOMPARE(Entry(form).toolTip(), QStringLiteral("Eneter your solution stack letters here "));
}

// The ways the editor takes the focus, and the row it then edits.
void AccessibilityTest::editorThatTakesTheFocusSaysWhichRowItEdits_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("column");
  QTest::newRow("click on the current cell, then Delete") << "[Delete]" << 0 << "| | | | | ";
  QTest::newRow("F2") << "bd[F2]" << 2 << "B|D| | | | ";
  QTest::newRow("rejected letter") << "bd[Up]g" << 1 << "B| | | | | ";
  QTest::newRow("backspace") << "bda[Up][Up][Backspace]" << 1 << "B| |A| | | ";
}

void AccessibilityTest::editorThatTakesTheFocusSaysWhichRowItEdits() {
  QFETCH(QString, keys);
  QFETCH(int, row);
  QFETCH(QString, column);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::ClickCell(form, Entry(form), 0, 0);
  driver::TypeKeys(form, keys);
  QCOMPARE(driver::Column(Entry(form)), column);
  QVERIFY(Entry(form).isEditorOpen());
  QCOMPARE(QApplication::focusWidget(), Entry(form).editor());
  const QString name = QStringLiteral("Solution Stack, Row %1").arg(row + 1);
  QCOMPARE(QAccessible::queryAccessibleInterface(Entry(form).editor())->text(QAccessible::Name), name);
  const QVector<SeenEvent> focus = Seen(QAccessible::Focus);
  QVERIFY(!focus.isEmpty());
  QCOMPARE(focus.back().role, QAccessible::EditableText);
  QCOMPARE(focus.back().name, name);
  for (const SeenEvent& event : focus) {
    QVERIFY2(!event.name.isEmpty() || event.role == QAccessible::Cell, qPrintable(event.owner));
  }
}

// However the focus comes to the entry column, the tools hear of its current
// cell alone, read with the column's hint; not of the table, nor of an editor
// that a click opened. The hint stays with that cell until the focus moves on.
void AccessibilityTest::focusComingToTheEntryColumnLandsOnItsCurrentCell_data() {
  QTest::addColumn<QString>("keysBefore");
  QTest::addColumn<QString>("way");
  QTest::addColumn<int>("row");
  QTest::addColumn<bool>("editorOpen");
  QTest::newRow("Tab") << "[Tab]" << "[Tab]" << 0 << false;
  QTest::newRow("Backtab") << "[Tab][Tab][Tab]" << "[Backtab]" << 0 << false;
  QTest::newRow("click on the current cell") << "" << "click 0" << 0 << true;
  QTest::newRow("click on another cell") << "" << "click 2" << 2 << false;
}

void AccessibilityTest::focusComingToTheEntryColumnLandsOnItsCurrentCell() {
  QFETCH(QString, keysBefore);
  QFETCH(QString, way);
  QFETCH(int, row);
  QFETCH(bool, editorOpen);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::TypeKeys(form, keysBefore);
  QTest::qWait(0);
  QVERIFY(!Entry(form).hasFocus());
  seenEvents.clear();
  if (way.startsWith(QStringLiteral("click"))) {
    driver::ClickCell(form, Entry(form), 0, way.section(QLatin1Char(' '), 1).toInt());
  } else {
    driver::TypeKeys(form, way);
  }
  QTRY_VERIFY(FocusSeenOn(QStringLiteral("Solutiongrid"), row));
  QTest::qWait(0);
  QCOMPARE(Entry(form).isEditorOpen(), editorOpen);
  const QVector<SeenEvent> focus = Seen(QAccessible::Focus);
  QCOMPARE(focus.size(), 1);
  QCOMPARE(focus[0].role, QAccessible::Cell);
  const QString hint = QStringLiteral("Eneter your solution stack letters here. ");
  QCOMPARE(EntryCell(form, row)->text(QAccessible::Description), hint + QStringLiteral("row %1 of 6").arg(row + 1));
  QVERIFY(EntryCell(form, row)->state().focused);
  QCOMPARE(QAccessible::queryAccessibleInterface(&Entry(form))->focusChild(), EntryCell(form, row));
  // An editor opened by the click says nothing of itself.
  QVERIFY(std::none_of(seenEvents.cbegin(), seenEvents.cend(),
                       [](const SeenEvent& event) { return event.role == QAccessible::EditableText; }));

  driver::TypeKeys(form, QStringLiteral("[Down]"));
  QCOMPARE(Seen(QAccessible::Focus).size(), 2);
  QCOMPARE(Seen(QAccessible::Focus).back().row, row + 1);
  QCOMPARE(EntryCell(form, row + 1)->text(QAccessible::Description), QStringLiteral("row %1 of 6").arg(row + 2));
  QCOMPARE(EntryCell(form, row)->text(QAccessible::Description), QStringLiteral("row %1 of 6").arg(row + 1));
  QVERIFY(std::any_of(seenEvents.cbegin(), seenEvents.cend(), [&](const SeenEvent& event) {
    return event.type == QAccessible::DescriptionChanged && event.owner == QStringLiteral("Solutiongrid") &&
           event.row == row && !event.description.startsWith(hint);
  }));
}

// A screen reader takes a clicked object that already has the focus when it
// handles the press for one it need not speak of; the cell is focused, and
// announced, once the button is released.
void AccessibilityTest::aClicksFocusIsAnnouncedAsTheButtonComesUp() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  platform::StringGrid& entry = Entry(form);
  const QPoint cell = entry.viewport()->mapTo(&form, entry.visualRect(entry.model()->index(0, 0)).center());
  seenEvents.clear();
  QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, cell);
  QTest::qWait(0);
  QVERIFY(entry.hasFocus());
  QVERIFY(Seen(QAccessible::Focus).isEmpty());
  QVERIFY(!EntryCell(form, 0)->state().focused);
  QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, cell);
  QTest::qWait(0);
  QCOMPARE(Seen(QAccessible::Focus).size(), 1);
  QVERIFY(FocusSeenOn(QStringLiteral("Solutiongrid"), 0));
  QVERIFY(EntryCell(form, 0)->state().focused);
}

void AccessibilityTest::solveTellsTheFocusedButtonWhatItListed() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  auto* solve = driver::Find<QPushButton>(form, "SolveBtn");
  const CellNames before = Names(form);
  seenEvents.clear();
  driver::Click(form, *solve);
  QCOMPARE(QApplication::focusWidget(), solve);
  QAccessibleInterface* button = QAccessible::queryAccessibleInterface(solve);
  const QString description = button->text(QAccessible::Description);
  const QString listing = QStringLiteral("Solutions: solution 1: B, D, A, F, E, C");
  if constexpr (TestBuild) {
    QVERIFY2(description.startsWith(listing + QStringLiteral("; Time: ")), qPrintable(description));
  } else {
    QCOMPARE(description, listing);
  }
  QVERIFY(std::any_of(seenEvents.cbegin(), seenEvents.cend(), [&](const SeenEvent& event) {
    return event.type == QAccessible::DescriptionChanged && event.owner == QStringLiteral("SolveBtn") &&
           event.description == description;
  }));
  // The solution written into the entry column is announced, and so are its tallies.
  const CellNames changed = Changed(before, Names(form));
  QCOMPARE(changed.size(), 6 + 8);
  QCOMPARE(Announced(seenEvents), changed);
  QCOMPARE(EntryCell(form, 0)->text(QAccessible::Description), EntryDescription(0, QStringLiteral("BDAFEC")));

  // Solving again says it again, though nothing changed.
  seenEvents.clear();
  driver::Click(form, *solve);
  QCOMPARE(Seen(QAccessible::DescriptionChanged).size(), 1);
  QCOMPARE(Seen(QAccessible::DescriptionChanged).front().owner, QStringLiteral("SolveBtn"));
  QCOMPARE(Seen(QAccessible::Focus).size(), 0);
}

void AccessibilityTest::createAnnouncesEveryChangedCell() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::ClickCell(form, Entry(form), 0, 0);
  driver::TypeKeys(form, QStringLiteral("bdafe"));
  const CellNames before = Names(form);
  seenEvents.clear();
  driver::Click(form, *driver::Find<QPushButton>(form, "CreateBtn"));
  const CellNames after = Names(form);
  const CellNames changed = Changed(before, after);
  QVERIFY(!changed.isEmpty());
  // Every changed cell is announced, blanked ones with an empty name, and the
  // last announcement of a cell is what it now reads.
  const CellNames announced = Announced(seenEvents);
  for (auto cell = changed.cbegin(); cell != changed.cend(); ++cell) {
    QVERIFY2(announced.contains(cell.key()), qPrintable(cell.key()));
  }
  for (auto cell = announced.cbegin(); cell != announced.cend(); ++cell) {
    QCOMPARE(cell.value(), after.value(cell.key()));
  }
  QCOMPARE(changed.value(Place(QStringLiteral("Solutiongrid"), 0, 0), QStringLiteral("?")), QString());
  // The focus stays on Create; the entry column, unfocused, moves no focus.
  const QVector<SeenEvent> focus = Seen(QAccessible::Focus);
  QCOMPARE(focus.size(), 1);
  QCOMPARE(focus.front().owner, QStringLiteral("CreateBtn"));
  QCOMPARE(EntryCell(form, 0)->text(QAccessible::Description),
           EntryDescription(0, QStringLiteral("      "), PuzzleOnShow(form)));
  QAccessibleInterface* solve = QAccessible::queryAccessibleInterface(driver::Find<QPushButton>(form, "SolveBtn"));
  QCOMPARE(solve->text(QAccessible::Description), QStringLiteral("Solutions: none"));
}

void AccessibilityTest::footerIsALinkThatOpensTheAddress() {
  const QUrl address(QString::fromUtf8(FooterAddress));
  RecordingBrowser browser(address.scheme());
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  auto* footer = driver::Find<StaticText>(form, "StaticText1");
  QAccessibleInterface* link = QAccessible::queryAccessibleInterface(footer);
  QCOMPARE(link->role(), QAccessible::Link);
  QCOMPARE(link->text(QAccessible::Name), footer->text());
  QVERIFY(!link->state().focusable);
  QAccessibleActionInterface* actions = link->actionInterface();
  QVERIFY(actions);
  QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  actions->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(browser.opened, QList<QUrl>{address});
  QCOMPARE(footer->focusPolicy(), Qt::NoFocus);
  QCOMPARE(QApplication::focusWidget(), driver::Grid(form, "StringGrid1"));
}

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
