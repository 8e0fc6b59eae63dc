#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace platform {

Canvas::Canvas(QPainter& painter, const QColor& brushColor, const QFont& font, const QColor& fontColor)
    : painter_(painter), brushColor_(brushColor), font_(font), fontColor_(fontColor) {}

void Canvas::fillRect(const QRect& rect) { painter_.fillRect(rect, brushColor_); }

void Canvas::textOut(int x, int y, const QString& text) {
  painter_.setFont(font_);
  painter_.setPen(fontColor_);
  painter_.drawText(QPoint(x, y + QFontMetrics(font_).ascent()), text);
}

}  // namespace platform
