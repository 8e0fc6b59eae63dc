#pragma once
// Gives every widget of one class the accessible interface written for it:
// installs the factory that makes an Accessible for each Widget (and not for
// a class derived from it). Qt keeps a factory once however often it is
// installed, and each Widget's factory is one function.
#include <QAccessible>

namespace platform {

template <typename Widget, typename Accessible>
void InstallAccessibleFactory() {
  QAccessible::installFactory([](const QString& className, QObject* object) -> QAccessibleInterface* {
    auto* widget = qobject_cast<Widget*>(object);
    if (!widget || className != QLatin1String(Widget::staticMetaObject.className())) return nullptr;
    return new Accessible(widget);
  });
}

}  // namespace platform
