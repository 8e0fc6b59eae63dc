/*
 * Makes a label clickable: a left press is remembered, and a left release inside the label emits
 * clicked(). The accessible interface emits the same signal for its press action, so both ways
 * reach the same slots.
 */
#include "StaticText.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

#include "AccessibleFactory.h"

namespace {

class StaticTextAccessible : public QAccessibleWidget {
public:
  explicit StaticTextAccessible(StaticText* text) : QAccessibleWidget(text, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    // An accessible name set on the widget wins; without one the label's text is the name.
    if (t == QAccessible::Name && staticText()->accessibleName().isEmpty()) return staticText()->text();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) emit staticText()->clicked();
  }

private:
  StaticText* staticText() const { return static_cast<StaticText*>(widget()); }
};

}  // namespace

StaticText::StaticText(QWidget* parent) : QLabel(parent) {
  platform::InstallAccessibleFactory<StaticText, StaticTextAccessible>();
  setFocusPolicy(Qt::NoFocus);
}

void StaticText::mousePressEvent(QMouseEvent* event) {
  // Pressing another button while the left one is held clears the mark, so that release is no
  // click.
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void StaticText::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  // Emitted last, so a slot finds the press already cleared.
  if (click) emit clicked();
}
