#include "StringGridDelegate.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include "StringGrid.h"
#include "TypedCharacter.h"

namespace platform {
namespace {

Qt::Key KeyOf(char character) {
  switch (character) {
    case '\b': return Qt::Key_Backspace;
    case '\r': return Qt::Key_Return;
    case '\x1b': return Qt::Key_Escape;
    default: return Qt::Key_unknown;
  }
}

}  // namespace

StringGridDelegate::StringGridDelegate(StringGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

void StringGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  grid_.drawCell(*painter, option.rect, index);
}

QWidget* StringGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const {
  auto* editor = new QLineEdit(parent);
  editor->setAccessibleName(grid_.editorAccessibleName(index.row()));
  editor->setFrame(false);
  editor->setAttribute(Qt::WA_InputMethodEnabled, false);
  editor->setFont(grid_.font());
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
  auto* editor = qobject_cast<QLineEdit*>(object);
  if (editor && event->type() == QEvent::KeyPress && !forwarding_) {
    return editorKeyPress(*editor, *static_cast<QKeyEvent*>(event));
  }
  // The view gives the editor the focus as it shows it. One opened by a typed
  // key lends it to the grid until the hook has run: an accepted key closes
  // the editor again, and the focus, seen by assistive tools, never moved.
  if (editor && event->type() == QEvent::Show && grid_.openingForKey_) editor->setFocusProxy(&grid_);
  if (runningHook_ && event->type() == QEvent::FocusOut) return false;
  return QStyledItemDelegate::eventFilter(object, event);
}

bool StringGridDelegate::editorKeyPress(QLineEdit& editor, QKeyEvent& event) {
  const bool plain = !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  if (plain && (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)) {
    const bool forward = event.key() == Qt::Key_Tab && !(event.modifiers() & Qt::ShiftModifier);
    grid_.leaveEditorForNextControl(&editor, forward);
    return true;
  }
  const std::optional<QChar> typed = TypedCharacter(event);
  if (!typed) return false;

  const char original = typed->toLatin1();
  QPointer<QLineEdit> guard(&editor);
  runningHook_ = true;
  const char key = grid_.runKeyPress(original);
  runningHook_ = false;
  const bool lentFocus = guard && guard->focusProxy() == &grid_;
  if (lentFocus) guard->setFocusProxy(nullptr);
  if (!guard || grid_.editor() != guard) return true;  // the hook moved on, closing the editor
  if (lentFocus) guard->setFocus();
  if (key == original) return false;
  const QString text(QChar::fromLatin1(key));
  QKeyEvent changed(QEvent::KeyPress, KeyOf(key), Qt::NoModifier, text);
  forwarding_ = true;
  QCoreApplication::sendEvent(&editor, &changed);
  forwarding_ = false;
  return true;
}

}  // namespace platform
