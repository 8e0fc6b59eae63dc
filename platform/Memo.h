#pragma once
// A multi-line text box: editable, wrapping long lines, without scroll bars;
// Tab moves the focus on instead of typing a tab. A paste, a drop or the
// context menu's Paste inserts the plain text offered and nothing else: where
// the offer holds no text (an empty clipboard, an image) nothing is inserted.
#include <QPlainTextEdit>
#include <QStringList>

namespace platform {

class Memo : public QPlainTextEdit {
  Q_OBJECT
public:
  explicit Memo(QWidget* parent = nullptr);

  void addLine(const QString& line);
  void setLines(const QStringList& lines);
  QStringList lines() const;

protected:
  bool canInsertFromMimeData(const QMimeData* source) const override;
  // Qt 6.4's own insertion reads the first of the offered formats without
  // asking whether there is one; a clipboard that nobody owns on X11 offers
  // none, and the paste crashed.
  void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace platform
