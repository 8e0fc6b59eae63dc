#include "Translations.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// A C or POSIX locale asks for English before the list is made; in the list a "C" stands for a tag that names no language
// Qt knows ("xx" comes as "xx", "C"), and is passed over like any other
// language without a catalogue.
bool IsSourceLanguage(const QLocale& locale) { return locale.language() == QLocale::English; }

// Qt's own catalogue `name` for the locale, owned by `owner`, or none.
QTranslator* Loaded(const QLocale& locale, const QString& name, const QString& folder, QObject* owner) {
  auto* translator = new QTranslator(owner);
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

// The file that QTranslator::load(locale, name, "_", folder) takes, found
// before it is read: each of the locale's languages from the most to the
// least particular ("pt_BR", then "pt"). Empty where there is none.
QString CatalogueFile(const QLocale& locale, const QString& name, const QString& folder) {
  for (QString language : locale.uiLanguages()) {
    language.replace(u'-', u'_');
    for (;;) {
      const QString path = folder + u'/' + name + u'_' + language + QStringLiteral(".qm");
      if (QFileInfo(path).isFile()) return path;
      const qsizetype rightmost = language.lastIndexOf(u'_');
      if (rightmost <= 0) break;
      language.truncate(rightmost);
    }
  }
  return {};
}

// Whether the file is the catalogue built, byte for byte: Qt reads a
// catalogue without checking it, and a damaged one crashed the lookup of a
// text. MD5 finds any damage to the installed file, for a seventh of
// SHA-256's work at start-up; it does not stand against someone who makes a
// catalogue to match the digest, nor need to, the file being the system's.
bool IsBuilt(const QString& path, const QHash<QString, QByteArray>& digests) {
  QFile file(path);
  QCryptographicHash digest(QCryptographicHash::Md5);
  return file.open(QIODevice::ReadOnly) && digest.addData(&file) &&
         digest.result() == digests.value(QFileInfo(path).fileName());
}

// Qt's own catalogue would say so too, but only once its language change is
// delivered; an explicit direction holds from the first window on. Before the
// display there is no application to lay out.
void FollowDirection(const QLocale& locale) {
  if (locale.textDirection() == Qt::RightToLeft && qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
}

}  // namespace

InstalledLanguage InstallTranslations(const QStringList& uiLanguages, const QString& folder, const QString& name,
                                      const QHash<QString, QByteArray>& digests, QObject* owner) {
  if (!owner) owner = QCoreApplication::instance();
  for (const QString& tag : uiLanguages) {
    const QLocale locale(tag);
    if (IsSourceLanguage(locale)) break;
    const QString file = CatalogueFile(locale, name, folder);
    if (file.isEmpty()) continue;
    if (!IsBuilt(file, digests)) {
      QLocale::setDefault(QLocale::c());
      return {{}, file, {}};
    }
    auto* program = new QTranslator(owner);
    if (!program->load(file)) {
      delete program;
      break;
    }
    // The translator installed last is asked first: the program's catalogue
    // gives some of Qt's texts better than Qt's own does.
    InstalledLanguage installed{QFileInfo(program->filePath()).completeBaseName().mid(name.size() + 1), {}, {}};
    if (QTranslator* qt = Loaded(locale, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath), owner))
      installed.translators.append(qt);
    installed.translators.append(program);
    QLocale::setDefault(locale);
    InstallTranslationsAgain(installed);
    return installed;
  }
  QLocale::setDefault(QLocale::c());
  return {};
}

void InstallTranslationsAgain(const InstalledLanguage& installed) {
  for (QTranslator* translator : installed.translators) QCoreApplication::installTranslator(translator);
  if (!installed.translators.isEmpty()) FollowDirection(QLocale());
}
