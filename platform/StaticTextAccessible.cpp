#include "StaticTextAccessible.h"

#include <QAccessibleWidget>
#include <mutex>

#include "StaticText.h"

namespace platform {
namespace {

class StaticTextAccessible : public QAccessibleWidget {
public:
  explicit StaticTextAccessible(StaticText* text) : QAccessibleWidget(text, QAccessible::Link) {}

  QString text(QAccessible::Text t) const override {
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

QAccessibleInterface* StaticTextFactory(const QString& className, QObject* object) {
  auto* text = qobject_cast<StaticText*>(object);
  if (!text || className != QLatin1String(StaticText::staticMetaObject.className())) return nullptr;
  return new StaticTextAccessible(text);
}

}  // namespace

void InstallStaticTextAccessible() {
  static std::once_flag installed;
  std::call_once(installed, [] { QAccessible::installFactory(StaticTextFactory); });
}

}  // namespace platform
