/*
 * Configures a QPlainTextEdit as a plain box and exchanges its text as a list of lines joined by
 * line feeds.
 */
#include "Memo.h"

#include <QMimeData>

namespace platform {

Memo::Memo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
}

void Memo::addLine(const QString& line) { appendPlainText(line); }

void Memo::setLines(const QStringList& lines) { setPlainText(lines.join(QLatin1Char('\n'))); }

QStringList Memo::lines() const {
  const QString text = toPlainText();
  // Splitting an empty string would give one empty line, so an empty box is answered with an empty
  // list.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void Memo::insertFromMimeData(const QMimeData* source) {
  if (canInsertFromMimeData(source)) insertPlainText(source->text());
}

}  // namespace platform
