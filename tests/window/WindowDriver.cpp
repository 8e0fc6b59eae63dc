/*
 * Turns test steps into synthetic Qt input and reads grids back as strings that tests can compare.
 * Keys and clicks are sent to the top-level window's QWindow, so Qt's own focus and hit testing
 * pick the receiver. That needs a native window, so ShowAndActivate comes before TypeKeys or a
 * click. Cell clicks reduce to a point in the grid's viewport and then to one in the window.
 */
#include "WindowDriver.h"

#include <QTest>
#include <QWindow>
#include <map>

namespace driver {
namespace {

struct NamedKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};

// Built once on the first call; TypeKeys relies on getting the same map each time when it compares
// find() with end(). Names match exactly, including case.
const std::map<QString, NamedKey>& NamedKeys() {
  static const std::map<QString, NamedKey> keys{
      {QStringLiteral("Up"), {Qt::Key_Up, Qt::NoModifier}},
      {QStringLiteral("Down"), {Qt::Key_Down, Qt::NoModifier}},
      {QStringLiteral("Left"), {Qt::Key_Left, Qt::NoModifier}},
      {QStringLiteral("Right"), {Qt::Key_Right, Qt::NoModifier}},
      {QStringLiteral("Home"), {Qt::Key_Home, Qt::NoModifier}},
      {QStringLiteral("End"), {Qt::Key_End, Qt::NoModifier}},
      {QStringLiteral("Enter"), {Qt::Key_Return, Qt::NoModifier}},
      {QStringLiteral("Escape"), {Qt::Key_Escape, Qt::NoModifier}},
      {QStringLiteral("Backspace"), {Qt::Key_Backspace, Qt::NoModifier}},
      {QStringLiteral("Delete"), {Qt::Key_Delete, Qt::NoModifier}},
      {QStringLiteral("Tab"), {Qt::Key_Tab, Qt::NoModifier}},
      {QStringLiteral("Backtab"), {Qt::Key_Backtab, Qt::ShiftModifier}},
      {QStringLiteral("F2"), {Qt::Key_F2, Qt::NoModifier}},
      {QStringLiteral("Shift+Insert"), {Qt::Key_Insert, Qt::ShiftModifier}},
      {QStringLiteral("Ctrl+V"), {Qt::Key_V, Qt::ControlModifier}},
      {QStringLiteral("Ctrl+A"), {Qt::Key_A, Qt::ControlModifier}},
      {QStringLiteral("Ctrl+Home"), {Qt::Key_Home, Qt::ControlModifier}},
      {QStringLiteral("Ctrl+End"), {Qt::Key_End, Qt::ControlModifier}},
      {QStringLiteral("Ctrl+Z"), {Qt::Key_Z, Qt::ControlModifier}},
      {QStringLiteral("Alt+A"), {Qt::Key_A, Qt::AltModifier}},
  };
  return keys;
}

}  // namespace

platform::StringGrid* Grid(QWidget& window, const char* name) { return Find<platform::StringGrid>(window, name); }

bool ShowAndActivate(QWidget& window) {
  window.show();
  // Without activation no widget has the keyboard focus, and typed keys could miss the control
  // under test.
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

void TypeKeys(QWidget& window, const QString& keys) {
  QWindow* handle = window.windowHandle();
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (keys[i] == QLatin1Char('[')) {
      const qsizetype close = keys.indexOf(QLatin1Char(']'), i);
      const auto named = NamedKeys().find(keys.mid(i + 1, close - i - 1));
      // A missing bracket or unknown name aborts the whole test run, so a literal "[" cannot be
      // typed.
      if (close < 0 || named == NamedKeys().end()) qFatal("unknown key in %s", qPrintable(keys));
      QTest::keyClick(handle, named->second.key, named->second.modifiers);
      // Continues after the bracket: in "b[Down]" i goes from 1 to 6, and the loop's increment
      // ends the string at 7.
      i = close;
    } else {
      // Characters outside Latin-1 become 0 here, so plain keys must be Latin-1.
      QTest::keyClick(handle, keys[i].toLatin1());
    }
  }
}

void Click(QWidget& window, QWidget& target, QPoint point) {
  // The point is in the target's coordinates; mapTo needs the window to be an ancestor of the
  // target.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, target.mapTo(&window, point));
}

void Click(QWidget& window, QWidget& target) { Click(window, target, target.rect().center()); }

void ClickCell(QWidget& window, platform::StringGrid& grid, int column, int row) {
  // The model takes row before column, unlike cell(). The rectangle is relative to the viewport,
  // so the click targets that and not the grid.
  const QRect cell = grid.visualRect(grid.model()->index(row, column));
  Click(window, *grid.viewport(), cell.center());
}

QString Column(const platform::StringGrid& grid, int column) {
  QStringList cells;
  // Empty cells are kept, so six rows always give five separators.
  for (int row = 0; row < grid.rowCount(); ++row) cells.append(grid.cell(column, row));
  return cells.join(QLatin1Char('|'));
}

QString Rows(const platform::StringGrid& grid) {
  QStringList rows;
  for (int row = 0; row < grid.rowCount(); ++row) {
    QStringList cells;
    for (int column = 0; column < grid.columnCount(); ++column) cells.append(grid.cell(column, row));
    rows.append(cells.join(QLatin1Char(' ')));
  }
  return rows.join(QLatin1Char('/'));
}

}  // namespace driver
