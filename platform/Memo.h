#pragma once
// A multi-line text box: editable, wrapping long lines, without scroll bars,
// its lines in the direction of the window it is made in. Tab moves the focus
// on instead of typing a tab. A paste, a drop or the context menu's Paste
// inserts the plain text offered and nothing else: where the offer holds no
// text (an empty clipboard, an image) nothing is inserted. A line the paste
// would make longer than LongestPastedLine characters is cut there, and a
// message box says how much was left out.
#include <QPlainTextEdit>
#include <QStringList>

namespace platform {

class Memo : public QPlainTextEdit {
  Q_OBJECT
public:
  // Qt lays out a line without spaces in a time that grows with the square of
  // its length: a megabyte took 37 s, 10,000 characters take about 10 ms.
  static constexpr qsizetype LongestPastedLine = 10000;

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

private:
  class ApplicationFontLoan;
  Memo(QWidget* parent, const ApplicationFontLoan& loan);
};

}  // namespace platform
