#pragma once
// The program's language. Its texts are written in English; a catalogue
// "<name>_<language>.qm" in the program's translations folder turns them into
// another language, and Qt's own catalogue from Qt's translations path does the
// same for the texts Qt brings (standard buttons, the editors' context menus).
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

namespace platform {

// The desktop's languages in order of preference, as gettext programs take
// them: none where the locale for messages (LC_ALL, else LC_MESSAGES, else
// LANG) is C or POSIX or unset, since that is how a user asks for the
// program's own language whatever LANGUAGE says; otherwise
// QLocale::system().uiLanguages() (LANGUAGE, then that locale).
QStringList DesktopLanguages();

// Goes through the desktop's languages in order of preference (as
// DesktopLanguages gives them) and stops at the first that is English or that
// `folder` holds a catalogue `name` for. For the latter it installs that
// catalogue and Qt's own for the same language into the application, where the
// catalogue's SHA-256 is the one `digests` holds for its file name; otherwise
// the program stays English and standard error says why. Numbers are then
// written as that language writes them (QLocale's default), and a
// right-to-left language lays the windows out from right to left; in English
// numbers are written as C writes them. Returns the catalogue's language as in
// its file name ("de"), or an empty text where the program stays English.
QString InstallTranslations(const QStringList& uiLanguages, const QString& folder, const QString& name,
                            const QHash<QString, QByteArray>& digests);

}  // namespace platform
