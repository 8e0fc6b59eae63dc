#pragma once
// What assistive tools see of a StringGrid: a table whose children are its
// cells, row by row, and nothing of the hidden headers. A grid that reads by
// columns is a table whose rows are the grid's columns. A cell is named by its
// text without surrounding blanks, so a cell that holds a single space reads as
// empty; its description is the grid's accessibleCellDescription. Rows and
// columns are described by the grid's row and column descriptions, which also
// name a cell's row and column header (screen readers read those, not the
// descriptions); the headers are no children of the table, as none is shown.
//
// While the grid silences the view's own notifications (see
// StringGrid::isSilenced) the table reports itself invalid, which makes Qt drop
// the events the view sends; the grid sends its own instead.
#include <QAccessibleObject>
#include <QPointer>
#include <vector>

namespace platform {

class StringGrid;

class StringGridAccessible : public QAccessibleObject, public QAccessibleTableInterface {
public:
  explicit StringGridAccessible(StringGrid* grid);
  ~StringGridAccessible() override;

  bool isValid() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  QRect rect() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QAccessibleInterface* cellAt(int row, int column) const override;
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QString columnDescription(int column) const override;
  QString rowDescription(int row) const override;
  int columnCount() const override;
  int rowCount() const override;
  int selectedCellCount() const override;
  int selectedColumnCount() const override;
  int selectedRowCount() const override;
  QList<QAccessibleInterface*> selectedCells() const override;
  QList<int> selectedColumns() const override;
  QList<int> selectedRows() const override;
  bool isColumnSelected(int column) const override;
  bool isRowSelected(int row) const override;
  // The selection is the player's: assistive tools read it but do not change it.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

  // The header of a row (Qt::Vertical) or a column, or null where the grid
  // gives that row or column no description.
  QAccessibleInterface* header(Qt::Orientation orientation, int section) const;
  // The cell at a place of the grid, whichever way the table reads it.
  QAccessibleInterface* gridCell(int column, int row) const;

private:
  StringGrid* grid() const;

  // The registered interfaces of the cells, by their place in the grid row by
  // row, and of the table's row and column headers; 0 where none was asked for
  // yet.
  mutable std::vector<QAccessible::Id> cellIds_;
  mutable std::vector<QAccessible::Id> rowHeaderIds_;
  mutable std::vector<QAccessible::Id> columnHeaderIds_;
};

// Sends an event of the given type about one cell, when accessibility is active.
void NotifyCell(StringGrid& grid, int column, int row, QAccessible::Event type);

// The name a cell's text gives it.
QString AccessibleCellName(const QString& text);

void InstallStringGridAccessible();

}  // namespace platform
