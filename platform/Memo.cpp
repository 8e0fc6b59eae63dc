#include "Memo.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMimeData>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <QtGui/private/qguiapplication_p.h>
#include <QtWidgets/private/qwidget_p.h>
#include <algorithm>

#include "MessageBox.h"

namespace platform {
namespace {

bool IsLineBreak(QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; }

// The text with each line cut where it would pass `longest` characters, as
// QTextCursor::insertText breaks it into blocks (a CR LF is one break): its
// first line joins the `before` characters ahead of the caret, its last the
// `after` characters behind it.
QString FittedToLines(const QString& text, qsizetype before, qsizetype after, qsizetype longest) {
  QString fitted;
  qsizetype lineStart = 0;
  qsizetype taken = before;  // of the line that the text now continues
  while (lineStart <= text.size()) {
    qsizetype end = lineStart;
    while (end < text.size() && !IsLineBreak(text[end])) ++end;
    const bool last = end == text.size();
    const qsizetype room = std::max<qsizetype>(0, longest - taken - (last ? after : 0));
    fitted += QStringView(text).mid(lineStart, std::min(room, end - lineStart));
    if (last) break;
    const qsizetype breakLength = text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1;
    fitted += QStringView(text).mid(end, breakLength);
    lineStart = end + breakLength;
    taken = 0;
  }
  return fitted;
}

}  // namespace

// QPlainTextEdit's constructor lays out two documents of its own in the
// application's font before the box's font reaches them, so a window whose
// controls all have fonts of their own would load the application's font for
// nothing (two font engines and two fallback lists). While the box is made,
// the application's font is the parent's, which the box inherits. The font
// itself is swapped and swapped back, not set through QGuiApplication::setFont:
// that would tell every widget, and mark the font as the program's, after
// which the application no longer follows the desktop's font. Widgets are
// made, and the application's font read, on the GUI thread alone.
class Memo::ApplicationFontLoan {
public:
  explicit ApplicationFontLoan(const QWidget* parent) : lent_(parent && QGuiApplicationPrivate::app_font) {
    if (!lent_) return;
    saved_ = *QGuiApplicationPrivate::app_font;
    *QGuiApplicationPrivate::app_font = parent->font();
  }
  ~ApplicationFontLoan() {
    if (lent_) *QGuiApplicationPrivate::app_font = saved_;
  }
  ApplicationFontLoan(const ApplicationFontLoan&) = delete;
  ApplicationFontLoan& operator=(const ApplicationFontLoan&) = delete;

private:
  bool lent_;
  QFont saved_;
};

Memo::Memo(QWidget* parent) : Memo(parent, ApplicationFontLoan(parent)) {}

Memo::Memo(QWidget* parent, const ApplicationFontLoan&) : QPlainTextEdit(parent) {
  setLineWrapMode(WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  // Its lines run in the window's direction: a right-to-left window starts
  // them at the right, as it does the other texts. The plain text layout does
  // not mirror the alignment itself.
  QTextOption option = document()->defaultTextOption();
  option.setTextDirection(layoutDirection());
  option.setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft) | Qt::AlignAbsolute);
  document()->setDefaultTextOption(option);
}

void Memo::addLine(const QString& line) { appendPlainText(line); }

// A box resized while hidden is told its size, and its viewport's, only when
// shown, and each time the viewport's width is told QPlainTextEdit drops every
// line laid out, even at the same width. setPlainText lays out the paragraph at
// the caret: told now, as show() would tell them, the box lays it out at its own
// width and keeps it.
void Memo::setLines(const QStringList& lines) {
  QWidgetPrivate::get(this)->sendPendingMoveAndResizeEvents(true);
  setPlainText(lines.join(QLatin1Char('\n')));
}

QStringList Memo::lines() const {
  const QString text = toPlainText();
  // Splitting an empty string would give one empty line, so an empty box is answered with an empty
  // list.
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

bool Memo::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void Memo::insertFromMimeData(const QMimeData* source) {
  if (!canInsertFromMimeData(source)) return;
  const QString offered = source->text();
  QTextCursor cursor = textCursor();
  cursor.beginEditBlock();  // one step to undo
  cursor.removeSelectedText();
  const qsizetype before = cursor.positionInBlock();
  const QString fitted = FittedToLines(offered, before, cursor.block().length() - 1 - before, LongestPastedLine);
  cursor.insertText(fitted);
  cursor.endEditBlock();
  setTextCursor(cursor);
  ensureCursorVisible();
  if (fitted.size() == offered.size()) return;
  // Said once the paste or the drop has returned.
  const QLocale locale;
  //: Said after a paste into a text box that was cut; %1 is the characters inserted, %2 those offered, %3 the
  //: longest line.
  const QString message = tr("Only %1 of the %2 characters pasted were inserted: a line holds at most %3 characters.")
                              .arg(locale.toString(fitted.size()), locale.toString(offered.size()),
                                   locale.toString(LongestPastedLine));
  QMetaObject::invokeMethod(this, [message] { ShowMessage(message); }, Qt::QueuedConnection);
}

}  // namespace platform
