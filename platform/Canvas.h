#pragma once
// The drawing surface a grid hands to its draw-cell hook: a brush to fill
// rectangles with and a font (with its colour) to write text with.
#include <QColor>
#include <QFont>
#include <QRect>

class QPainter;
class QPoint;
class QString;

namespace platform {

class Canvas {
public:
  Canvas(QPainter& painter, const QColor& brushColour, const QFont& font, const QColor& fontColour);

  void setBrushColour(const QColor& colour) { brushColour_ = colour; }
  void setFontColour(const QColor& colour) { fontColour_ = colour; }
  const QColor& brushColour() const { return brushColour_; }

  // Fills with the current brush.
  void fillRect(const QRect& rect);
  // Writes with the current font; (x, y) is the top left of the text, not its
  // baseline. On a mirrored canvas the text ends as far from its area's right
  // edge as x lies from the left one.
  void textOut(int x, int y, const QString& text);
  // Mirrors the canvas within `area`, as a right-to-left window draws.
  void setMirroredWithin(const QRect& area) { mirrorArea_ = area; }

private:
  QPainter& painter_;
  QColor brushColour_;
  QFont font_;
  QColor fontColour_;
  QRect mirrorArea_;  // null where the canvas is not mirrored
};

}  // namespace platform
