/*
 * Presents the in-place editor to assistive tools as an editable text field whose answers are read
 * from the live line edit on each request. The accessible object counts as invalid while the
 * editor stands for its cell. The user's first edit, or a call of standForItself, ends that state
 * for good and announces the focus if the editor has it.
 */
#include "StringGridEditor.h"

#include <QAccessibleWidget>

#include "AccessibleFactory.h"

namespace platform {
namespace {

// The editor as a text field, for as long as it stands for itself.
class StringGridEditorAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
  explicit StringGridEditorAccessible(StringGridEditor* editor) : QAccessibleWidget(editor, QAccessible::EditableText) {}

  // The base check comes first: once the widget is gone, editor() is null and must not be asked
  // for its state.
  bool isValid() const override { return QAccessibleWidget::isValid() && !editor()->standsForCell(); }

  QString text(QAccessible::Text t) const override {
    return t == QAccessible::Value ? editor()->text() : QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.selectableText = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The text interface is a second base class, so its address can differ from this; the pointer
    // must be converted before it turns into void*.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  // A line edit has at most one selection, number 0. For another number, or with nothing selected,
  // both offsets come back as 0.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !editor()->hasSelectedText()) return;
    *startOffset = editor()->selectionStart();
    *endOffset = editor()->selectionEnd();
  }
  int selectionCount() const override { return editor()->hasSelectedText() ? 1 : 0; }
  void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
  void removeSelection(int) override { editor()->deselect(); }
  void setSelection(int, int startOffset, int endOffset) override {
    // The interface gives a start and an end, QLineEdit wants a start and a length: offsets 2 and
    // 5 select 3 characters.
    editor()->setSelection(startOffset, endOffset - startOffset);
  }
  int cursorPosition() const override { return editor()->cursorPosition(); }
  void setCursorPosition(int position) override { editor()->setCursorPosition(position); }
  QString text(int startOffset, int endOffset) const override {
    return editor()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(editor()->text().size()); }
  // The editor holds a character or a few in one font: their advances place them.
  QRect characterRect(int offset) const override {
    const QFontMetrics metrics = editor()->fontMetrics();
    const QString text = editor()->text();
    const QRect contents = editor()->contentsRect();
    // In the text "AB", offset 1 starts after the advance of "A" and is as wide as "B"; offset 2,
    // the end, gives a width of 0.
    const QPoint topLeft(contents.left() + metrics.horizontalAdvance(text.left(offset)), contents.top());
    return {editor()->mapToGlobal(topLeft), QSize(metrics.horizontalAdvance(text.mid(offset, 1)), metrics.height())};
  }
  int offsetAtPoint(const QPoint& point) const override {
    return editor()->cursorPositionAt(editor()->mapFromGlobal(point));
  }
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = offset;
    return {};
  }

private:
  StringGridEditor* editor() const { return static_cast<StringGridEditor*>(widget()); }
};

}  // namespace

StringGridEditor::StringGridEditor(QWidget* parent) : QLineEdit(parent) {
  // Only the user's edits emit textEdited. Text put in with setText, as the delegate does, leaves
  // the editor standing for its cell.
  connect(this, &QLineEdit::textEdited, this, &StringGridEditor::standForItself);
}

void StringGridEditor::standForItself() {
  // Later edits stop here, so the change is announced at most once.
  if (!standsForCell_) return;
  // The flag falls before the event is sent, because isValid reads it and tools would otherwise
  // meet an object that is still invalid.
  standsForCell_ = false;
  if (!hasFocus()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void InstallStringGridEditorAccessible() {
  InstallAccessibleFactory<StringGridEditor, StringGridEditorAccessible>();
}

}  // namespace platform
