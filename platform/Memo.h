#pragma once
// A multi-line text box: editable, wrapping long lines, without scroll bars;
// Tab moves the focus on instead of typing a tab.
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
};

}  // namespace platform
