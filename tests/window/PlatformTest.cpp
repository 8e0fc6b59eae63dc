// The platform layer under the window: the character a key press types, the
// application's title from its file name, the fonts a text box leaves behind
// it, and the string grid's key path, on
// a grid of its own with a recording key-press hook: every typed character
// reaches the hook once and first, and the editor then takes the character as
// the hook left it.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QtGui/private/qguiapplication_p.h>
#include <functional>
#include <qpa/qwindowsysteminterface.h>

#include "MessageBox.h"
#include "Canvas.h"
#include "Memo.h"
#include "PlatformNoise.h"
#include "StringGrid.h"
#include "TypedCharacter.h"
#include "WindowDriver.h"

namespace {

// What the hook saw at the moment it ran. It is filled before react gets the key, so key holds the
// character as typed even where react changes it, and cellText is the current cell's text at that
// time.
struct HookCall {
  char key;
  bool editorOpen;
  QString cellText;
};

// A window with one editable grid of one column and three rows, and a button after it.
class GridWindow : public QWidget {
public:
  // Every test built on this window starts from the same state: "ab" in the top cell, the two
  // cells below it empty, row 0 current and the editor closed. The expected texts, such as "abz"
  // or "azb", follow from that "ab".
  GridWindow() {
    setObjectName(QStringLiteral("GridWindow"));
    resize(120, 160);
    grid = new platform::StringGrid(1, 3, this);
    grid->setObjectName(QStringLiteral("Grid"));
    grid->setEditable(true);
    grid->setGeometry(10, 10, 40, 90);
    // The key comes by reference, so what react writes into it is what the editor is then given.
    // QCOMPARE leaves only this lambda when it fails: a wrong sender fails the test and the call
    // is not recorded.
    grid->setOnKeyPress([this](QObject* sender, char& key) {
      QCOMPARE(sender, static_cast<QObject*>(grid));
      // Recorded before react runs, because react may change the key, the cell and the current
      // row.
      calls.append({key, grid->isEditorOpen(), grid->cell(0, grid->currentRow())});
      if (react) react(key);
    });
    // Made after the grid, so it follows the grid in Qt's tab order, which is the order of
    // creation unless it is set otherwise. The Tab test counts on this.
    next = new QPushButton(QStringLiteral("Next"), this);
    next->setObjectName(QStringLiteral("Next"));
    next->setGeometry(10, 110, 80, 30);
    grid->setCell(0, 0, QStringLiteral("ab"));
    // Asked for before the window is shown: Qt remembers the focus widget and gives it the focus
    // once the window is active, so a test can type straight after ShowAndActivate.
    grid->setFocus();
  }

  // Both controls are children of the window, which deletes them.
  platform::StringGrid* grid;
  QPushButton* next;
  QVector<HookCall> calls;
  // What a test wants the hook to do with the key. Left empty, the hook only records and the key
  // passes on unchanged.
  std::function<void(char&)> react;
};

// Counts the application's font changes that it hears of.
class FontChangeCounter : public QObject {
public:
  // A filter on the application object sees the events of all objects in its thread, so
  // eventFilter has to pick out those meant for the application itself. Without the check of
  // watched, one change could be counted again for other receivers.
  FontChangeCounter() { qApp->installEventFilter(this); }
  int count = 0;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::ApplicationFontChange) ++count;
    // False lets every event go on to its receiver: the counter only listens.
    return false;
  }
};

}  // namespace

class PlatformTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase() { DropOffscreenPlatformNoise(); }
  void typedCharacter_data();
  void typedCharacter();
  void titleFromFileName_data();
  void titleFromFileName();
  void memoLeavesTheApplicationsFontsAsTheyWere();
  void keyLeftAsItWasReachesTheEditor_data();
  void keyLeftAsItWasReachesTheEditor();
  void changedKeyReachesTheEditor();
  void hookThatMovesOnClosesTheEditor();
  void keyReachingTheGridWhileItsEditorIsOpenGoesToTheEditor();
  void controlCharactersOnTheGridOpenNoEditor_data();
  void controlCharactersOnTheGridOpenNoEditor();
  void keysThatTypeNothingSkipTheHook();
  void tabLeavesTheEditorForTheNextControl();
  void clickOnTheCurrentCellOpensTheEditor();
  void readOnlyGridDoesNotSearchOrEdit();
  void defaultDrawingPreparesTheCanvas();
};

// Each row gives a key press as Qt reports it and the one character it should type. The text alone
// does not decide: Ctrl+A comes with no text and types 1, while Tab, Delete and Alt+A come with a
// text and type nothing.
void PlatformTest::typedCharacter_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("typed");  // -1: none

  QTest::newRow("letter") << int(Qt::Key_B) << int(Qt::NoModifier) << "b" << int('b');
  QTest::newRow("shifted letter") << int(Qt::Key_B) << int(Qt::ShiftModifier) << "B" << int('B');
  QTest::newRow("digit") << int(Qt::Key_1) << int(Qt::NoModifier) << "1" << int('1');
  QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << " " << int(' ');
  QTest::newRow("keypad digit") << int(Qt::Key_5) << int(Qt::KeypadModifier) << "5" << int('5');
  QTest::newRow("backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << "\b" << 8;
  QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << "\r" << 13;
  QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << 13;
  QTest::newRow("escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << "\x1b" << 27;
  // Ctrl with a letter types the letter's place in the alphabet, so V gives 22. This row and the
  // next differ only in the event's text, "\x16" or "v", and must give the same result.
  QTest::newRow("ctrl+v as x11 sends it") << int(Qt::Key_V) << int(Qt::ControlModifier) << "\x16" << 22;
  QTest::newRow("ctrl+v as qtest sends it") << int(Qt::Key_V) << int(Qt::ControlModifier) << "v" << 22;
  QTest::newRow("ctrl+a") << int(Qt::Key_A) << int(Qt::ControlModifier) << "" << 1;
  // The same rule beyond the letters: the underscore is 0x5f, and its low five bits are 31. The
  // digit in the next row has no such control character, so Ctrl+1 types nothing although its text
  // is "1".
  QTest::newRow("ctrl+underscore") << int(Qt::Key_Underscore) << int(Qt::ControlModifier) << "" << 31;
  QTest::newRow("ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << "1" << -1;
  QTest::newRow("alt+a") << int(Qt::Key_A) << int(Qt::AltModifier) << "a" << -1;
  QTest::newRow("tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << "\t" << -1;
  QTest::newRow("delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << "\x7f" << -1;
  QTest::newRow("arrow") << int(Qt::Key_Down) << int(Qt::NoModifier) << "" << -1;
  QTest::newRow("f2") << int(Qt::Key_F2) << int(Qt::NoModifier) << "" << -1;
  QTest::newRow("e acute") << int(Qt::Key_Eacute) << int(Qt::NoModifier) << "\u00e9" << 0xe9;
  // A text of two characters does not fit the single character that is returned, so nothing is
  // typed rather than the first of them.
  QTest::newRow("two characters") << int(Qt::Key_unknown) << int(Qt::NoModifier) << "ab" << -1;
}

void PlatformTest::typedCharacter() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, text);
  QFETCH(int, typed);
  // The event is built by hand and never sent, so the result depends on its key, modifiers and
  // text alone, not on a platform's key handling.
  const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
  const std::optional<QChar> character = platform::TypedCharacter(event);
  QCOMPARE(character.has_value(), typed >= 0);
  if (character) QCOMPARE(int(character->unicode()), typed);
}

// The rows fix three steps and their order: the folder goes first, the name is then cut at its
// first dot, and the letters after the first become small. Were "/opt/brovik.d/Brovik7" cut before
// its folder was dropped, "brovik" would be left instead of "Brovik7".
void PlatformTest::titleFromFileName_data() {
  QTest::addColumn<QString>("fileName");
  QTest::addColumn<QString>("title");
  QTest::newRow("release program") << "/usr/bin/Brovik7" << "Brovik7";
  QTest::newRow("test program") << "/usr/bin/Brovik7test" << "Brovik7test";
  QTest::newRow("capitals after the first letter") << "BROVIK7TEST" << "Brovik7test";
  QTest::newRow("cut at the first dot") << "Brovik7.tar.gz" << "Brovik7";
  QTest::newRow("folder with a dot") << "/opt/brovik.d/Brovik7" << "Brovik7";
  QTest::newRow("first letter kept as it is") << "brovik7" << "brovik7";
}

void PlatformTest::titleFromFileName() {
  QFETCH(QString, fileName);
  QFETCH(QString, title);
  QCOMPARE(platform::TitleFromFileName(fileName), title);
}

// A text box made inside a window takes the window's font, for itself and for its document, and
// must leave the application's own fonts alone. The three fonts used here differ, so one that
// leaked into another's place would show.
void PlatformTest::memoLeavesTheApplicationsFontsAsTheyWere() {
  const QFont applicationFont = QGuiApplication::font();
  const QFont messageBoxFont(QStringLiteral("DejaVu Serif"), 15);
  QApplication::setFont(messageBoxFont, "QMessageBox");
  // Made after the call to setFont above, so that this change is not counted and the expected
  // count is 0.
  const FontChangeCounter fontChanges;
  QWidget window;
  QFont windowFont(QStringLiteral("Arial"));
  windowFont.setPixelSize(13);
  window.setFont(windowFont);
  const auto* memo = new platform::Memo(&window);
  QCOMPARE(memo->font(), windowFont);
  QCOMPARE(memo->document()->defaultFont(), windowFont);
  QCOMPARE(QGuiApplication::font(), applicationFont);
  QCOMPARE(QApplication::font("QMessageBox"), messageBoxFont);
  QCOMPARE(fontChanges.count, 0);

  // Nothing took the application's font for one the program set: a change of
  // the desktop's theme still puts the desktop's font in place of another.
  *QGuiApplicationPrivate::app_font = windowFont;
  // The line above writes the font behind Qt's back, so Qt does not note it as set by the program.
  // Only then does a theme change replace it; the flush has the change handled before the font is
  // compared.
  QWindowSystemInterface::handleThemeChange();
  QWindowSystemInterface::flushWindowSystemEvents();
  QCOMPARE(QGuiApplication::font(), applicationFont);
  // The serif font would otherwise stay in force for message boxes in the tests that follow.
  QApplication::setFont(applicationFont, "QMessageBox");
}

void PlatformTest::keyLeftAsItWasReachesTheEditor_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<QString>("cell");
  QTest::addColumn<int>("hookCalls");
  // A typed character opens the editor with the whole text selected, which it replaces.
  QTest::newRow("letter replaces the text") << "x" << "x" << 1;
  QTest::newRow("second letter follows the first") << "xy" << "xy" << 2;
  // Backspace types character 8, so it counts as a hook call. F2, Home, Left and Delete in the
  // rows below type nothing and do not count.
  QTest::newRow("backspace deletes the selected text") << "[Backspace]" << "" << 1;
  QTest::newRow("f2 puts the caret after the text") << "[F2]z" << "abz" << 1;
  // F2 puts the caret after "ab", Home takes it to the front and Delete removes the "a", which
  // leaves "b".
  QTest::newRow("delete edits without the hook") << "[F2][Home][Delete]" << "b" << 0;
  QTest::newRow("arrows move the caret in the editor") << "[F2][Left]z" << "azb" << 1;
}

void PlatformTest::keyLeftAsItWasReachesTheEditor() {
  QFETCH(QString, keys);
  QFETCH(QString, cell);
  QFETCH(int, hookCalls);
  GridWindow window;
  QVERIFY(driver::ShowAndActivate(window));
  driver::TypeKeys(window, keys);
  QVERIFY(window.grid->isEditorOpen());
  QCOMPARE(window.grid->cell(0, 0), cell);  // the editor stores every change at once
  QCOMPARE(window.calls.size(), hookCalls);
  if (hookCalls > 0) {
    // For a character that goes into the cell, the grid opens its editor before it runs the hook.
    // The control characters tested further down reach the hook with the editor closed.
    QVERIFY(window.calls.front().editorOpen);
    QCOMPARE(window.calls.front().cellText, QStringLiteral("ab"));  // the hook runs before the editor changes
  }
}

// The hook turns x into * and leaves q alone, so "xqx" ends as "*q*". The first character replaces
// the selected "ab", and the later ones are added behind it.
void PlatformTest::changedKeyReachesTheEditor() {
  GridWindow window;
  window.react = [](char& key) { key = key == 'x' ? '*' : key; };
  QVERIFY(driver::ShowAndActivate(window));
  driver::TypeKeys(window, QStringLiteral("xqx"));
  QCOMPARE(window.grid->cell(0, 0), QStringLiteral("*q*"));
  QCOMPARE(window.calls.size(), 3);
}

// The hook stores the key itself and moves to the next row, which closes the editor. The key must
// not be typed a second time into the new row: "pq" gives p in row 0, q in row 1 and an empty row
// 2. With three rows, a third key would make the hook ask for a row past the last.
void PlatformTest::hookThatMovesOnClosesTheEditor() {
  GridWindow window;
  window.react = [&window](char& key) {
    const int row = window.grid->currentRow();
    window.grid->setCell(0, row, QString(QChar::fromLatin1(key)));
    window.grid->setCurrentRow(row + 1);
  };
  QVERIFY(driver::ShowAndActivate(window));
  driver::TypeKeys(window, QStringLiteral("pq"));
  QCOMPARE(driver::Column(*window.grid), QStringLiteral("p|q|"));
  QCOMPARE(window.grid->currentRow(), 2);
  QVERIFY(!window.grid->isEditorOpen());
  QCOMPARE(window.calls.size(), 2);
}

// Where the window system leaves the focus on the grid while its editor stays
// open (as after a modal box without an active window), a key still runs the
// hook once and reaches the editor.
void PlatformTest::keyReachingTheGridWhileItsEditorIsOpenGoesToTheEditor() {
  GridWindow window;
  QVERIFY(driver::ShowAndActivate(window));
  driver::TypeKeys(window, QStringLiteral("[F2]"));
  QVERIFY(window.grid->isEditorOpen());
  // QTest::keyClick sends the key to the widget it is given, wherever the focus is, which brings
  // about the case described above. The q lands behind "ab" because F2 left the caret there.
  QTest::keyClick(window.grid, Qt::Key_Q);
  QCOMPARE(window.calls.size(), 1);
  QCOMPARE(window.calls.front().key, 'q');
  QVERIFY(window.grid->isEditorOpen());
  QCOMPARE(window.grid->cell(0, 0), QStringLiteral("abq"));
}

void PlatformTest::controlCharactersOnTheGridOpenNoEditor_data() {
  QTest::addColumn<QString>("keys");
  QTest::addColumn<int>("hookKey");
  QTest::newRow("enter") << "[Enter]" << 13;
  QTest::newRow("escape") << "[Escape]" << 27;
  QTest::newRow("ctrl+v") << "[Ctrl+V]" << 22;
  QTest::newRow("ctrl+a") << "[Ctrl+A]" << 1;
}

// These characters reach the hook, but they neither open the editor nor change the cell, and the
// focus stays on the grid. Backspace is a control character too, yet it does open the editor, so
// it is tested with the typed letters instead.
void PlatformTest::controlCharactersOnTheGridOpenNoEditor() {
  QFETCH(QString, keys);
  QFETCH(int, hookKey);
  GridWindow window;
  QVERIFY(driver::ShowAndActivate(window));
  driver::TypeKeys(window, keys);
  QCOMPARE(window.calls.size(), 1);
  QCOMPARE(int(window.calls.front().key), hookKey);
  QVERIFY(!window.calls.front().editorOpen);
  QVERIFY(!window.grid->isEditorOpen());
  QCOMPARE(window.grid->cell(0, 0), QStringLiteral("ab"));
  QCOMPARE(QApplication::focusWidget(), window.grid);
}

void PlatformTest::keysThatTypeNothingSkipTheHook() {
  GridWindow window;
  QVERIFY(driver::ShowAndActivate(window));
  // The arrows lead from row 0 to 1, to 2 and back to 1. Delete acts only inside an open editor,
  // so here it changes nothing.
  driver::TypeKeys(window, QStringLiteral("[Down][Down][Up][Delete][Alt+A]"));
  QCOMPARE(window.grid->currentRow(), 1);
  QVERIFY(window.calls.isEmpty());
  QVERIFY(!window.grid->isEditorOpen());
}

// Tab closes the editor and passes the focus on in one press. It keeps the text typed so far and
// does not move to another row.
void PlatformTest::tabLeavesTheEditorForTheNextControl() {
  GridWindow window;
  QVERIFY(driver::ShowAndActivate(window));
  driver::TypeKeys(window, QStringLiteral("[F2]c[Tab]"));
  QVERIFY(!window.grid->isEditorOpen());
  QCOMPARE(QApplication::focusWidget(), window.next);
  QCOMPARE(window.grid->cell(0, 0), QStringLiteral("abc"));
  QCOMPARE(window.grid->currentRow(), 0);
}

void PlatformTest::clickOnTheCurrentCellOpensTheEditor() {
  GridWindow window;
  QVERIFY(driver::ShowAndActivate(window));
  driver::ClickCell(window, *window.grid, 0, 1);  // another cell: made current, no editor
  QCOMPARE(window.grid->currentRow(), 1);
  QVERIFY(!window.grid->isEditorOpen());
  driver::ClickCell(window, *window.grid, 0, 1);
  // The editor need not be open as soon as the click returns, so the check is repeated for a
  // while.
  QTRY_VERIFY(window.grid->isEditorOpen());
  auto* editor = qobject_cast<QLineEdit*>(window.grid->editor());
  QVERIFY(editor);
  window.grid->setCell(0, 1, QStringLiteral("kl"));  // a stored cell reaches the open editor
  QCOMPARE(editor->text(), QStringLiteral("kl"));
  driver::ClickCell(window, *window.grid, 0, 0);
  QVERIFY(!window.grid->isEditorOpen());
  QCOMPARE(window.grid->currentRow(), 0);
}

void PlatformTest::readOnlyGridDoesNotSearchOrEdit() {
  GridWindow window;
  window.grid->setEditable(false);
  // An x in the last row is what a search by typed letter would jump to. The current row staying
  // at 0 shows that there is no such search; the hook still gets the x once.
  window.grid->setCell(0, 2, QStringLiteral("x"));
  QVERIFY(driver::ShowAndActivate(window));
  driver::TypeKeys(window, QStringLiteral("x[F2]"));
  QCOMPARE(window.grid->currentRow(), 0);
  QVERIFY(!window.grid->isEditorOpen());
  QCOMPARE(window.calls.size(), 1);
  QCOMPARE(window.calls.front().key, 'x');
}

void PlatformTest::defaultDrawingPreparesTheCanvas() {
  GridWindow window;
  struct Drawn {
    int row;
    QColor brush;
    platform::CellState state;
  };
  QVector<Drawn> drawn;
  window.grid->setOnDrawCell([&drawn](platform::StringGrid&, platform::Canvas& canvas, int, int row, const QRect& rect,
                                      platform::CellState state) {
    QCOMPARE(rect.size(), QSize(platform::StringGrid::CellSize, platform::StringGrid::CellSize));
    drawn.append({row, canvas.brushColour(), state});
  });
  // With the focus on the button, row 0 is still the selected cell but no cell is focused, so the
  // two states can be told apart.
  window.next->setFocus();
  QVERIFY(driver::ShowAndActivate(window));
  const QPalette palette = window.grid->palette();
  for (const bool defaultDrawing : {true, false}) {
    window.grid->setDefaultDrawing(defaultDrawing);
    // Showing the window may already have drawn the cells; only the drawing done by grab is to be
    // counted.
    drawn.clear();
    // grab draws the viewport before it returns, so the three cells are recorded by the next line.
    window.grid->viewport()->grab();
    QCOMPARE(drawn.size(), 3);
    for (const Drawn& cell : drawn) {
      const bool selected = cell.row == 0;  // the current cell, in a grid without the focus
      QCOMPARE(cell.state.selected, selected);
      QVERIFY(!cell.state.focused);
      // Default drawing decides only the brush the canvas starts with: on, row 0 gets the
      // highlight colour; off, all three rows get the base colour. The state passed to the hook is
      // the same in both cases.
      const bool highlighted = defaultDrawing && selected;
      QCOMPARE(cell.brush, palette.color(highlighted ? QPalette::Highlight : QPalette::Base));
    }
  }
}

QTEST_MAIN(PlatformTest)
#include "PlatformTest.moc"
