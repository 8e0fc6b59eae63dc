/*
 * Connects a grid's cells with their in-place editor. Painting and the editor's events go to the
 * grid, while the text passes through the model: setEditorData fills the editor from it and
 * setModelData writes it back. Each change of the editor's text also reaches the grid at once,
 * through the connection made in createEditor.
 */
#include "StringGridDelegate.h"

#include <QLineEdit>

#include "StringGrid.h"
#include "StringGridEditor.h"

namespace platform {

StringGridDelegate::StringGridDelegate(StringGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  grid_.drawCell(*painter, option.rect, index);
}

QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  auto* editor = new StringGridEditor(parent);
  editor->setAccessibleName(grid_.editorAccessibleName(index.row()));
  editor->setFrame(false);
  editor->setAttribute(Qt::WA_InputMethodEnabled, false);
  editor->setFont(grid_.font());
  // The lambda outlives this call, so it holds the grid's address instead of the delegate; with
  // the grid as context, the connection ends when either the editor or the grid is destroyed.
  StringGrid* grid = &grid_;
  connect(editor, &QLineEdit::textChanged, grid, [grid, editor] { grid->storeEditorText(editor); });
  return editor;
}

// Only a changed cell is written into the editor, so storing the editor's own
// text back leaves its caret and selection alone.
void StringGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  auto* lineEdit = qobject_cast<QLineEdit*>(editor);
  const QString text = index.data(Qt::EditRole).toString();
  if (lineEdit && lineEdit->text() != text) lineEdit->setText(text);
}

void StringGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
  if (auto* lineEdit = qobject_cast<QLineEdit*>(editor)) model->setData(index, lineEdit->text(), Qt::EditRole);
}

bool StringGridDelegate::eventFilter(QObject* object, QEvent* event) {
  if (auto* editor = qobject_cast<QLineEdit*>(object)) {
    // An empty result passes the event on to the base delegate; a value settles it here, and true
    // also keeps it from the editor.
    if (const std::optional<bool> handled = grid_.editorEvent(*editor, *event)) return *handled;
  }
  return QStyledItemDelegate::eventFilter(object, event);
}

}  // namespace platform
