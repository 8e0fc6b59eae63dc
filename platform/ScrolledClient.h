#pragma once
// Lets the children of a window scroll where the window is smaller than the
// area they are laid out in, its content: a scroll bar appears along the
// bottom or the right edge for each direction that does not fit, and every
// child moves with it, keeping its place within the content. The focus
// brings the control it enters into view. Where the content fits the window
// there are no scroll bars at all and nothing moves.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollBar;
class QWidget;

namespace platform {

class ScrolledClient : public QObject {
  Q_OBJECT
public:
  explicit ScrolledClient(QWidget& window);

  void setContentSize(const QSize& size);
  // The content's area in the window's coordinates: it starts where the
  // scrolled content's top left now stands and is never smaller than the
  // part of the window that shows it.
  QRect contentRect() const;
  // The part of the window that shows the content, less the scroll bars.
  QRect visibleRect() const;
  // Null where the content fits that way.
  QScrollBar* horizontalBar() const { return horizontal_; }
  QScrollBar* verticalBar() const { return vertical_; }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void layOut();
  void scrollTo(QPoint offset);
  void bringIntoView(QWidget* focused);
  QScrollBar* makeBar(Qt::Orientation orientation);

  QWidget& window_;
  QSize content_;
  QPoint offset_;
  QScrollBar* horizontal_ = nullptr;
  QScrollBar* vertical_ = nullptr;
};

}  // namespace platform
