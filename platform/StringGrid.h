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
// The key path. Every typed character (see TypedCharacter) runs the key-press
// hook exactly once, before anything else happens to it; the editor then
// receives the character as the hook left it, unless the hook moved the
// current cell, which closes the editor. The grid keeps where the event it
// handles stands in one state, Stage, whose one transition is inStage: a
// stage lasts while its step runs, and the stage before returns after it.
// Four walks through it, on an editable grid:
//
// - An accepted letter, typed with the editor closed. keyPressEvent opens the
//   editor on the current cell with its whole text selected and hands it the
//   key (EditorLendsFocus: the editor lends the grid its focus); the editor's
//   keys come to editorKeyPress, which runs the hook (InHook). The hook stores
//   the letter and moves the current cell, which closes the editor (the view
//   moves it in ViewMoves); the new current cell is announced once the hook
//   is done. Back in Idle, the editor closed: it never had the focus.
// - A rejected key (a G, say) with the editor closed: the same up to the hook,
//   which turns the key into a space and moves nothing. The editor, still
//   open, takes the focus and the space (IntoEditor), which replaces the
//   selected text, and stores its text in the cell: the cell holds a space.
// - F2 opens the editor with the caret after the text and runs no hook; a key
//   typed then runs the hook and goes in at the caret as the hook left it.
// - A paste. Ctrl+V types a control character: the hook runs, and the open
//   editor receives the character as the hook left it. Shift+Insert and the
//   editor's context menu type no character: the editor pastes, and its text
//   reaches the cell without the hook, as every change of its text does.
//
// Other control characters typed on the grid (Enter, Escape) run the hook and
// nothing else; keys that type none take the view's way (arrows move the
// current cell, which closes the editor), and Tab in the editor leaves it for
// the next control. A click on the current cell opens the editor with the text
// selected.
//
// Assistive tools see the grid as a table of its cells (StringGridAccessible)
// and hear of its changes through StringGridAnnouncer, which also says how
// the focus is announced as it comes in. An editor opened by a typed key takes
// the focus only if the key leaves it open, so an accepted character never
// shows the tools the editor at all; an editor that a click opens stands for
// its cell (StringGridEditor) until its text is edited.
#include <QStringList>
#include <QTableWidget>
#include <functional>
#include <optional>

#include "StringGridAnnouncer.h"

class QLineEdit;

namespace platform {

class Canvas;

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
  void setRowDescriptions(const QStringList& descriptions) { rowDescriptions_ = descriptions; }
  void setColumnDescriptions(const QStringList& descriptions) { columnDescriptions_ = descriptions; }
  QString rowDescription(int row) const { return rowDescriptions_.value(row); }
  QString columnDescription(int column) const { return columnDescriptions_.value(column); }
  QString editorAccessibleName(int row) const;
  // Whether assistive tools read the grid a column at a time, so that moving
  // down a column stays in one row of its table (see StringGridAccessible).
  void setReadsByColumns(bool byColumns) { readsByColumns_ = byColumns; }
  bool readsByColumns() const { return readsByColumns_; }
  // What assistive tools read as the cell's description: its own, after the
  // grid's while the focus has just come to it.
  QString accessibleCellDescription(int column, int row) const;

  // While the view moves the current cell or the selection, and while the focus
  // arrives: the grid sends its own events for these (see StringGridAnnouncer).
  bool isSilenced() const { return stage_ == Stage::ViewMoves || announcer_.focusArriving(); }
  // Whether assistive tools have the focus on the cell: it is the current cell
  // and the grid has the focus, or an editor that stands for the cell has it
  // (see StringGridEditor); while a mouse button is down, none has.
  bool cellHasFocus(int column, int row) const;
  // The grid has the focus, or an editor that stands for its current cell has.
  bool hasFocusForCells() const;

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

  // Where the event being handled stands on the grid's path.
  enum class Stage {
    Idle,
    // A typed character opens the editor and goes to it; the editor lends
    // the grid its focus (its focus proxy) until the hook has run for it.
    EditorLendsFocus,
    // The key-press hook runs: a move of the current cell is announced after
    // it, and a box it shows takes the focus without closing the editor.
    InHook,
    // The character as the hook left it goes into the editor, which handles
    // it as its own.
    IntoEditor,
    // The view below moves the current cell or the selection; the grid
    // announces the move instead of the view.
    ViewMoves,
  };
  // The path's one transition: runs step in stage, then goes back to the
  // stage before.
  template <typename Step>
  void inStage(Stage stage, Step step);

  void drawCell(QPainter& painter, const QRect& rect, const QModelIndex& index);
  // Runs the key-press hook; returns the key as the hook left it.
  char runKeyPress(char key);
  // The editor's events on the key path, passed on by the delegate's filter:
  // whether the editor must not see the event, or none where the delegate
  // handles it as usual.
  std::optional<bool> editorEvent(QLineEdit& editor, QEvent& event);
  // Returns whether the editor must not see the key itself.
  bool editorKeyPress(QLineEdit& editor, QKeyEvent& event);
  void storeEditorText(QWidget* editor);
  void leaveEditorForNextControl(QWidget* editor, bool forward);
  bool hasFocusWithin() const;
  void followFocus(QWidget* old, QWidget* now);

  DrawCellHandler onDrawCell_;
  KeyPressHandler onKeyPress_;
  bool editable_ = false;
  bool defaultDrawing_ = true;
  bool readsByColumns_ = false;
  QPersistentModelIndex currentAtPress_;
  Stage stage_ = Stage::Idle;
  StringGridAnnouncer announcer_;
  QStringList rowDescriptions_;
  QStringList columnDescriptions_;
};

}  // namespace platform
