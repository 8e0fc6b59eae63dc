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
#include <QTableWidget>
#include <functional>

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

protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

private:
  friend class StringGridDelegate;

  void drawCell(QPainter& painter, const QRect& rect, const QModelIndex& index);
  // Runs the key-press hook; returns the key as the hook left it.
  char runKeyPress(char key);
  void storeEditorText(QWidget* editor);
  void leaveEditorForNextControl(QWidget* editor, bool forward);
  bool hasFocusWithin() const;

  StringGridDelegate* delegate_;
  DrawCellHandler onDrawCell_;
  KeyPressHandler onKeyPress_;
  bool editable_ = false;
  bool defaultDrawing_ = true;
  QPersistentModelIndex currentAtPress_;
};

}  // namespace platform
