#pragma once
// Draws a StringGrid's cells through the grid's draw-cell hook and runs the
// grid's in-place editor: every character typed into the editor goes through
// the key-press hook first.
#include <QStyledItemDelegate>

class QKeyEvent;
class QLineEdit;

namespace platform {

class StringGrid;

class StringGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit StringGridDelegate(StringGrid& grid);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

protected:
  bool eventFilter(QObject* object, QEvent* event) override;

private:
  // Returns whether the editor must not see the event itself.
  bool editorKeyPress(QLineEdit& editor, QKeyEvent& event);

  StringGrid& grid_;
  // While the hook runs, a box it shows takes the focus; the editor stays open
  // for the character that follows.
  bool runningHook_ = false;
  // The character as the hook left it, on its way to the editor.
  bool forwarding_ = false;
};

}  // namespace platform
