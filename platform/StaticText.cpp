/*
 * Carries a click from press to release in pressed_, and has the accessible interface for labels
 * of this type installed.
 */
#include "StaticText.h"

#include <QMouseEvent>

#include "StaticTextAccessible.h"

namespace platform {

StaticText::StaticText(QWidget* parent) : QLabel(parent) {
  InstallStaticTextAccessible();
  setFocusPolicy(Qt::NoFocus);
}

void StaticText::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void StaticText::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // Emitted last, so no member is touched after the slots have run.
  if (click) emit clicked();
}

}  // namespace platform
