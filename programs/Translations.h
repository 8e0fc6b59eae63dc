#pragma once
// The program's language. Its texts are written in English; a catalogue
// "<name>_<language>.qm" in the program's translations folder turns them into
// another language, and Qt's own catalogue from Qt's translations path does the
// same for the texts Qt brings (standard buttons, the editors' context menus).
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTranslator>

// Goes through the languages in order of preference and stops at the first
// that is English or that `folder` holds a catalogue `name` for. For the
// latter it installs that catalogue and Qt's own for the same language into
// the application, owned by `owner` (the application where none is given),
// where the catalogue's MD5 digest is the one `digests` holds for its file
// name; otherwise the program stays English and the result names the
// catalogue. Numbers are then written as that language writes them
// (QLocale's default), and a right-to-left language lays the windows out from
// right to left; in English numbers are written as C writes them.
struct InstalledLanguage {
  // The catalogue's language as in its file name ("de"); empty where the
  // program stays English.
  QString language;
  // The catalogue passed over because it is not the one built, or empty.
  QString damagedCatalogue;
  // The translators installed, in the order they were installed.
  QList<QTranslator*> translators;
};
InstalledLanguage InstallTranslations(const QStringList& uiLanguages, const QString& folder, const QString& name,
                                      const QHash<QString, QByteArray>& digests, QObject* owner = nullptr);

// Installs the translators chosen under an application that has gone into the
// one now running, in the same order, with the language's direction: the
// catalogues are read and checked once however many application objects the
// program makes. Their owner must outlive both.
void InstallTranslationsAgain(const InstalledLanguage& installed);
