#pragma once
// Draws a StringGrid's cells through the grid's draw-cell hook and makes the
// grid's in-place editor, whose events pass the grid's key path first.
#include <QStyledItemDelegate>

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
  StringGrid& grid_;
};

}  // namespace platform
