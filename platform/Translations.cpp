/*
 * Picks the first language that needs no translation or has a program catalogue, then adds Qt's
 * catalogue for the same language.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {
namespace {

// "C" and "POSIX" read as English too: the desktop asks for no translation.
bool IsSourceLanguage(const QLocale& locale) {
  return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

QTranslator* Installed(const QLocale& locale, const QString& name, const QString& folder) {
  // The application owns the translator and keeps it alive while texts are looked up; one that
  // cannot be loaded or installed is deleted at once.
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

}  // namespace

QString InstallTranslations(const QStringList& uiLanguages, const QString& folder, const QString& name) {
  for (const QString& tag : uiLanguages) {
    const QLocale locale(tag);
    if (IsSourceLanguage(locale)) return {};
    const QTranslator* program = Installed(locale, name, folder);
    if (!program) continue;
    // The result is ignored: without Qt's catalogue the program's own texts are still translated.
    Installed(locale, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The name comes from the file actually loaded: "brovik_de" without its first 6 + 1 characters
    // leaves "de".
    return QFileInfo(program->filePath()).completeBaseName().mid(name.size() + 1);
  }
  return {};
}

}  // namespace platform
