#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QtGlobal>

namespace platform {
namespace {

// A C or POSIX locale asks for English before the list is made
// (DesktopLanguages); in the list a "C" stands for a tag that names no language
// Qt knows ("xx" comes as "xx", "C"), and is passed over like any other
// language without a catalogue.
bool IsSourceLanguage(const QLocale& locale) { return locale.language() == QLocale::English; }

// The catalogue `name` for the locale, owned by the application, or none.
QTranslator* Loaded(const QLocale& locale, const QString& name, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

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

QString InstallTranslations(const QStringList& uiLanguages, const QString& folder, const QString& name) {
  for (const QString& tag : uiLanguages) {
    const QLocale locale(tag);
    if (IsSourceLanguage(locale)) break;
    QTranslator* program = Loaded(locale, name, folder);
    if (!program) continue;
    // The translator installed last is asked first: the program's catalogue
    // gives some of Qt's texts better than Qt's own does.
    if (QTranslator* qt = Loaded(locale, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(qt);
    QCoreApplication::installTranslator(program);
    QLocale::setDefault(locale);
    return QFileInfo(program->filePath()).completeBaseName().mid(name.size() + 1);
  }
  QLocale::setDefault(QLocale::c());
  return {};
}

}  // namespace platform
