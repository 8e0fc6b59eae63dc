// The main window as it opens: caption, size and place, the design of every
// control, tab order, help text, hint, footer, accessibility, and the
// activation handler that loads the built-in puzzle once per run.
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QUrl>
#include <QWindow>
#include <algorithm>

#include "FooterLink.h"
#include "Memo.h"
#include "ModalBoxCloser.h"
#include "OracleOnShow.h"
#include "PlatformNoise.h"
#include "RecordingBrowser.h"
#include "StaticText.h"
#include "WindowFixture.h"

namespace {

// One entry for each line of Memo2. helpText compares the list character for character, so
// indents, double spaces and trailing spaces count, and an empty entry is not the same as the last
// one, which holds a single space.
const QStringList ExpectedHelpText{
    R"(The "piles of blocks" at right aren't the random result of child's)",
    R"(play but clues to a final, at present vacant, pile on the far)",
    R"(right.   Like the rest, this final pile has 6 bricks, each with a)",
    R"(different one of the six letters.  Your job is to determine the)",
    R"(order of the blocks in the final pile)",
    R"()",
    R"(The numbers below the piles tell you two things:)",
    R"(    (a) The number of adjacent pairs of bricks in the that)",
    R"(         column also appear adjacent in the same order  in the)",
    R"(         final stack.)",
    R"(    (b) The number of adjacent pairs of bricks that make a)",
    R"(         correct pair but are in the wrong order.)",
    R"()",
    R"(If you want to try to solve it yourself, you can enter letters A)",
    R"(through F in the solution column and the current counts of )",
    R"("Inorder" and "Reversed" matches will show up in the "User )",
    R"(Guesses" box.)",
    R"()",
    R"(The "Solve" button will solve the puzzle by searching through )",
    R"(all 720 possible ways to arrange the 6 blocks in a stack (6)",
    R"(choices for the first block, 5 choices for the second, etc.  )",
    R"(6x5x4x3x2x1=720).)",
    R"()",
    R"(The "Create" button will create new random puzzles with)",
    R"(unique solutions.)",
    R"( )",
};

// The puzzle as one string, top row first, with spaces between the cells and slashes between the
// rows. Tests take it as a snapshot and compare it later to see whether the puzzle has changed.
QString StackRows(TForm1& form) { return driver::Rows(*driver::Grid(form, "StringGrid1")); }

// Six rows of four cells, so a pile is read down a column: the first is A E F D C B. Tests also
// use it as the mark of the built-in puzzle, to tell it from a created one.
const QString BuiltInStackRows = QStringLiteral("A D C A/E C F C/F F D E/D A E D/C E B B/B B A F");

}  // namespace

class Form1Test : public QObject {
  Q_OBJECT

private slots:
  // Qt Test runs this slot once, ahead of the first test, so it takes effect before any test opens
  // a window.
  void initTestCase() { DropOffscreenPlatformNoise(); }

  void captionSizeAndPlace();
  void startState();
  // Qt Test pairs a slot with the one of the same name plus _data: it fills the table first, then
  // runs the test once for each row. Renaming one without the other breaks the pair.
  void controlDesign_data();
  void controlDesign();
  void labelsShowTheirWholeText_data();
  void labelsShowTheirWholeText();
  void tabOrder();
  void helpText();
  void hintOverTheEntryColumn();
  void footer();
  void controlsKeepTheirPlacesOnResize();
  void footerClickAsksTheDesktopToOpenTheAddress();
  void activationLoadsThePuzzleOnlyOnce();
  void closingTheCongratulationKeepsTheCreatedPuzzle();
  void accessibleNames_data();
  void accessibleNames();
  void icon();
  void iconPixels_data();
  void iconPixels();
};

void Form1Test::captionSizeAndPlace() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  QCOMPARE(form.objectName(), QStringLiteral("Form1"));
  QCOMPARE(form.windowTitle(), QStringLiteral("Brovik V7.0"));
  // The frame is included here, so 870 by 600 is the outer size; the client area is smaller
  // wherever the platform draws a frame.
  QCOMPARE(form.frameGeometry().size(), QSize(870, 600));
  // QRect::center() rounds to whole pixels: a width of 870 starting at 0 ends at 869 and has its
  // centre at 434. The two pixels allowed below, over both axes together, absorb such rounding.
  const QPoint offCentre = form.frameGeometry().center() - form.screen()->geometry().center();
  QVERIFY2(offCentre.manhattanLength() <= 2, qPrintable(QStringLiteral("off centre by %1, %2").arg(offCentre.x()).arg(offCentre.y())));
  QCOMPARE(form.font().family(), QStringLiteral("Arial"));
  QCOMPARE(form.font().pixelSize(), 11);
}

void Form1Test::startState() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  QCOMPARE(StackRows(form), BuiltInStackRows);
  QCOMPARE(driver::Rows(*driver::Grid(form, "StringGrid2")), QStringLiteral("0 0 0 0/1 1 0 2"));
  // Three spaces are the separators between four empty cells: with nothing entered the guess
  // counts are blank, not 0.
  QCOMPARE(driver::Rows(*driver::Grid(form, "StringGrid3")), QStringLiteral("   /   "));
  QVERIFY(driver::Find<platform::Memo>(form, "Memo1")->lines().isEmpty());
  // The focus starts in the puzzle grid. tabOrder relies on this, as its first Tab leaves from
  // here.
  QCOMPARE(QApplication::focusWidget(), driver::Grid(form, "StringGrid1"));
  QCOMPARE(driver::Grid(form, "Solutiongrid")->currentRow(), 0);
}

void Form1Test::controlDesign_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parentName");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<int>("fontPixels");
  QTest::addColumn<bool>("bold");

  const QString form = QStringLiteral("Form1");
  const QString group = QStringLiteral("GroupBox1");
  // Geometry is relative to the parent named in the row. StringGrid3 at x 144 inside GroupBox1 at
  // x 480 therefore stands at 624 on the form, in line with StringGrid1 and StringGrid2.
  QTest::newRow("Memo2") << "Memo2" << form << QRect(32, 24, 369, 497) << 13 << false;
  QTest::newRow("StringGrid1") << "StringGrid1" << form << QRect(624, 64, 105, 154) << 13 << true;
  QTest::newRow("Solutiongrid") << "Solutiongrid" << form << QRect(744, 64, 28, 154) << 13 << true;
  QTest::newRow("StringGrid2") << "StringGrid2" << form << QRect(624, 224, 105, 52) << 13 << false;
  QTest::newRow("GroupBox1") << "GroupBox1" << form << QRect(480, 288, 257, 81) << 11 << false;
  QTest::newRow("StringGrid3") << "StringGrid3" << group << QRect(144, 13, 105, 52) << 13 << false;
  QTest::newRow("SolveBtn") << "SolveBtn" << form << QRect(480, 392, 75, 25) << 13 << false;
  QTest::newRow("CreateBtn") << "CreateBtn" << form << QRect(752, 392, 75, 25) << 13 << false;
  QTest::newRow("Memo1") << "Memo1" << form << QRect(488, 440, 337, 81) << 11 << false;
}

void Form1Test::controlDesign() {
  QFETCH(QString, name);
  QFETCH(QString, parentName);
  QFETCH(QRect, geometry);
  QFETCH(int, fontPixels);
  QFETCH(bool, bold);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  // The lookup goes by object name, whatever the control's class, so one test body serves grids,
  // memos, buttons and the group box.
  QWidget* control = driver::Find<QWidget>(form, qPrintable(name));
  QVERIFY(control);
  // Checked ahead of the geometry, because the same rectangle under another parent would be
  // another place on the form.
  QCOMPARE(control->parentWidget()->objectName(), parentName);
  QCOMPARE(control->geometry(), geometry);
  QCOMPARE(control->font().family(), QStringLiteral("Arial"));
  QCOMPARE(control->font().pixelSize(), fontPixels);
  QCOMPARE(control->font().bold(), bold);
}

void Form1Test::labelsShowTheirWholeText_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("parentName");
  QTest::addColumn<QPoint>("position");
  // The size is a lower bound, not an exact one: a label may be wider where the font in use needs
  // more room for its text.
  QTest::addColumn<QSize>("designSize");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("fontPixels");

  QTest::newRow("Label3") << "Label3" << "Form1" << QPoint(624, 40) << QSize(68, 14) << "Puzzle Stacks" << 11;
  QTest::newRow("Label4") << "Label4" << "Form1" << QPoint(744, 40) << QSize(68, 14) << "Solution Stack" << 11;
  QTest::newRow("Label1") << "Label1" << "Form1" << QPoint(512, 232) << QSize(107, 16) << "Correct order pairs" << 13;
  QTest::newRow("Label2") << "Label2" << "Form1" << QPoint(501, 256) << QSize(118, 16) << "Reversed order pairs" << 13;
  QTest::newRow("Label5") << "Label5" << "GroupBox1" << QPoint(30, 21) << QSize(107, 16) << "Correct order pairs" << 13;
  QTest::newRow("Label6") << "Label6" << "GroupBox1" << QPoint(19, 45) << QSize(118, 16) << "Reversed order pairs" << 13;
}

void Form1Test::labelsShowTheirWholeText() {
  QFETCH(QString, name);
  QFETCH(QString, parentName);
  QFETCH(QPoint, position);
  QFETCH(QSize, designSize);
  QFETCH(QString, text);
  QFETCH(int, fontPixels);
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  auto* label = driver::Find<QLabel>(form, qPrintable(name));
  QVERIFY(label);
  QCOMPARE(label->parentWidget()->objectName(), parentName);
  QCOMPARE(label->text(), text);
  QCOMPARE(label->pos(), position);
  QCOMPARE(label->font().pixelSize(), fontPixels);
  QVERIFY(label->width() >= designSize.width());
  QVERIFY(label->height() >= designSize.height());
  // The design width alone does not prove that the text fits, since glyph widths depend on the
  // font found. The advance is measured with the label's own font, and the limit below keeps the
  // growth small: Label3 may reach 68 + 6 = 74 pixels.
  QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
  QVERIFY(label->width() <= designSize.width() + 6);  // grown to fit, not moved over its neighbour
}

void Form1Test::tabOrder() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  // The focus starts in StringGrid1, so that grid comes last: eight Tabs go once round the ring
  // and end where they began. Labels, group box and footer are no stops.
  const QStringList expected{QStringLiteral("StringGrid2"), QStringLiteral("Solutiongrid"), QStringLiteral("SolveBtn"),
                             QStringLiteral("Memo1"),       QStringLiteral("Memo2"),        QStringLiteral("CreateBtn"),
                             QStringLiteral("StringGrid3"), QStringLiteral("StringGrid1")};
  QStringList visited;
  for (qsizetype i = 0; i < expected.size(); ++i) {
    driver::TypeKeys(form, QStringLiteral("[Tab]"));
    visited.append(QApplication::focusWidget()->objectName());
  }
  QCOMPARE(visited, expected);
  QCOMPARE(driver::Find<platform::Memo>(form, "Memo1")->toPlainText(), QString());  // Tab typed nothing
  // Six cells that each hold one space, the untouched entry column. A Tab taken as input by the
  // grid would show here.
  QCOMPARE(driver::Column(*driver::Grid(form, "Solutiongrid")), QStringLiteral(" | | | | | "));
}

// A difference names the first line that differs.
void Form1Test::helpText() {
  // The window is not shown: the help text has to be there once the form is constructed, without
  // waiting for activation.
  TForm1 form(TestSeed);
  QCOMPARE(driver::Find<platform::Memo>(form, "Memo2")->lines(), ExpectedHelpText);
}

void Form1Test::hintOverTheEntryColumn() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  platform::StringGrid* entry = driver::Grid(form, "Solutiongrid");
  const QString hint = QStringLiteral("Eneter your solution stack letters here ");
  QCOMPARE(entry->toolTip(), hint);
  // visualRect is in viewport coordinates while the mouse events go to the window, so the centre
  // of the third cell has to be mapped to the form first.
  const QPoint over = entry->viewport()->mapTo(&form, entry->visualRect(entry->model()->index(2, 0)).center());
  // The pointer starts outside and then moves in. The column is 28 pixels wide, so 30 to the left
  // of its centre is beyond its left edge, and the second move enters the grid.
  QTest::mouseMove(form.windowHandle(), over - QPoint(30, 0));
  QTest::mouseMove(form.windowHandle(), over);
  // A tool tip appears only after a delay, so the text is polled for instead of being read once.
  QTRY_COMPARE(QToolTip::text(), hint);
  // Collects the object name of each descendant that has a tool tip, nested ones included, so a
  // hint added to another control fails the comparison below.
  const QStringList withHint = [&form] {
    QStringList names;
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
      if (!widget->toolTip().isEmpty()) names.append(widget->objectName());
    }
    return names;
  }();
  QCOMPARE(withHint, QStringList{QStringLiteral("Solutiongrid")});
}

void Form1Test::footer() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  auto* footer = driver::Find<StaticText>(form, "StaticText1");
  QVERIFY(footer);
  // Measured from the form's client size, not from the frame: a strip 20 pixels high along the
  // bottom edge, over the full width.
  QCOMPARE(footer->geometry(), QRect(0, form.height() - 20, form.width(), 20));
  QCOMPARE(footer->text(), QStringLiteral("Brovik, a puzzle of the Brovik project: ") + QString::fromUtf8(FooterAddress));
  QVERIFY(footer->text().endsWith(QString::fromUtf8(FooterAddress)));
  QCOMPARE(footer->cursor().shape(), Qt::PointingHandCursor);
  QVERIFY(footer->font().bold());
  QVERIFY(footer->font().underline());
  QCOMPARE(footer->font().pixelSize(), 13);
  QCOMPARE(footer->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  QVERIFY(footer->alignment() & Qt::AlignHCenter);
  // A click must not take the focus from the grids, and Tab must pass the footer by; tabOrder
  // counts on eight stops.
  QCOMPARE(footer->focusPolicy(), Qt::NoFocus);
  QCOMPARE(driver::Find<QGroupBox>(form, "GroupBox1")->focusPolicy(), Qt::NoFocus);
}

void Form1Test::controlsKeepTheirPlacesOnResize() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  const QStringList names{QStringLiteral("Memo2"), QStringLiteral("StringGrid1"), QStringLiteral("SolveBtn"),
                          QStringLiteral("Memo1"), QStringLiteral("CreateBtn")};
  // Places are recorded from the live form instead of repeated as numbers, so this test checks
  // only that they stay; controlDesign holds the values.
  QList<QRect> before;
  for (const QString& name : names) before.append(driver::Find<QWidget>(form, qPrintable(name))->geometry());
  form.resize(1000, 700);
  // The window system may apply a resize later, so the size is awaited before any geometry is
  // read. At height 700 the footer's top is 700 - 20 = 680.
  QTRY_COMPARE(form.size(), QSize(1000, 700));
  for (qsizetype i = 0; i < names.size(); ++i) {
    QCOMPARE(driver::Find<QWidget>(form, qPrintable(names[i]))->geometry(), before[i]);
  }
  QCOMPARE(driver::Find<StaticText>(form, "StaticText1")->geometry(), QRect(0, 680, 1000, 20));
}

void Form1Test::footerClickAsksTheDesktopToOpenTheAddress() {
  const QUrl address(QString::fromUtf8(FooterAddress));
  // Created before the click, for the scheme of the footer's address, so that the request ends up
  // in its list.
  RecordingBrowser browser(address.scheme());
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  auto* footer = driver::Find<StaticText>(form, "StaticText1");
  driver::Click(form, *footer);
  // Comparing the whole list also catches a second request from the same click. The checks after
  // it make sure that the click left puzzle, solutions and active window as they were.
  QCOMPARE(browser.opened, QList<QUrl>{address});
  QCOMPARE(StackRows(form), BuiltInStackRows);
  QVERIFY(driver::Find<platform::Memo>(form, "Memo1")->lines().isEmpty());
  QCOMPARE(QApplication::activeWindow(), &form);
}

void Form1Test::activationLoadsThePuzzleOnlyOnce() {
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::Click(form, *driver::Find<QPushButton>(form, "CreateBtn"));
  const QString created = StackRows(form);
  // Guards the test itself: if the seed gave the built-in puzzle again, a reload on activation
  // could not be told from no reload.
  QVERIFY(created != BuiltInStackRows);

  QWidget other;
  other.resize(200, 100);
  QVERIFY(driver::ShowAndActivate(other));
  // The form has to lose activation first; otherwise activateWindow() would change nothing and the
  // handler would not be tried.
  QVERIFY(!form.isActiveWindow());
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(StackRows(form), created);

  // Minimising and restoring is a second way back to the active state, and it must not reload the
  // puzzle either.
  form.showMinimized();
  form.showNormal();
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(StackRows(form), created);
}

void Form1Test::closingTheCongratulationKeepsTheCreatedPuzzle() {
  // Has to exist before the last letter is typed: a modal box runs its own event loop, and
  // TypeKeys would not return while the box stayed open.
  ModalBoxCloser closer;
  TForm1 form(TestSeed);
  SHOW_FORM(form);
  driver::Click(form, *driver::Find<QPushButton>(form, "CreateBtn"));
  const QString created = StackRows(form);
  const QStringList solutions = SolutionsOf(PuzzleOnShow(form));
  // With exactly one solution, the letters typed below are the only right answer to this puzzle.
  QCOMPARE(solutions.size(), 1);
  platform::StringGrid* entry = driver::Grid(form, "Solutiongrid");
  // Puts the cursor in the top cell, so the letters fill the column from its first row. They are
  // typed in lower case, which the form has to accept as well.
  driver::ClickCell(form, *entry, 0, 0);
  driver::TypeKeys(form, solutions.front().toLower());
  QCOMPARE(closer.seen().size(), 1);
  // With the box gone the form becomes active again, the moment at which a repeated load would
  // overwrite the created puzzle.
  form.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QCOMPARE(StackRows(form), created);
}

void Form1Test::accessibleNames_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("accessibleName");
  QTest::newRow("StringGrid1") << "StringGrid1" << "Puzzle Stacks";
  QTest::newRow("Solutiongrid") << "Solutiongrid" << "Solution Stack";
  // The count grids have no caption of their own, so their names join a title with the two row
  // labels, the first row's label first.
  QTest::newRow("StringGrid2") << "StringGrid2" << "Puzzle counts: Correct order pairs, Reversed order pairs";
  QTest::newRow("StringGrid3") << "StringGrid3" << "User Guess Results: Correct order pairs, Reversed order pairs";
  QTest::newRow("Memo2") << "Memo2" << "Help";
  QTest::newRow("Memo1") << "Memo1" << "Solutions";
  QTest::newRow("SolveBtn") << "SolveBtn" << "Solve";
  QTest::newRow("CreateBtn") << "CreateBtn" << "Create";
  QTest::newRow("GroupBox1") << "GroupBox1" << "User Guess Results";
  QTest::newRow("Label1") << "Label1" << "Correct order pairs";
}

void Form1Test::accessibleNames() {
  QFETCH(QString, name);
  QFETCH(QString, accessibleName);
  TForm1 form(TestSeed);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(driver::Find<QWidget>(form, qPrintable(name)));
  QVERIFY(accessible);
  QCOMPARE(accessible->text(QAccessible::Name), accessibleName);
}

void Form1Test::icon() {
  TForm1 form(TestSeed);
  const QIcon icon = form.windowIcon();
  QVERIFY(!icon.isNull());
  // An icon scales the image it has to any size asked for; the sizes it holds
  // are those the game installs into the desktop's icon theme.
  QList<QSize> sizes = icon.availableSizes();
  // The order of availableSizes() is not relied on. QSize has no less-than operator, so the
  // squares are sorted by width.
  std::sort(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
  QList<QSize> installed;
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) installed.append(QSize(size, size));
  QCOMPARE(sizes, installed);
}

void Form1Test::iconPixels_data() {
  QTest::addColumn<int>("size");
  for (const int size : {16, 24, 32, 48, 64, 128, 256}) QTest::newRow(qPrintable(QString::number(size))) << size;
}

// Each size shows the pixels of the picture the game installs for it, read
// here by Qt's own decoder.
void Form1Test::iconPixels() {
  QFETCH(int, size);
  TForm1 form(TestSeed);
  const QString file = QStringLiteral(BROVIK_ICON_DIR "/brovik7-%1.png").arg(size);
  // Both pictures are brought to one format, so that the comparison is about pixels and not about
  // how each was stored. A file that cannot be read stays a null image and fails the next check by
  // its path.
  const QImage installed = QImage(file).convertToFormat(QImage::Format_ARGB32);
  QVERIFY2(!installed.isNull(), qPrintable(file));
  const QImage shown = form.windowIcon().pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
  // Checked first because QIcon may return a smaller pixmap than the one asked for.
  QCOMPARE(shown.size(), QSize(size, size));
  QCOMPARE(shown, installed);
}

// Supplies main() with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
