/*
 * Presents a grid to assistive tools through Qt's accessibility interfaces as a table that builds
 * its cells and headers on demand. The table interface translates between table and grid
 * coordinates, which swap when the grid reads by columns, and keeps the ids of the parts it has
 * registered with Qt. A part holds just the grid and its position, and reads text, state and
 * geometry from the grid at each question, so it has nothing to refresh when a cell changes.
 * NotifyCell sends events about single cells through the same lookup that the tools' own questions
 * use.
 */
#include "StringGridAccessible.h"

#include <QItemSelectionModel>
#include <QWidget>
#include <algorithm>

#include "AccessibleFactory.h"
#include "StringGrid.h"

namespace platform {
namespace {

// Null when Qt has no interface for the grid or one of another class; callers test for that.
StringGridAccessible* Table(StringGrid* grid) {
  return dynamic_cast<StringGridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

// A list of one header or of none, the form in which Qt's cell interface returns headers. The
// section is a row or column of the table, not of the grid.
QList<QAccessibleInterface*> Header(StringGrid* grid, Qt::Orientation orientation, int section) {
  const StringGridAccessible* table = Table(grid);
  QAccessibleInterface* header = table ? table->header(orientation, section) : nullptr;
  return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
}

// A grid cell's row and column in its table.
int TableRow(const StringGrid& grid, int row, int column) { return grid.readsByColumns() ? column : row; }
// With reading by columns, the cell at grid column 1, row 3 stands in table row 1, table column 3;
// otherwise in table row 3, table column 1.
int TableColumn(const StringGrid& grid, int row, int column) { return grid.readsByColumns() ? row : column; }

// A part of a grid's table that has no object, no children and a text that
// only the grid sets: a header or a cell.
class StringGridPartAccessible : public QAccessibleInterface {
public:
  explicit StringGridPartAccessible(StringGrid* grid) : grid_(grid) {}

  // Without an object Qt cannot look a part up by QObject, so the table registers each part and
  // finds it again by its id.
  QObject* object() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

protected:
  // Becomes null when the grid is destroyed, which lets isValid answer for a part that is asked
  // after that.
  QPointer<StringGrid> grid_;
};

class StringGridHeaderAccessible : public StringGridPartAccessible {
public:
  StringGridHeaderAccessible(StringGrid* grid, Qt::Orientation orientation, int section)
      : StringGridPartAccessible(grid), orientation_(orientation), section_(section) {}

  // The order matters: sectionCount uses the table without a test of its own, so the grid and its
  // table are checked first. A change of reading direction can also leave a section beyond the
  // table's count.
  bool isValid() const override { return grid_ && Table(grid_) && section_ < sectionCount(); }
  QAccessible::Role role() const override {
    return orientation_ == Qt::Vertical ? QAccessible::RowHeader : QAccessible::ColumnHeader;
  }
  QAccessible::State state() const override { return {}; }
  QRect rect() const override { return {}; }
  // The description serves as the header's name. It is fetched from the table at each call, so a
  // later change of the grid's descriptions shows without a new header.
  QString text(QAccessible::Text t) const override {
    if (!isValid() || t != QAccessible::Name) return {};
    const StringGridAccessible* table = Table(grid_);
    return orientation_ == Qt::Vertical ? table->rowDescription(section_) : table->columnDescription(section_);
  }

private:
  int sectionCount() const {
    const StringGridAccessible* table = Table(grid_);
    return orientation_ == Qt::Vertical ? table->rowCount() : table->columnCount();
  }

  Qt::Orientation orientation_;
  // Counted in the table's order, so it already takes the reading direction into account.
  int section_;
};

class StringGridCellAccessible : public StringGridPartAccessible, public QAccessibleTableCellInterface {
public:
  StringGridCellAccessible(StringGrid* grid, int row, int column)
      : StringGridPartAccessible(grid), row_(row), column_(column) {}

  // Does not ask whether the grid is silenced, unlike the table's isValid: a cell stays valid
  // while the table drops the view's events.
  bool isValid() const override { return grid_ && row_ < grid_->rowCount() && column_ < grid_->columnCount(); }
  QAccessible::Role role() const override { return QAccessible::Cell; }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    const QModelIndex index = modelIndex();
    state.selectable = true;
    state.selected = grid_->selectionModel()->isSelected(index);
    state.focusable = grid_->focusPolicy() != Qt::NoFocus;
    // Asks the grid rather than the widget's focus, since an editor can stand for the cell and a
    // pressed mouse button withholds the focus.
    state.focused = grid_->cellHasFocus(column_, row_);
    state.editable = grid_->isEditable();
    state.readOnly = !grid_->isEditable();
    state.invisible = !grid_->isVisible();
    return state;
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect cell = grid_->visualRect(modelIndex());
    // visualRect is relative to the viewport, whereas assistive tools expect screen coordinates.
    return {grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
  }

  QString text(QAccessible::Text t) const override {
    if (!isValid()) return {};
    switch (t) {
      case QAccessible::Name: return AccessibleCellName(grid_->cell(column_, row_));
      case QAccessible::Description: return grid_->accessibleCellDescription(column_, row_);
      default: return {};
    }
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
  }

  bool isSelected() const override { return isValid() && grid_->selectionModel()->isSelected(modelIndex()); }
  QList<QAccessibleInterface*> columnHeaderCells() const override {
    // isValid runs first, so the index is not computed from a null grid here.
    return isValid() ? Header(grid_, Qt::Horizontal, columnIndex()) : QList<QAccessibleInterface*>{};
  }
  QList<QAccessibleInterface*> rowHeaderCells() const override {
    return isValid() ? Header(grid_, Qt::Vertical, rowIndex()) : QList<QAccessibleInterface*>{};
  }
  int columnIndex() const override { return TableColumn(*grid_, row_, column_); }
  int rowIndex() const override { return TableRow(*grid_, row_, column_); }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

private:
  QModelIndex modelIndex() const { return grid_->model()->index(row_, column_); }

  // The cell's place in the grid, not in the table.
  int row_;
  int column_;
};

}  // namespace

// The cell ids are laid out for the grid's size at this moment. Both header lists take the larger
// dimension because the reading direction may be set later: a grid of 3 columns and 5 rows gets 5
// places in each, enough for either direction.
StringGridAccessible::StringGridAccessible(StringGrid* grid)
    : QAccessibleObject(grid),
      cellIds_(static_cast<std::size_t>(grid->rowCount() * grid->columnCount()), 0),
      rowHeaderIds_(static_cast<std::size_t>(std::max(grid->rowCount(), grid->columnCount())), 0),
      columnHeaderIds_(rowHeaderIds_.size(), 0) {}

// The parts have no QObject whose destruction would remove them from Qt's registry, so the table
// deletes those it registered. An id of 0 marks a part that was not created.
StringGridAccessible::~StringGridAccessible() {
  for (const std::vector<QAccessible::Id>* ids : {&cellIds_, &rowHeaderIds_, &columnHeaderIds_}) {
    for (const QAccessible::Id id : *ids) {
      if (id) QAccessible::deleteAccessibleInterface(id);
    }
  }
}

StringGrid* StringGridAccessible::grid() const { return static_cast<StringGrid*>(object()); }

bool StringGridAccessible::isValid() const { return QAccessibleObject::isValid() && !grid()->isSilenced(); }

QAccessible::Role StringGridAccessible::role() const { return QAccessible::Table; }

QAccessible::State StringGridAccessible::state() const {
  QAccessible::State state;
  const StringGrid* view = grid();
  state.focusable = view->focusPolicy() != Qt::NoFocus;
  state.focused = view->hasFocus();
  state.invisible = !view->isVisible();
  state.disabled = !view->isEnabled();
  state.multiSelectable = view->selectionMode() != QAbstractItemView::SingleSelection;
  return state;
}

QString StringGridAccessible::text(QAccessible::Text t) const {
  switch (t) {
    case QAccessible::Name: return grid()->accessibleName();
    case QAccessible::Description: return grid()->accessibleDescription();
    default: return {};
  }
}

QRect StringGridAccessible::rect() const {
  const StringGrid* view = grid();
  return {view->mapToGlobal(QPoint(0, 0)), view->size()};
}

QAccessibleInterface* StringGridAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(grid()->parentWidget());
}

QAccessibleInterface* StringGridAccessible::child(int index) const {
  const int columns = columnCount();
  // Also keeps the division below from a zero column count, as childCount is 0 then. In a table of
  // 4 columns, index 10 gives row 2, column 2.
  if (index < 0 || index >= childCount()) return nullptr;
  return cellAt(index / columns, index % columns);
}

int StringGridAccessible::childCount() const { return rowCount() * columnCount(); }

int StringGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Headers name the table as their parent too, but have no cell interface and so get -1 below. In
  // a table of 4 columns, the cell in row 2, column 1 gets 9, the inverse of child.
  if (!child || child->parent() != this) return -1;
  const QAccessibleTableCellInterface* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
  return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface* StringGridAccessible::childAt(int x, int y) const {
  const StringGrid* view = grid();
  // Screen coordinates become viewport coordinates, the reverse of a cell's rect. A point on no
  // cell gives an invalid index and so null.
  const QModelIndex index = view->indexAt(view->viewport()->mapFromGlobal(QPoint(x, y)));
  return index.isValid() ? gridCell(index.column(), index.row()) : nullptr;
}

QAccessibleInterface* StringGridAccessible::focusChild() const {
  const QModelIndex current = grid()->currentIndex();
  return current.isValid() && grid()->cellHasFocus(current.column(), current.row())
             ? gridCell(current.column(), current.row())
             : nullptr;
}

void* StringGridAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
}

// Takes table coordinates and checks them against the table's own counts before turning them into
// grid coordinates for gridCell.
QAccessibleInterface* StringGridAccessible::cellAt(int row, int column) const {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
  const bool byColumns = grid()->readsByColumns();
  return gridCell(byColumns ? row : column, byColumns ? column : row);
}

QAccessibleInterface* StringGridAccessible::gridCell(int column, int row) const {
  const StringGrid* view = grid();
  if (row < 0 || row >= view->rowCount() || column < 0 || column >= view->columnCount()) return nullptr;
  // The place depends on the grid's order alone, so a change of reading direction keeps each
  // cell's id. With 5 columns, column 2 of row 3 is place 17.
  QAccessible::Id& id = cellIds_[static_cast<std::size_t>(row * view->columnCount() + column)];
  // Created at the first request and reused afterwards, so that tools meet the same interface and
  // id for a cell each time.
  if (!id) id = QAccessible::registerAccessibleInterface(new StringGridCellAccessible(grid(), row, column));
  return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* StringGridAccessible::header(Qt::Orientation orientation, int section) const {
  const bool rows = orientation == Qt::Vertical;
  std::vector<QAccessible::Id>& ids = rows ? rowHeaderIds_ : columnHeaderIds_;
  // May be read before the range check, because a section outside the description list yields an
  // empty string.
  const QString description = rows ? rowDescription(section) : columnDescription(section);
  if (section < 0 || section >= static_cast<int>(ids.size()) || description.isEmpty()) return nullptr;
  QAccessible::Id& id = ids[static_cast<std::size_t>(section)];
  if (!id) id = QAccessible::registerAccessibleInterface(new StringGridHeaderAccessible(grid(), orientation, section));
  return QAccessible::accessibleInterface(id);
}

// When the grid reads by columns, a table column is a grid row, so the grid's row descriptions
// apply. The counts and selection queries swap in the same way.
QString StringGridAccessible::columnDescription(int column) const {
  return grid()->readsByColumns() ? grid()->rowDescription(column) : grid()->columnDescription(column);
}

QString StringGridAccessible::rowDescription(int row) const {
  return grid()->readsByColumns() ? grid()->columnDescription(row) : grid()->rowDescription(row);
}

int StringGridAccessible::columnCount() const {
  return grid()->readsByColumns() ? grid()->rowCount() : grid()->columnCount();
}

int StringGridAccessible::rowCount() const {
  return grid()->readsByColumns() ? grid()->columnCount() : grid()->rowCount();
}

int StringGridAccessible::selectedCellCount() const {
  // The number of selected cells is the same in either reading direction, so nothing is swapped
  // here.
  return static_cast<int>(grid()->selectionModel()->selectedIndexes().size());
}

int StringGridAccessible::selectedColumnCount() const { return static_cast<int>(selectedColumns().size()); }

int StringGridAccessible::selectedRowCount() const { return static_cast<int>(selectedRows().size()); }

QList<QAccessibleInterface*> StringGridAccessible::selectedCells() const {
  QList<QAccessibleInterface*> cells;
  for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) {
    // Selection indexes are in grid coordinates, hence gridCell rather than cellAt.
    cells.append(gridCell(index.column(), index.row()));
  }
  return cells;
}

QList<int> StringGridAccessible::selectedColumns() const {
  QList<int> columns;
  // Walks the table's columns and returns table numbers, leaving the swap to isColumnSelected.
  for (int column = 0; column < columnCount(); ++column) {
    if (isColumnSelected(column)) columns.append(column);
  }
  return columns;
}

QList<int> StringGridAccessible::selectedRows() const {
  QList<int> rows;
  for (int row = 0; row < rowCount(); ++row) {
    if (isRowSelected(row)) rows.append(row);
  }
  return rows;
}

bool StringGridAccessible::isColumnSelected(int column) const {
  const QItemSelectionModel* selection = grid()->selectionModel();
  // Qt counts a row or column as selected when all its items are, so a partly selected one is left
  // out of the lists above.
  return grid()->readsByColumns() ? selection->isRowSelected(column, QModelIndex())
                                  : selection->isColumnSelected(column, QModelIndex());
}

bool StringGridAccessible::isRowSelected(int row) const {
  const QItemSelectionModel* selection = grid()->selectionModel();
  return grid()->readsByColumns() ? selection->isColumnSelected(row, QModelIndex())
                                  : selection->isRowSelected(row, QModelIndex());
}

// Takes grid coordinates, whichever way the table reads. A cell out of range sends nothing.
void NotifyCell(StringGrid& grid, int column, int row, QAccessible::Event type) {
  // Leaves before the lookup, so no interfaces are created while no assistive tool is listening.
  if (!QAccessible::isActive()) return;
  const StringGridAccessible* table = Table(&grid);
  QAccessibleInterface* cell = table ? table->gridCell(column, row) : nullptr;
  if (!cell) return;
  // Built on the interface, since a cell has no object that could identify it in the event.
  QAccessibleEvent event(cell, type);
  QAccessible::updateAccessibility(&event);
}

QString AccessibleCellName(const QString& text) { return text.trimmed(); }

void InstallStringGridAccessible() { InstallAccessibleFactory<StringGrid, StringGridAccessible>(); }

}  // namespace platform
