#pragma once
// Lets the children of a window scroll where the window is smaller than the
// area they are laid out in, its content: a scroll bar appears along the
// bottom or the right edge for each direction that does not fit, and every
// child moves with it, keeping its place within the content. The focus
// brings the control it enters into view. Where the content fits the window
// there are no scroll bars at all and nothing moves.
//
// Why not QScrollArea, as measured with Qt 6.4 (offscreen, a window of 400 by
// 300 holding the 854 by 561 content, Solve at 480, 392): QScrollArea puts
// its viewport and the content widget between the window and every control,
// so assistive tools see three more objects (scroll area, viewport, content)
// above each one and the controls are no longer the window's children; its
// scroll bars are children of its own containers; and bringing Solve into view
// (ensureWidgetVisible, which its Tab handling calls) scrolls 219 by 181
// pixels, keeping a 50-pixel margin, where showing it whole takes 169 by 131.
// Here the controls stay the window's own, and what assistive tools see of
// the window is the same whether or not it scrolls.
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

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The part of the window that shows the content, less the scroll bars.
  QRect visibleRect() const;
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
