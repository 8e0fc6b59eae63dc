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
//
// Qt 6.4 has an interface for a QTableView's table, but it does not export it
// (QAccessibleTable and QAccessibleTableCell in itemviews_p.h carry no export,
// and libQt6Widgets.so.6 defines none of their symbols for other libraries),
// so the grid's table cannot derive from it. Nor would it do as it is: for a
// QTableWidget of 6 rows and 4 columns with both headers hidden it gives 35
// children, the hidden headers and their corner among them, where the grid
// has 24 cells.
#include <QAccessible>

namespace platform {

class StringGrid;

// Sends an event of the given type about one cell, when accessibility is active.
void NotifyCell(StringGrid& grid, int column, int row, QAccessible::Event type);

// The name a cell's text gives it.
QString AccessibleCellName(const QString& text);

void InstallStringGridAccessible();

}  // namespace platform
