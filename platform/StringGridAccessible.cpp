/*
 * Answers accessibility queries about a StringGrid by mapping table places to grid cells and
 * making an interface for each part only when it is asked for. Two coordinate systems meet here:
 * the table interface speaks of table rows and columns, while gridCell, the cell objects and
 * NotifyCell use the grid's own. The lookups by index, point, focus and selection end in gridCell,
 * and header serves the headers; both hand out interfaces through registered, which keeps their
 * ids. The parts store only a place and read text and state from the grid at each call.
 */
#include "StringGridAccessible.h"

#include <QAccessibleObject>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWidget>
#include <map>
#include <tuple>

#include "AccessibleFactory.h"
#include "StringGrid.h"

namespace platform {
namespace {

class StringGridAccessible : public QAccessibleObject, public QAccessibleTableInterface {
public:
  explicit StringGridAccessible(StringGrid* grid) : QAccessibleObject(grid) {}

  // Qt's accessibility cache holds the registered parts, and the table keeps only their ids, so
  // they must be deleted here or they would outlive it.
  ~StringGridAccessible() override {
    for (const auto& [part, id] : partIds_) QAccessible::deleteAccessibleInterface(id);
  }

  // The base check comes first because it finds out whether the grid still exists; only then may
  // grid() be dereferenced.
  bool isValid() const override { return QAccessibleObject::isValid() && !grid()->isSilenced(); }
  QAccessible::Role role() const override { return QAccessible::Table; }

  QAccessible::State state() const override {
    QAccessible::State state;
    const StringGrid* view = grid();
    state.focusable = view->focusPolicy() != Qt::NoFocus;
    state.focused = view->hasFocus();
    state.invisible = !view->isVisible();
    state.disabled = !view->isEnabled();
    state.multiSelectable = view->selectionMode() != QAbstractItemView::SingleSelection;
    return state;
  }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: return grid()->accessibleName();
      case QAccessible::Description: return grid()->accessibleDescription();
      default: return {};
    }
  }

  QRect rect() const override { return {grid()->mapToGlobal(QPoint(0, 0)), grid()->size()}; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid()->parentWidget()); }

  // Children are numbered row by row in table coordinates: with 4 columns, index 6 is row 6 / 4 =
  // 1, column 6 % 4 = 2. The range check must precede the division, since a table without columns
  // has childCount 0 and so refuses every index before dividing by zero.
  QAccessibleInterface* child(int index) const override {
    const int columns = columnCount();
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / columns, index % columns);
  }

  int childCount() const override { return rowCount() * columnCount(); }

  // The inverse of child: row 1, column 2 of 4 columns gives 1 * 4 + 2 = 6. A header also has this
  // table as its parent, but it offers no cell interface and so yields -1. The const_cast is there
  // because tableCellInterface is not a const method.
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || child->parent() != this) return -1;
    const QAccessibleTableCellInterface* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    return cell ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
  }

  // indexAt expects viewport coordinates, so the screen point is converted first. The index it
  // returns is already a place in the grid, which is why this goes to gridCell and not to cellAt,
  // where the place could be swapped a second time.
  QAccessibleInterface* childAt(int x, int y) const override {
    const QModelIndex index = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? gridCell(index.column(), index.row()) : nullptr;
  }

  QAccessibleInterface* focusChild() const override {
    const QModelIndex current = grid()->currentIndex();
    return grid()->cellHasFocus(current.column(), current.row()) ? gridCell(current.column(), current.row()) : nullptr;
  }

  // The explicit cast matters: the table interface is a second base class with an address of its
  // own, and a void pointer made from plain this would not point to it.
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this) : nullptr;
  }

  // Turns a table place into a grid place; note that gridCell takes the column first. With 3 grid
  // columns and 5 grid rows read by columns, the table has 3 rows and 5 columns, and cellAt(2, 4)
  // is grid column 2, grid row 4.
  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
    const bool byColumns = grid()->readsByColumns();
    return gridCell(byColumns ? row : column, byColumns ? column : row);
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int column) const override { return description(Qt::Horizontal, column); }
  QString rowDescription(int row) const override { return description(Qt::Vertical, row); }
  int columnCount() const override { return sectionCount(Qt::Horizontal); }
  int rowCount() const override { return sectionCount(Qt::Vertical); }

  int selectedCellCount() const override {
    return static_cast<int>(grid()->selectionModel()->selectedIndexes().size());
  }
  int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
  int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }

  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (const QModelIndex& index : grid()->selectionModel()->selectedIndexes()) {
      cells.append(gridCell(index.column(), index.row()));
    }
    return cells;
  }

  // A section is listed only if the selection model reports the whole grid row or column as
  // selected; single selected cells show up in selectedCells alone.
  QList<int> selectedColumns() const override { return selectedSections(Qt::Horizontal); }
  QList<int> selectedRows() const override { return selectedSections(Qt::Vertical); }
  bool isColumnSelected(int column) const override { return sectionSelected(Qt::Horizontal, column); }
  bool isRowSelected(int row) const override { return sectionSelected(Qt::Vertical, row); }

  // The selection is the player's: assistive tools read it but do not change it.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // There is nothing to refresh here, as counts and descriptions are read from the grid whenever
  // they are asked for.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // The table's rows (Qt::Vertical) or columns, whichever way it reads the grid.
  int sectionCount(Qt::Orientation orientation) const {
    return readsGridRows(orientation) ? grid()->rowCount() : grid()->columnCount();
  }
  QString description(Qt::Orientation orientation, int section) const {
    return readsGridRows(orientation) ? grid()->rowDescription(section) : grid()->columnDescription(section);
  }
  // The header of a row or a column, or null where the grid gives that row or
  // column no description.
  QAccessibleInterface* header(Qt::Orientation orientation, int section) const;
  // The cell at a place of the grid, whichever way the table reads it.
  QAccessibleInterface* gridCell(int column, int row) const;

private:
  // object() becomes null once the grid is destroyed, so callers have to check isValid before
  // using the other methods.
  StringGrid* grid() const { return static_cast<StringGrid*>(object()); }
  bool readsGridRows(Qt::Orientation orientation) const {
    // The comparison works as an exclusive or: table rows are grid rows unless the grid reads by
    // columns, and table columns are grid rows only if it does.
    return (orientation == Qt::Vertical) != grid()->readsByColumns();
  }
  bool sectionSelected(Qt::Orientation orientation, int section) const {
    const QItemSelectionModel* selection = grid()->selectionModel();
    return readsGridRows(orientation) ? selection->isRowSelected(section, QModelIndex())
                                      : selection->isColumnSelected(section, QModelIndex());
  }
  QList<int> selectedSections(Qt::Orientation orientation) const {
    QList<int> sections;
    for (int section = 0; section < sectionCount(orientation); ++section) {
      if (sectionSelected(orientation, section)) sections.append(section);
    }
    return sections;
  }
  // The interface registered for a part of the table, made the first time it
  // is asked for. A part's kind is CellPart or the orientation of its header.
  static constexpr int CellPart = 0;
  // The kind keeps cells and headers apart in one map. Without a distinct value, the cell at row
  // 2, column 0 and the header of section 2 would share the key {kind, 2, 0}.
  static_assert(CellPart != Qt::Horizontal && CellPart != Qt::Vertical);
  template <typename Make>
  QAccessibleInterface* registered(int kind, int first, int second, Make make) const {
    // A new key starts with id 0, which stands for not yet registered. The reference lets the new
    // id be written straight into the map, so make runs once for each key and later calls find the
    // same interface.
    QAccessible::Id& id = partIds_[{kind, first, second}];
    if (!id) id = QAccessible::registerAccessibleInterface(make());
    return QAccessible::accessibleInterface(id);
  }

  // The registered interfaces of the cells, by their row and column in the
  // grid, and of the table's row and column headers, by orientation and
  // section; only those asked for. Keyed by place, not sized: the grid gains
  // its rows and columns after its table may have been made.
  mutable std::map<std::tuple<int, int, int>, QAccessible::Id> partIds_;
};

// Gives null when the grid's interface is missing or of another class, so callers must test the
// result.
StringGridAccessible* Table(StringGrid* grid) {
  return dynamic_cast<StringGridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

// A part of a grid's table that has no object, no children and a text that
// only the grid sets: a header or a cell.
class StringGridPartAccessible : public QAccessibleInterface {
public:
  explicit StringGridPartAccessible(StringGrid* grid) : grid_(grid) {}

  QObject* object() const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

protected:
  // Qt can still hold a part when the grid is destroyed; the guarded pointer then turns null,
  // which the isValid methods of the derived classes test first.
  QPointer<StringGrid> grid_;
};

// Orientation and section are in the table's terms, not the grid's. The section is not checked for
// being negative, since StringGridAccessible::header refuses such values before making one.
class StringGridHeaderAccessible : public StringGridPartAccessible {
public:
  StringGridHeaderAccessible(StringGrid* grid, Qt::Orientation orientation, int section)
      : StringGridPartAccessible(grid), orientation_(orientation), section_(section) {}

  bool isValid() const override { return grid_ && Table(grid_) && section_ < Table(grid_)->sectionCount(orientation_); }
  QAccessible::Role role() const override {
    return orientation_ == Qt::Vertical ? QAccessible::RowHeader : QAccessible::ColumnHeader;
  }
  QAccessible::State state() const override { return {}; }
  // The grid's headers are hidden, so they have no place on the screen to report.
  QRect rect() const override { return {}; }
  QString text(QAccessible::Text t) const override {
    return isValid() && t == QAccessible::Name ? Table(grid_)->description(orientation_, section_) : QString();
  }

private:
  Qt::Orientation orientation_;
  int section_;
};

class StringGridCellAccessible : public StringGridPartAccessible, public QAccessibleTableCellInterface {
public:
  StringGridCellAccessible(StringGrid* grid, int row, int column)
      : StringGridPartAccessible(grid), row_(row), column_(column) {}

  // A registered cell stays in the map if the grid shrinks, and reports itself invalid while its
  // place is out of range.
  bool isValid() const override { return grid_ && row_ < grid_->rowCount() && column_ < grid_->columnCount(); }
  QAccessible::Role role() const override { return QAccessible::Cell; }

  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) return state;
    state.selectable = true;
    state.selected = isSelected();
    state.focusable = grid_->focusPolicy() != Qt::NoFocus;
    state.focused = grid_->cellHasFocus(column_, row_);
    state.editable = grid_->isEditable();
    state.readOnly = !grid_->isEditable();
    // This follows the grid as a whole: scrolling a cell out of view does not set it.
    state.invisible = !grid_->isVisible();
    return state;
  }

  QRect rect() const override {
    if (!isValid()) return {};
    const QRect cell = grid_->visualRect(modelIndex());
    // visualRect is relative to the viewport, so the corner is mapped to the screen while the size
    // stays as it is.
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
  QList<QAccessibleInterface*> columnHeaderCells() const override { return header(Qt::Horizontal); }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return header(Qt::Vertical); }
  // With rowIndex, this undoes the swap in cellAt: when read by columns, grid row 4, column 2 is
  // table column 4, row 2.
  int columnIndex() const override { return grid_->readsByColumns() ? row_ : column_; }
  int rowIndex() const override { return grid_->readsByColumns() ? column_ : row_; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

private:
  QModelIndex modelIndex() const { return grid_->model()->index(row_, column_); }

  // The list holds one header, or none where the cell is invalid or its section has no
  // description. The section is passed in table terms, as the table's header method expects, and
  // is worked out only after isValid has confirmed the grid.
  QList<QAccessibleInterface*> header(Qt::Orientation orientation) const {
    const StringGridAccessible* table = isValid() ? Table(grid_) : nullptr;
    QAccessibleInterface* header =
        table ? table->header(orientation, orientation == Qt::Vertical ? rowIndex() : columnIndex()) : nullptr;
    return header ? QList<QAccessibleInterface*>{header} : QList<QAccessibleInterface*>{};
  }

  // The cell's place in the grid, not in the table.
  int row_;
  int column_;
};

// Defined down here because it needs the complete cell class. Checking the range first keeps
// places outside the grid from being entered in the map.
QAccessibleInterface* StringGridAccessible::gridCell(int column, int row) const {
  const StringGrid* view = grid();
  if (row < 0 || row >= view->rowCount() || column < 0 || column >= view->columnCount()) return nullptr;
  return registered(CellPart, row, column, [&] { return new StringGridCellAccessible(grid(), row, column); });
}

// The description is tested at each call, so a header already registered is withheld once its text
// becomes empty.
QAccessibleInterface* StringGridAccessible::header(Qt::Orientation orientation, int section) const {
  if (section < 0 || section >= sectionCount(orientation) || description(orientation, section).isEmpty()) return nullptr;
  return registered(orientation, section, 0,
                    [&] { return new StringGridHeaderAccessible(grid(), orientation, section); });
}

}  // namespace

// Takes grid coordinates and does nothing for a place outside the grid. Testing isActive first
// avoids creating interfaces when nobody listens. Neither this function nor a cell's isValid asks
// whether the grid is silenced, so these events go out while the table reports itself invalid.
void NotifyCell(StringGrid& grid, int column, int row, QAccessible::Event type) {
  if (!QAccessible::isActive()) return;
  const StringGridAccessible* table = Table(&grid);
  QAccessibleInterface* cell = table ? table->gridCell(column, row) : nullptr;
  if (!cell) return;
  QAccessibleEvent event(cell, type);
  QAccessible::updateAccessibility(&event);
}

// The cell's name and the announcer's comparison both come from here, so a change from "5" to "5 "
// leaves the name the same and causes no event.
QString AccessibleCellName(const QString& text) { return text.trimmed(); }

void InstallStringGridAccessible() { InstallAccessibleFactory<StringGrid, StringGridAccessible>(); }

}  // namespace platform
