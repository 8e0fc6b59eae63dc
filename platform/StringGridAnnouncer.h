#pragma once
// What assistive tools hear of a StringGrid as it changes, apart from its key
// path: the focus on its current cell, its cells' names and descriptions, and
// its selection, each as an event about one cell.
//
// The focus. QTableView announces a new current cell whether or not the grid
// has the focus, and Qt announces the grid itself once its focus-in has
// returned, so a screen reader would land on the table; the grid silences
// both (StringGrid::isSilenced) while the focus arrives and the view moves,
// and the announcer sends one focus event for the current cell instead: when
// the focus has come in (once the event loop runs again), when the current
// cell moves (also when the editor closes on the way, and after the key-press
// hook when the hook moved it), and for a click when its button comes up. Orca takes a clicked
// object that has the focus by the time it handles the press for one it need
// not speak of. The cell the focus came in on carries the grid's description
// until the focus moves on, since a screen reader that enters a table through
// a cell speaks the table's name but not its description.
#include <QAccessible>
#include <QItemSelection>
#include <QPersistentModelIndex>
#include <vector>

namespace platform {

class StringGrid;

class StringGridAnnouncer {
public:
  // The grid keeps its number of cells.
  StringGridAnnouncer(StringGrid& grid, int cellCount);

  // Where the focus stands, as far as its announcement goes: arriving from the
  // grid's focus-in until the current cell is announced; pressed while a mouse
  // button is down on the grid.
  bool focusArriving() const { return arriving_; }
  bool pressed() const { return pressed_; }

  void focusArrives() { arriving_ = true; }
  void pressBegins() { pressed_ = true; }
  void pressEnds() { pressed_ = false; }
  // The focus left the grid and its editor; the next focus arrives anew.
  void focusLeaves();

  // One focus event for the current cell where the grid has the focus, unless
  // it was the last announced or a button is down.
  void announceCurrentCell();
  bool isArrivalCell(int column, int row) const;
  void cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

private:
  void notify(const QModelIndex& cell, QAccessible::Event type);

  StringGrid& grid_;
  bool arriving_ = false;
  bool pressed_ = false;
  // The cell last announced as focused since the focus came to the grid, and
  // the one that carries the grid's description because the focus came in on it.
  QPersistentModelIndex announcedFocus_;
  QPersistentModelIndex arrivalCell_;
  // The name each cell was last announced with, row by row.
  std::vector<QString> announcedNames_;
};

}  // namespace platform
