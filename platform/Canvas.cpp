/*
 * Draws through a borrowed QPainter, which must outlive the canvas.
 */
#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

Canvas::Canvas(QPainter& painter, const QColor& brushColour, const QFont& font, const QColor& fontColour)
    : painter_(painter), brushColour_(brushColour), font_(font), fontColour_(fontColour) {}

void Canvas::fillRect(const QRect& rect) { painter_.fillRect(rect, brushColour_); }

void Canvas::textOut(int x, int y, const QString& text) {
  painter_.setFont(font_);
  painter_.setPen(fontColour_);
  const QFontMetrics metrics(font_);
  // QRect::right() is left + width - 1, hence the + 1: in an area 0 to 99, text 30 wide at x = 5
  // moves to 65.
  if (!mirrorArea_.isNull()) x = mirrorArea_.left() + mirrorArea_.right() + 1 - x - metrics.horizontalAdvance(text);
  painter_.drawText(QPoint(x, y + metrics.ascent()), text);
}

}  // namespace platform
