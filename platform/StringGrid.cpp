#include "StringGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <utility>

#include "Canvas.h"
#include "StringGridAccessible.h"
#include "StringGridEditor.h"
#include "TypedCharacter.h"

namespace platform {

// Draws the cells through drawCell and makes the in-place editor, whose events
// pass the grid's key path first.
class StringGridDelegate : public QStyledItemDelegate {
public:
  explicit StringGridDelegate(StringGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    grid_.drawCell(*painter, option.rect, index);
  }

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    auto* editor = new StringGridEditor(parent);
    editor->setAccessibleName(grid_.editorAccessibleName(index.row()));
    editor->setFrame(false);
    editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    editor->setFont(grid_.font());
    StringGrid* grid = &grid_;
    connect(editor, &QLineEdit::textChanged, grid, [grid, editor] { grid->storeEditorText(editor); });
    return editor;
  }

  // Only a changed cell is written into the editor, so storing the editor's
  // own text back leaves its caret and selection alone.
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* lineEdit = qobject_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    if (lineEdit && lineEdit->text() != text) lineEdit->setText(text);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) model->setData(index, lineEdit->text(), Qt::EditRole);
  }

protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (auto* editor = qobject_cast<QLineEdit*>(object)) {
      if (const std::optional<bool> handled = grid_.editorEvent(*editor, *event)) return *handled;
    }
    return QStyledItemDelegate::eventFilter(object, event);
  }

private:
  StringGrid& grid_;
};

StringGrid::StringGrid(int columns, int rows, QWidget* parent)
    : QTableWidget(parent), announcer_(*this, columns * rows) {
  InstallStringGridAccessible();
  InstallStringGridEditorAccessible();
  connect(qApp, &QApplication::focusChanged, this, &StringGrid::followFocus);
  setItemDelegate(new StringGridDelegate(*this));
  for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
    header->hide();
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(CellSize + GridLineWidth);
    header->setSectionResizeMode(QHeaderView::Fixed);
  }
  // The rows and columns come once the headers are hidden: a shown header
  // measures its sections in a bold font that the grid never shows.
  setRowCount(rows);
  setColumnCount(columns);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setShowGrid(true);
  setGridStyle(Qt::SolidLine);
  setWordWrap(false);
  setTabKeyNavigation(false);
  setAutoScroll(false);
  // Text from an input method would reach the view and the editor without
  // passing the key-press hook; with none, every character comes as a key.
  setAttribute(Qt::WA_InputMethodEnabled, false);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) setItem(row, column, new QTableWidgetItem());
  }
  setEditable(false);
  setRangeSelection(false);
  setCurrentCell(0, 0);
}

QString StringGrid::cell(int column, int row) const {
  const QTableWidgetItem* cellItem = item(row, column);
  return cellItem ? cellItem->text() : QString();
}

void StringGrid::setCell(int column, int row, const QString& text) {
  if (QTableWidgetItem* cellItem = item(row, column)) cellItem->setText(text);
}

void StringGrid::setCurrentRow(int row) { setCurrentCell(row, currentColumn()); }

void StringGrid::setEditable(bool editable) {
  editable_ = editable;
  Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editable) flags |= Qt::ItemIsEditable;
  for (int row = 0; row < rowCount(); ++row) {
    for (int column = 0; column < columnCount(); ++column) item(row, column)->setFlags(flags);
  }
  setEditTriggers(editable ? EditTriggers(AnyKeyPressed | EditKeyPressed) : EditTriggers(NoEditTriggers));
}

void StringGrid::setRangeSelection(bool rangeSelection) {
  setSelectionMode(rangeSelection ? ContiguousSelection : SingleSelection);
}

QWidget* StringGrid::editor() const { return isEditorOpen() ? indexWidget(currentIndex()) : nullptr; }

void StringGrid::setCellDescription(int column, int row, const QString& description) {
  if (QTableWidgetItem* cellItem = item(row, column)) cellItem->setData(Qt::AccessibleDescriptionRole, description);
}

QString StringGrid::accessibleCellDescription(int column, int row) const {
  const QTableWidgetItem* cellItem = item(row, column);
  const QString own = cellItem ? cellItem->data(Qt::AccessibleDescriptionRole).toString() : QString();
  if (!announcer_.isArrivalCell(column, row)) return own;
  QStringList parts{accessibleDescription().trimmed(), own};
  parts.removeAll(QString());
  return parts.join(QStringLiteral(". "));
}

QString StringGrid::editorAccessibleName(int row) const {
  QStringList parts{accessibleName(), rowDescription(row)};
  parts.removeAll(QString());
  return parts.join(QStringLiteral(", "));
}

template <typename Step>
void StringGrid::inStage(Stage stage, Step step) {
  const Stage before = std::exchange(stage_, stage);
  step();
  stage_ = before;
}

// A key-press hook that moves the current cell usually changes what the cells
// say after the move (a check of the column, say); the focus reaches the new
// cell once the hook is done, after the changes, so a screen reader that reads
// the cell on the focus event reads it up to date. A hook that runs inside
// another (a key sent while the first one's box is open) leaves that to the
// outer one.
char StringGrid::runKeyPress(char key) {
  const bool nested = stage_ == Stage::InHook;
  const QPersistentModelIndex before = currentIndex();
  inStage(Stage::InHook, [&] {
    if (onKeyPress_) onKeyPress_(this, key);
  });
  if (!nested && currentIndex() != before) announcer_.announceCurrentCell();
  return key;
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  const std::optional<QChar> typed = TypedCharacter(*event);
  if (typed && !isEditorOpen()) {
    event->accept();
    if (editable_ && OpensEditor(*typed)) {
      // The editor's key handling runs the hook for the key that opened it.
      bool handled = false;
      inStage(Stage::EditorLendsFocus, [&] {
        if (!edit(currentIndex(), AnyKeyPressed, nullptr) || !editor()) return;
        QCoreApplication::sendEvent(editor(), event);
        handled = true;
      });
      if (handled) return;
    }
    runKeyPress(typed->toLatin1());
    return;
  }
  // The grid may keep the focus while its editor is open (a window system
  // that leaves no window active after a modal box); the key is the editor's,
  // whose key handling runs the hook.
  if (QWidget* open = typed ? editor() : nullptr) {
    open->setFocus();
    QCoreApplication::sendEvent(open, event);
    return;
  }
  if (event->key() == Qt::Key_F2 && editable_ && !isEditorOpen() && event->modifiers() == Qt::NoModifier) {
    event->accept();
    if (edit(currentIndex(), EditKeyPressed, event)) {
      if (auto* open = qobject_cast<StringGridEditor*>(editor())) {
        open->end(false);
        open->standForItself();
      }
    }
    return;
  }
  QTableWidget::keyPressEvent(event);
}

std::optional<bool> StringGrid::editorEvent(QLineEdit& editor, QEvent& event) {
  switch (event.type()) {
    case QEvent::KeyPress:
      if (stage_ == Stage::IntoEditor) return std::nullopt;
      return editorKeyPress(editor, static_cast<QKeyEvent&>(event));
    // The view gives the editor the focus as it shows it. One opened by a
    // typed key lends it to the grid until the hook has run: an accepted key
    // closes the editor again, and the focus, seen by assistive tools, never
    // moved.
    case QEvent::Show:
      if (stage_ == Stage::EditorLendsFocus) editor.setFocusProxy(this);
      return std::nullopt;
    // A box the hook shows takes the focus; the editor stays open for the
    // character as the hook leaves it.
    case QEvent::FocusOut:
      if (stage_ == Stage::InHook) return false;
      return std::nullopt;
    default: return std::nullopt;
  }
}

bool StringGrid::editorKeyPress(QLineEdit& editor, QKeyEvent& event) {
  const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (plain && (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)) {
    const bool forward = event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
    leaveEditorForNextControl(&editor, forward);
    return true;
  }
  const std::optional<QChar> typed = TypedCharacter(event);
  if (!typed) return false;

  const char original = typed->toLatin1();
  QPointer<QLineEdit> open(&editor);
  const bool lentFocus = stage_ == Stage::EditorLendsFocus;
  const char key = runKeyPress(original);
  if (lentFocus && open) open->setFocusProxy(nullptr);
  if (!open || this->editor() != open) return true;  // the hook moved on, closing the editor
  if (lentFocus) {
    static_cast<StringGridEditor*>(open.data())->standForItself();
    open->setFocus();
  }
  if (key == original) return false;
  const QChar character = QChar::fromLatin1(key);
  QKeyEvent changed(QEvent::KeyPress, KeyOf(character), Qt::NoModifier, QString(character));
  inStage(Stage::IntoEditor, [&] { QCoreApplication::sendEvent(open, &changed); });
  return true;
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  announcer_.pressBegins();
  currentAtPress_ = currentIndex();
  QTableWidget::mousePressEvent(event);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  currentAtPress_ = currentIndex();
  QTableWidget::mouseDoubleClickEvent(event);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
  announcer_.pressEnds();
  QTableWidget::mouseReleaseEvent(event);
  const QModelIndex clicked = indexAt(event->position().toPoint());
  const bool onCurrentCell = clicked.isValid() && clicked == currentAtPress_ && clicked == currentIndex();
  currentAtPress_ = QPersistentModelIndex();
  if (editable_ && event->button() == Qt::LeftButton && onCurrentCell && !isEditorOpen()) edit(clicked);
  announcer_.announceCurrentCell();
}

// The current cell is announced after Qt's own event for the grid (see StringGridAnnouncer.h).
void StringGrid::focusInEvent(QFocusEvent* event) {
  QTableWidget::focusInEvent(event);
  viewport()->update();
  announcer_.focusArrives();
  QMetaObject::invokeMethod(
      this, [this] { if (announcer_.focusArriving()) announcer_.announceCurrentCell(); }, Qt::QueuedConnection);
}

void StringGrid::focusOutEvent(QFocusEvent* event) {
  QTableWidget::focusOutEvent(event);
  viewport()->update();
}

// The focus that goes to the grid's own editor stays within the grid; once it
// leaves both, the next focus on the grid arrives anew.
void StringGrid::followFocus(QWidget* old, QWidget* now) {
  const auto within = [this](const QWidget* widget) { return widget && (widget == this || isAncestorOf(widget)); };
  if (!within(old) || within(now)) return;
  announcer_.focusLeaves();
}

// The closing editor hands the focus back to the grid inside the view's move,
// which the grid silences; the current cell is announced last.
void StringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  const bool inHook = stage_ == Stage::InHook;
  inStage(Stage::ViewMoves, [&] { QTableWidget::currentChanged(current, previous); });
  if (!inHook) announcer_.announceCurrentCell();  // else once the hook is done (runKeyPress)
}

void StringGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  inStage(Stage::ViewMoves, [&] { QTableWidget::selectionChanged(selected, deselected); });
  announcer_.selectionChanged(selected, deselected);
}

void StringGrid::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles) {
  QTableWidget::dataChanged(topLeft, bottomRight, roles);
  announcer_.cellsChanged(topLeft, bottomRight, roles);
}

bool StringGrid::hasFocusForCells() const {
  const auto* open = qobject_cast<const StringGridEditor*>(editor());
  return hasFocus() || (open && open->standsForCell() && open->hasFocus());
}

bool StringGrid::cellHasFocus(int column, int row) const {
  return !announcer_.pressed() && currentIndex() == model()->index(row, column) && hasFocusForCells();
}

bool StringGrid::hasFocusWithin() const {
  const QWidget* open = editor();
  return hasFocus() || (open && open->hasFocus());
}

void StringGrid::drawCell(QPainter& painter, const QRect& rect, const QModelIndex& index) {
  const bool current = index == currentIndex();
  // The open editor shows its cell; drawing it would also let the hook change
  // the text under the editor.
  if (current && isEditorOpen()) return;
  const CellState cellState{selectionModel()->isSelected(index), current && hasFocusWithin()};
  Canvas canvas(painter, palette().color(QPalette::Base), font(), palette().color(QPalette::Text));
  if (isRightToLeft()) canvas.setMirroredWithin(rect);
  if (defaultDrawing_ && cellState.selected && !cellState.focused) {
    canvas.setBrushColour(palette().color(QPalette::Highlight));
    canvas.setFontColour(palette().color(QPalette::HighlightedText));
  }
  if (onDrawCell_) onDrawCell_(*this, canvas, index.column(), index.row(), rect, cellState);
  if (defaultDrawing_ && cellState.focused) {
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
  }
}

// The editor changes its text before the grid knows it (while it is set up)
// and after it has left its cell; only the open editor's text is stored.
void StringGrid::storeEditorText(QWidget* editor) {
  if (editor == this->editor()) commitData(editor);
}

void StringGrid::leaveEditorForNextControl(QWidget* editor, bool forward) {
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
  focusNextPrevChild(forward);
}

}  // namespace platform
