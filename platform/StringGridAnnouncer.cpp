/*
 * Turns changes of the grid's focus, data and selection into events about single cells, sent
 * through NotifyCell. The focus runs in a cycle: announceCurrentCell remembers the cell it
 * announces, and focusLeaves forgets it, so the next announcement counts as an arrival. A pressed
 * button holds announcements back, so pressEnds has to come before the call that announces a
 * clicked cell.
 */
#include "StringGridAnnouncer.h"

#include <utility>

#include "StringGrid.h"
#include "StringGridAccessible.h"

namespace platform {

// The names are stored at row * columnCount + column, so cellCount must cover every row and
// column. They start out empty.
StringGridAnnouncer::StringGridAnnouncer(StringGrid& grid, int cellCount)
    : grid_(grid), announcedNames_(static_cast<std::size_t>(cellCount)) {}

// std::exchange clears the arrival cell before the event goes out, so isArrivalCell already
// answers false to a tool that reacts at once.
void StringGridAnnouncer::focusLeaves() {
  arriving_ = false;
  pressed_ = false;
  announcedFocus_ = QPersistentModelIndex();
  // The cell the focus came in on reads its own description again.
  notify(std::exchange(arrivalCell_, QPersistentModelIndex()), QAccessible::DescriptionChanged);
}

void StringGridAnnouncer::announceCurrentCell() {
  if (pressed_) return;
  arriving_ = false;
  const QModelIndex current = grid_.currentIndex();
  if (!current.isValid() || !grid_.hasFocusForCells() || current == announcedFocus_) return;
  const bool arriving = !announcedFocus_.isValid();
  // Coming in on A makes A the arrival cell. Moving on to B clears it, announces B, then reports
  // A's description as changed. A further move to C finds both indexes invalid and sends only the
  // focus event. The members are set before the first event so that queries made during it see the
  // new state.
  const QPersistentModelIndex left = arrivalCell_;
  announcedFocus_ = current;
  arrivalCell_ = arriving ? announcedFocus_ : QPersistentModelIndex();
  notify(current, QAccessible::Focus);
  if (left != arrivalCell_) notify(left, QAccessible::DescriptionChanged);
}

bool StringGridAnnouncer::isArrivalCell(int column, int row) const {
  // Without the validity test, no arrival cell would equal the invalid index of a place outside
  // the model.
  return arrivalCell_.isValid() && arrivalCell_ == grid_.model()->index(row, column);
}

void StringGridAnnouncer::cellsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                       const QList<int>& roles) {
  // Qt passes an empty role list when any role may have changed.
  const bool textChanged = roles.isEmpty() || roles.contains(Qt::DisplayRole);
  const bool descriptionChanged = roles.isEmpty() || roles.contains(Qt::AccessibleDescriptionRole);
  for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
    for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
      QString& announced = announcedNames_[static_cast<std::size_t>(row * grid_.columnCount() + column)];
      const QString name = AccessibleCellName(grid_.cell(column, row));
      // The name is stored even while accessibility is inactive and NotifyCell sends nothing, so
      // later changes are compared with the current text.
      if (textChanged && name != announced) {
        announced = name;
        NotifyCell(grid_, column, row, QAccessible::NameChanged);
      }
      if (descriptionChanged) NotifyCell(grid_, column, row, QAccessible::DescriptionChanged);
    }
  }
}

// QTableView numbers the cells of its selection events counting its hidden
// headers; the grid's table has none.
void StringGridAnnouncer::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  if (!QAccessible::isActive()) return;
  for (const QModelIndex& index : selected.indexes()) notify(index, QAccessible::SelectionAdd);
  for (const QModelIndex& index : deselected.indexes()) notify(index, QAccessible::SelectionRemove);
}

void StringGridAnnouncer::notify(const QModelIndex& cell, QAccessible::Event type) {
  // focusLeaves and announceCurrentCell rely on invalid indexes being dropped here.
  if (cell.isValid()) NotifyCell(grid_, cell.column(), cell.row(), type);
}

}  // namespace platform
