/*
 * Presents a StaticText to assistive tools as a link, and turns their press action into the
 * label's own clicked() signal, so listeners handle both the same way.
 */
#include "StaticTextAccessible.h"

#include <QAccessibleWidget>

#include "AccessibleFactory.h"
#include "StaticText.h"

namespace platform {
namespace {

class StaticTextAccessible : public QAccessibleWidget {
public:
  explicit StaticTextAccessible(StaticText* text) : QAccessibleWidget(text, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
    // A name set on the widget takes precedence; the label's text serves only when there is none.
    if (t == QAccessible::Name && staticText()->accessibleName().isEmpty()) return staticText()->text();
    return QAccessibleWidget::text(t);
  }

  QStringList actionNames() const override { return {pressAction()}; }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& actionName) override {
    if (actionName == pressAction()) emit staticText()->clicked();
  }

private:
  // The cast holds because the constructor accepts only a StaticText.
  StaticText* staticText() const { return static_cast<StaticText*>(widget()); }
};

}  // namespace

void InstallStaticTextAccessible() { InstallAccessibleFactory<StaticText, StaticTextAccessible>(); }

}  // namespace platform
