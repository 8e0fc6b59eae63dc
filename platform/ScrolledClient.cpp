/*
 * Scrolls a window by moving its direct children, with offset_ recording how far the content is
 * shifted. A resize or a new content size runs layOut(), which makes or removes the bars and
 * limits the offset. Bar movements and focus changes lead, like the layout, to scrollTo(), which
 * keeps offset, bars and children in step.
 */
#include "ScrolledClient.h"

#include <QApplication>
#include <QEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>
#include <algorithm>

namespace platform {

ScrolledClient::ScrolledClient(QWidget& window) : QObject(&window), window_(window) {
  window.installEventFilter(this);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { bringIntoView(now); });
}

void ScrolledClient::setContentSize(const QSize& size) {
  content_ = size;
  layOut();
}

QRect ScrolledClient::contentRect() const {
  // An offset of (0, 30) puts the content's top at y = -30.
  return {-offset_, content_.expandedTo(visibleRect().size())};
}

QRect ScrolledClient::visibleRect() const {
  const int barWidth = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
  return {0, 0, window_.width() - (vertical_ ? barWidth : 0), window_.height() - (horizontal_ ? barWidth : 0)};
}

QScrollBar* ScrolledClient::makeBar(Qt::Orientation orientation) {
  auto* bar = new QScrollBar(orientation, &window_);
  bar->setFocusPolicy(Qt::NoFocus);
  connect(bar, &QScrollBar::valueChanged, this, [this, bar, orientation](int value) {
    if (orientation == Qt::Horizontal) scrollTo({value, offset_.y()});
    else scrollTo({offset_.x(), value});
    bar->raise();
  });
  return bar;
}

// A bar is needed where the content does not fit; one bar takes room from the
// other direction, which may then need its own.
void ScrolledClient::layOut() {
  const int barWidth = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
  bool horizontal = content_.width() > window_.width();
  bool vertical = content_.height() > window_.height();
  // In a 200 by 100 window with 16-pixel bars, content of 190 by 150 needs a vertical bar; that
  // leaves 184 of width, so a horizontal one is needed too.
  horizontal = horizontal || (vertical && content_.width() > window_.width() - barWidth);
  vertical = vertical || (horizontal && content_.height() > window_.height() - barWidth);
  const auto keep = [this](QScrollBar*& bar, bool needed, Qt::Orientation orientation) {
    if (needed && !bar) bar = makeBar(orientation);
    if (!needed && bar) {
      delete bar;
      bar = nullptr;
    }
  };
  keep(horizontal_, horizontal, Qt::Horizontal);
  keep(vertical_, vertical, Qt::Vertical);

  // Read only once both bars are settled, because visibleRect() goes by which bars exist.
  const QRect visible = visibleRect();
  const QPoint largest(std::max(0, content_.width() - visible.width()),
                       std::max(0, content_.height() - visible.height()));
  const auto place = [barWidth](QScrollBar* bar, const QRect& geometry, int maximum, int page) {
    if (!bar) return;
    // A shrinking range can change the bar's value; with signals blocked, that cannot start a
    // scroll halfway through the layout.
    const QSignalBlocker quiet(bar);
    bar->setGeometry(geometry);
    bar->setRange(0, maximum);
    bar->setPageStep(page);
    bar->setSingleStep(barWidth);
    bar->raise();
    bar->show();
  };
  place(horizontal_, {0, visible.height(), visible.width(), barWidth}, largest.x(), visible.width());
  place(vertical_, {visible.width(), 0, barWidth, visible.height()}, largest.y(), visible.height());
  // After the window grows, the offset may be too large: 50 with a new maximum of 30 becomes 30,
  // and the children move by 20.
  scrollTo({std::min(offset_.x(), largest.x()), std::min(offset_.y(), largest.y())});
}

void ScrolledClient::scrollTo(QPoint offset) {
  const QPoint delta = offset_ - offset;
  // Set before the bars are, so that a valueChanged they emit comes back here with a zero delta
  // and moves nothing.
  offset_ = offset;
  if (horizontal_) horizontal_->setValue(offset.x());
  if (vertical_) vertical_->setValue(offset.y());
  if (delta.isNull()) return;
  for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // The bars stay at their edges, and child windows such as dialogs have positions of their own.
    if (child != horizontal_ && child != vertical_ && !child->isWindow()) child->move(child->pos() + delta);
  }
}

// Scrolls no more than it takes to show the focused control whole, or its top
// left where it is larger than the visible part.
void ScrolledClient::bringIntoView(QWidget* focused) {
  // focusChanged reports the whole application's focus, including null and widgets of other
  // windows.
  if (!focused || (!horizontal_ && !vertical_) || !window_.isAncestorOf(focused)) return;
  const QRect visible = visibleRect();
  // mapTo gives the scrolled position; adding the offset turns it into content coordinates.
  const QRect control(focused->mapTo(&window_, QPoint(0, 0)) + offset_, focused->size());
  const auto axis = [](int start, int length, int offset, int room) {
    // With room 100 and offset 0, a control at 150 of length 20 gives 70. One of length 120 gives
    // 170, which the minimum below cuts to 150, its start.
    if (start + length > offset + room) offset = start + length - room;
    return std::min(offset, start);
  };
  scrollTo({axis(control.x(), control.width(), offset_.x(), visible.width()),
            axis(control.y(), control.height(), offset_.y(), visible.height())});
}

bool ScrolledClient::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_ && event->type() == QEvent::Resize) layOut();
  if (watched == &window_ && event->type() == QEvent::Wheel && vertical_) {
    QCoreApplication::sendEvent(vertical_, event);
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace platform
