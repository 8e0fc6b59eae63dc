#pragma once
// The in-place editor of a StringGrid. Assistive tools take it for the cell it
// lies on while it stands for that cell: from its opening until its text is
// first edited, or until the grid hands it the tools' focus (F2, or a typed
// key that leaves it open). Meanwhile none of its events reaches the tools and
// the grid keeps their focus on the cell, so a click on the current cell reads
// as the cell, not as a text field with its text selected. Qt 6.4's own
// interface for a line edit (QAccessibleLineEdit) is not exported, so the
// editor's text field, which must step aside while the editor stands for its
// cell, is written here.
#include <QLineEdit>

namespace platform {

class StringGridEditor : public QLineEdit {
  Q_OBJECT
public:
  explicit StringGridEditor(QWidget* parent);

  bool standsForCell() const { return standsForCell_; }
  // From now on the editor is a text field of its own for assistive tools,
  // which hear of it when it has the focus.
  void standForItself();

private:
  bool standsForCell_ = true;
};

void InstallStringGridEditorAccessible();

}  // namespace platform
