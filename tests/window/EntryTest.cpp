// The entry column and the clue grids as the player meets them: keys typed
// into Solutiongrid after a click on its first cell, the live tallies in
// StringGrid3, the congratulation, and what the four grids draw.
#include <QClipboard>
#include <QImage>
#include <QPushButton>

#include "MessageBox.h"
#include "ModalBoxCloser.h"
#include "OracleOnShow.h"
#include "PlatformNoise.h"
#include "WindowFixture.h"

namespace {

// The rows of StringGrid3 that the tallies of a column should show.
QString TalliesOf(const QString& column) { return TallyRows(oracle::builtInPuzzle(), column); }

// Reads the tallies back from the form in the shape TalliesOf returns, so a test can compare what
// the window shows with what the built-in puzzle gives for a column.
QString Tallies(TForm1& form) { return driver::Rows(*driver::Grid(form, "StringGrid3")); }

platform::StringGrid& Entry(TForm1& form) { return *driver::Grid(form, "Solutiongrid"); }

// Puts the focus into the entry column the way a player does.
void ClickFirstEntryCell(TForm1& form) { driver::ClickCell(form, Entry(form), 0, 0); }

}  // namespace

// Each test that needs a window builds its own TForm1 from TestSeed, so typed letters and tallies
// never carry over between cases. The clipboard is shared by the whole process, and only the paste
// test sets it.
class EntryTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { DropOffscreenPlatformNoise(); }

  void typing_data();
  void typing();
  void congratulationBox();
  void pastedTextIsCutToItsLastCharacterOnceTheEditorLeaves_data();
  void pastedTextIsCutToItsLastCharacterOnceTheEditorLeaves();
  void rejectedCharacterAfterF2IsInsertedAtTheCaret();
  void tabInTheEditorMovesTheFocusOn();
  void clueGridsNeverShowAHighlight_data();
  void clueGridsNeverShowAHighlight();
  void entryColumnShowsSelectionAndFocus();
};

// A row gives the keys, with named keys in brackets, then the state they leave. "column" holds the
// six cells separated by bars, while "checked" is six plain characters. The two differ where a key
// changes the cell after the check has run.
void EntryTest::typing_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("column");
  QTest::addColumn<int>("currentRow");
  QTest::addColumn<QString>("checked");  // the column as the last check saw it
  QTest::addColumn<int>("boxes");
  QTest::addColumn<bool>("editorOpen");

  // Each accepted letter moves one row down and the sixth wraps from row 5 to row 0. Only the last
  // of the six checks finds the solution, hence one box.
  QTest::newRow("solution in lower case") << "bdafec" << "B|D|A|F|E|C" << 0 << "BDAFEC" << 1 << false;
  QTest::newRow("solution in capitals") << "BDAFEC" << "B|D|A|F|E|C" << 0 << "BDAFEC" << 1 << false;
  QTest::newRow("five letters") << "bdafe" << "B|D|A|F|E| " << 5 << "BDAFE " << 0 << false;
  // After the wrap the seventh letter replaces B in row 0. ADAFEC is no solution, so the count
  // stays at the one box of the sixth letter.
  QTest::newRow("seventh letter overwrites row 0") << "bdafeca" << "A|D|A|F|E|C" << 1 << "ADAFEC" << 1 << false;
  // B is written over B, and the check runs again although nothing changed, so a second box opens.
  QTest::newRow("letter already standing keeps it solved") << "bdafecb" << "B|D|A|F|E|C" << 1 << "BDAFEC" << 2 << false;
  QTest::newRow("other letters in order") << "abcdef" << "A|B|C|D|E|F" << 0 << "ABCDEF" << 0 << false;
  // After "bda" the current row is 3 and Up returns to 2. The check still sees the A there, then
  // the cell turns blank with its editor open, so the tallies are those of BDA.
  QTest::newRow("G on a filled cell") << "bda[Up]g" << "B|D| | | | " << 2 << "BDA   " << 0 << true;
  QTest::newRow("1 on a filled cell") << "bda[Up]1" << "B|D| | | | " << 2 << "BDA   " << 0 << true;
  // Escape goes through the check too, which now sees the blank that g left. It also adds a second
  // space to the cell and leaves the editor open.
  QTest::newRow("the next key counts the blanked cell") << "bda[Up]g[Escape]" << "B|D|  | | | " << 2 << "BD    "
                                                        << 0 << true;
  // The check comes before the blanking, so it still finds BDAFEC and opens the second box.
  QTest::newRow("G on the solved column") << "bdafecg" << " |D|A|F|E|C" << 0 << "BDAFEC" << 2 << true;
  // The editor has the focus here, which the box takes while it is open.
  QTest::newRow("G after F2 on the solved column") << "bdafec[F2]g" << "B |D|A|F|E|C" << 0 << "BDAFEC" << 2 << true;
  // The first key blanks row 0 and the next two each add a space in the open editor, which makes
  // three.
  QTest::newRow("letters after F") << "xyz" << "   | | | | | " << 0 << "      " << 0 << true;
  QTest::newRow("enter with the editor closed") << "bd[Enter]" << "B|D| | | | " << 2 << "BD    " << 0 << false;
  QTest::newRow("enter on the solved column") << "bdafec[Enter]" << "B|D|A|F|E|C" << 0 << "BDAFEC" << 2 << false;
  QTest::newRow("ctrl+v with the editor closed") << "bda[Up][Ctrl+V]" << "B|D|A| | | " << 2 << "BDA   " << 0
                                                 << false;
  QTest::newRow("backspace never deletes") << "bda[Up][Backspace]" << "B|D| | | | " << 2 << "BDA   " << 0 << true;
  // b moves to row 1, two Downs reach row 3, and c is stored there and moves on to row 4.
  QTest::newRow("arrows move the current cell") << "b[Down][Down]c" << "B| | |C| | " << 4 << "B  C  " << 0 << false;
  QTest::newRow("down stops at the last row") << "[Down][Down][Down][Down][Down][Down]f" << " | | | | |F" << 0
                                              << "     F" << 0 << false;
  // Both branches are compiled, since this is no template, but only one row is added. A stored
  // space is in the cell before the check (BD), a rejected one only after it (BDA).
  if constexpr (TestBuild) {
    QTest::newRow("space is stored and moves on") << "bda[Up] " << "B|D| | | | " << 3 << "BD    " << 0 << false;
  } else {
    QTest::newRow("space blanks the cell and stays") << "bda[Up] " << "B|D| | | | " << 2 << "BDA   " << 0 << true;
  }
}

void EntryTest::typing() {
  QFETCH(QString, keys);
  QFETCH(QString, column);
  QFETCH(int, currentRow);
  QFETCH(QString, checked);
  QFETCH(int, boxes);
  QFETCH(bool, editorOpen);
  // Has to exist before the typing, because the boxes come up in the middle of TypeKeys.
  ModalBoxCloser closer;
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  ClickFirstEntryCell(form);
  // An item view parents its editor to the viewport, so the grid is two parents up.
  QCOMPARE(QApplication::focusWidget()->parentWidget()->parentWidget(), &Entry(form));  // the editor, open on row 0
  driver::TypeKeys(form, keys);
  QCOMPARE(driver::Column(Entry(form)), column);
  QCOMPARE(Entry(form).currentRow(), currentRow);
  QCOMPARE(Tallies(form), TalliesOf(checked));
  QCOMPARE(closer.seen().size(), boxes);
  QCOMPARE(Entry(form).isEditorOpen(), editorOpen);
}

void EntryTest::congratulationBox() {
  ModalBoxCloser closer;
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  ClickFirstEntryCell(form);
  driver::TypeKeys(form, QStringLiteral("bdafec"));
  QCOMPARE(closer.seen().size(), 1);
  const SeenBox& box = closer.seen().front();
  // The extra parentheses keep the macro from splitting the braced list at its comma.
  QCOMPARE(box.text.split(QLatin1Char('\n')), (QStringList{QStringLiteral("You solved it!"), QStringLiteral("Congratulations!")}));
  QCOMPARE(box.title, platform::TitleFromFileName(QCoreApplication::applicationFilePath()));
  QCOMPARE(box.icon, QMessageBox::NoIcon);
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  // Allows two pixels in all, as halving odd sizes rounds.
  QVERIFY((box.frameCentre - box.screenCentre).manhattanLength() <= 2);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void EntryTest::pastedTextIsCutToItsLastCharacterOnceTheEditorLeaves_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("shown");
  QTest::newRow("two letters") << "AB" << "B";
  QTest::newRow("three letters") << "ABC" << "C";
}

void EntryTest::pastedTextIsCutToItsLastCharacterOnceTheEditorLeaves() {
  QFETCH(QString, pasted);
  QFETCH(QString, shown);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  ClickFirstEntryCell(form);
  driver::TypeKeys(form, QStringLiteral("b"));
  const QString talliesBefore = Tallies(form);
  QApplication::clipboard()->setText(pasted);
  // Row 1 holds a single space, which Home and Delete remove first. Otherwise it would stay behind
  // the pasted text.
  driver::TypeKeys(form, QStringLiteral("[F2][Home][Delete][Shift+Insert]"));
  QCOMPARE(Entry(form).cell(0, 1), pasted);
  QCOMPARE(Tallies(form), talliesBefore);  // editing without a typed character runs no check
  driver::TypeKeys(form, QStringLiteral("[Down]"));
  QVERIFY(!Entry(form).isEditorOpen());
  // Retried while events are processed, so the cut may come after the key has been handled.
  QTRY_COMPARE(Entry(form).cell(0, 1), shown);
  QCOMPARE(Entry(form).currentRow(), 2);
}

void EntryTest::rejectedCharacterAfterF2IsInsertedAtTheCaret() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  ClickFirstEntryCell(form);
  // Up returns to row 1, which holds D. F2 puts the caret behind it, so each g adds a space there.
  driver::TypeKeys(form, QStringLiteral("bd[Up][F2]gg"));
  QCOMPARE(Entry(form).cell(0, 1), QStringLiteral("D  "));
  QCOMPARE(Tallies(form), TalliesOf(QStringLiteral("BD    ")));  // the check reads the first character
  // Leaving cuts "D  " to its last character, a space, so the D is lost.
  driver::TypeKeys(form, QStringLiteral("[Up]"));
  QTRY_COMPARE(Entry(form).cell(0, 1), QStringLiteral(" "));
}

void EntryTest::tabInTheEditorMovesTheFocusOn() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  ClickFirstEntryCell(form);
  QVERIFY(Entry(form).isEditorOpen());
  driver::TypeKeys(form, QStringLiteral("[Tab]"));
  QVERIFY(!Entry(form).isEditorOpen());
  QCOMPARE(QApplication::focusWidget(), driver::Find<QPushButton>(form, "SolveBtn"));
  QCOMPARE(Entry(form).currentRow(), 0);
}

void EntryTest::clueGridsNeverShowAHighlight_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("StringGrid1") << "StringGrid1";
  QTest::newRow("StringGrid2") << "StringGrid2";
  QTest::newRow("StringGrid3") << "StringGrid3";
}

void EntryTest::clueGridsNeverShowAHighlight() {
  QFETCH(QString, name);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  ClickFirstEntryCell(form);
  driver::TypeKeys(form, QStringLiteral("ab"));  // StringGrid3 gets its tallies
  platform::StringGrid& grid = *driver::Grid(form, qPrintable(name));
  // The reference picture, taken while the entry column has the focus. The later pictures must
  // match it pixel for pixel.
  const QImage unfocused = grid.viewport()->grab().toImage();
  driver::ClickCell(form, grid, 1, 1);
  QCOMPARE(QApplication::focusWidget(), &grid);
  QCOMPARE(grid.currentRow(), 1);
  QCOMPARE(grid.viewport()->grab().toImage(), unfocused);
  QTest::mousePress(form.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                    grid.viewport()->mapTo(&form, grid.visualRect(grid.model()->index(0, 0)).center()));
  // Press and release lie on different cells, with Shift held at the release, which in an ordinary
  // grid could select a range. model()->index takes the row first, unlike ClickCell.
  QTest::mouseRelease(form.windowHandle(), Qt::LeftButton, Qt::ShiftModifier,
                      grid.viewport()->mapTo(&form, grid.visualRect(grid.model()->index(1, 3)).center()));
  driver::TypeKeys(form, QStringLiteral("[Right][Down]x"));
  QCOMPARE(grid.viewport()->grab().toImage(), unfocused);
  QVERIFY(!grid.isEditorOpen());
}

void EntryTest::entryColumnShowsSelectionAndFocus() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  platform::StringGrid& entry = Entry(form);
  const QPalette palette = entry.palette();
  // A pixel of the current cell's background, clear of its text and of the focus frame.
  const auto background = [&entry](int row) {
    const QRect cell = entry.visualRect(entry.model()->index(row, 0));
    return entry.viewport()->grab().toImage().pixelColor(cell.right() - 3, cell.bottom() - 3);
  };
  QCOMPARE(background(0), palette.color(QPalette::Highlight));  // selected, the grid without the focus
  QCOMPARE(background(1), palette.color(QPalette::Base));
  driver::ClickCell(form, entry, 0, 2);
  QVERIFY(entry.hasFocus());
  QCOMPARE(background(2), palette.color(QPalette::Base));  // the focused cell is framed instead
  const QRect cell = entry.visualRect(entry.model()->index(2, 0));
  const QImage image = entry.viewport()->grab().toImage();
  bool framed = false;
  // One pixel in the text colour along the top edge is enough, so a dotted frame counts as well.
  for (int x = cell.left(); x <= cell.right(); ++x) framed = framed || image.pixelColor(x, cell.top()) == palette.color(QPalette::Text);
  QVERIFY(framed);
}

QTEST_MAIN(EntryTest)
#include "EntryTest.moc"
