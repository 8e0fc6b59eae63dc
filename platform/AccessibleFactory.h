#pragma once
// Gives every widget of one class the accessible interface written for it:
// installs, once per run, the factory that makes an Accessible for each
// Widget (and not for a class derived from it).
#include <QAccessible>
#include <mutex>

namespace platform {

template <typename Widget, typename Accessible>
void InstallAccessibleFactory() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
      auto* widget = qobject_cast<Widget*>(object);
      if (!widget || className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
      return new Accessible(widget);
    });
  });
}

}  // namespace platform
