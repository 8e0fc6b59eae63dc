#pragma once
// Drives a window as a user does: keys go through the window to the focused
// widget, clicks go to points of the window. Controls are found by name.
#include <QString>
#include <QStringList>
#include <QWidget>

#include "StringGrid.h"

namespace driver {

template <typename Control>
Control* Find(QWidget& window, const char* name) {
  return window.findChild<Control*>(QString::fromLatin1(name));
}

platform::StringGrid* Grid(QWidget& window, const char* name);

// Shows the window and waits until it is active; false if it never becomes so.
bool ShowAndActivate(QWidget& window);

// Types keys into the window: plain characters, and named keys in brackets:
// [Up] [Down] [Left] [Right] [Home] [End] [Enter] [Escape] [Backspace]
// [Delete] [Tab] [Backtab] [F2] [Shift+Insert] [Ctrl+V] [Ctrl+A] [Alt+A].
void TypeKeys(QWidget& window, const QString& keys);

void Click(QWidget& window, QWidget& target, QPoint point);
void Click(QWidget& window, QWidget& target);
void ClickCell(QWidget& window, platform::StringGrid& grid, int column, int row);

// The cells of one grid column, joined with "|": "B|D|A| | | ".
QString Column(const platform::StringGrid& grid, int column = 0);
// The rows of a grid, each as its cells joined with spaces, rows joined with
// "/": "0 0 0 0/1 1 0 2".
QString Rows(const platform::StringGrid& grid);

}  // namespace driver
