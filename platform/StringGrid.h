#pragma once
// A grid of text cells addressed as (column, row), with a current cell, an
// optional in-place editor, a draw-cell hook and a key-press hook.
//
// Cells are 24 by 24 pixels with 1-pixel grid lines; there are no header rows
// or columns and no scroll bars. Every cell is drawn by the draw-cell hook on
// a Canvas. With default drawing on, the grid first prepares the canvas for
// the cell's state (the selection colour for a selected cell that is not the
// focused one) and afterwards frames the focused cell while the editor is
// closed; with it off, the hook alone decides what a cell looks like.
//
// Every typed character (see TypedCharacter) runs the key-press hook exactly
// once, before anything else happens to it. On an editable grid a printable
// character or Backspace first opens the editor on the current cell with its
// whole text selected; the editor then receives the character as the hook
// left it, unless the hook moved the current cell, which closes the editor.
// Other control characters typed on the grid run the hook and nothing else.
// F2 opens the editor with the caret after the text; a click on the current
// cell opens it with the text selected. The editor stores its text in the cell
// after every change, and Tab leaves it for the next control.
//
// Assistive tools see the grid as a table of its cells (StringGridAccessible).
// A change of a cell's name or description is announced on the cell, and the
// focus of a grid that has it follows its current cell: one focus event for
// the new current cell, also when the editor closes on the way, and after the
// key-press hook when the hook moved it. An editor
// opened by a typed key takes the focus only if the key leaves it open, so an
// accepted character never shows the tools the editor at all.
#include <QAccessible>
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <vector>

namespace platform {

class Canvas;
class StringGridDelegate;

struct CellState {
  bool selected = false;
  bool focused = false;  // the current cell of the grid that has the focus
};

class StringGrid : public QTableWidget {
  Q_OBJECT
public:
  using DrawCellHandler =
      std::function<void(StringGrid& sender, Canvas& canvas, int column, int row, const QRect& rect, CellState state)>;
  using KeyPressHandler = std::function<void(QObject* sender, char& key)>;

  static constexpr int CellSize = 24;
  static constexpr int GridLineWidth = 1;

  StringGrid(int columns, int rows, QWidget* parent = nullptr);

  QString cell(int column, int row) const;
  void setCell(int column, int row, const QString& text);
  void setCurrentRow(int row);

  void setEditable(bool editable);
  bool isEditable() const { return editable_; }
  void setRangeSelection(bool rangeSelection);
  void setDefaultDrawing(bool defaultDrawing) { defaultDrawing_ = defaultDrawing; }
  bool defaultDrawing() const { return defaultDrawing_; }
  void setOnDrawCell(DrawCellHandler handler) { onDrawCell_ = std::move(handler); }
  void setOnKeyPress(KeyPressHandler handler) { onKeyPress_ = std::move(handler); }

  bool isEditorOpen() const { return state() == EditingState; }
  // The open editor, or null.
  QWidget* editor() const;

  // What assistive tools read besides the texts: a description of each cell,
  // row and column. The editor is named after the grid and its row.
  void setCellDescription(int column, int row, const QString& description);
  QString cellDescription(int column, int row) const;
  void setRowDescriptions(const QStringList& descriptions) { rowDescriptions_ = descriptions; }
  void setColumnDescriptions(const QStringList& descriptions) { columnDescriptions_ = descriptions; }
  QString rowDescription(int row) const { return rowDescriptions_.value(row); }
  QString columnDescription(int column) const { return columnDescriptions_.value(column); }
  QString editorAccessibleName(int row) const;

  // True while the view below announces a move of the current cell or of the
  // selection, and gives the focus back from a closing editor: the grid sends
  // its own events for these.
  bool isSilenced() const { return silenced_; }

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) override;

private:
  friend class StringGridDelegate;

  void drawCell(QPainter& painter, const QRect& rect, const QModelIndex& index);
  // Runs the key-press hook; returns the key as the hook left it.
  char runKeyPress(char key);
  void storeEditorText(QWidget* editor);
  void leaveEditorForNextControl(QWidget* editor, bool forward);
  bool hasFocusWithin() const;
  void announceSelection(const QItemSelection& cells, QAccessible::Event type);
  void announceCurrentCell();

  StringGridDelegate* delegate_;
  DrawCellHandler onDrawCell_;
  KeyPressHandler onKeyPress_;
  bool editable_ = false;
  bool defaultDrawing_ = true;
  QPersistentModelIndex currentAtPress_;
  // Set while a typed key opens the editor: the delegate keeps the focus on
  // the grid until the key-press hook has run.
  bool openingForKey_ = false;
  bool silenced_ = false;
  bool runningKeyPress_ = false;
  // The current cell moved while the key-press hook ran.
  bool focusPending_ = false;
  QStringList rowDescriptions_;
  QStringList columnDescriptions_;
  // The name each cell was last announced with, row by row.
  std::vector<QString> announcedNames_;
};

}  // namespace platform
