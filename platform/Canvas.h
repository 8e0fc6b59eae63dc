#pragma once
// The drawing surface a grid hands to its draw-cell hook: a brush to fill
// rectangles with and a font (with its colour) to write text with.
#include <QColor>
#include <QFont>

class QPainter;
class QPoint;
class QRect;
class QString;

namespace platform {

class Canvas {
public:
  Canvas(QPainter& painter, const QColor& brushColor, const QFont& font, const QColor& fontColor);

  void setBrushColor(const QColor& color) { brushColor_ = color; }
  void setFont(const QFont& font) { font_ = font; }
  void setFontColor(const QColor& color) { fontColor_ = color; }
  const QColor& brushColor() const { return brushColor_; }
  const QFont& font() const { return font_; }
  const QColor& fontColor() const { return fontColor_; }

  // Fills with the current brush.
  void fillRect(const QRect& rect);
  // Writes with the current font; (x, y) is the top left of the text, not its baseline.
  void textOut(int x, int y, const QString& text);

private:
  QPainter& painter_;
  QColor brushColor_;
  QFont font_;
  QColor fontColor_;
};

}  // namespace platform
