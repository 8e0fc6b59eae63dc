#include "DesktopLanguages.h"

#include <QLocale>
#include <QtGlobal>

namespace {

// "C", "POSIX" and their variants such as "C.UTF-8"; an unset locale is C.
bool IsPortableLocale(const QString& name) {
  const QString language = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  return language.isEmpty() || language == QLatin1String("C") || language == QLatin1String("POSIX");
}

}  // namespace

QStringList DesktopLanguages() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(variable);
    if (value.isEmpty()) continue;
    if (IsPortableLocale(value)) return {};
    return QLocale::system().uiLanguages();
  }
  return {};
}
