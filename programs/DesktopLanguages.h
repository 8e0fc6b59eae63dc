#pragma once
// The languages the program is asked to speak, read from the desktop's locale.
#include <QStringList>

// The desktop's languages in order of preference, as gettext programs take
// them: none where the locale for messages (LC_ALL, else LC_MESSAGES, else
// LANG) is C or POSIX or unset, since that is how a user asks for the
// program's own language whatever LANGUAGE says; otherwise
// QLocale::system().uiLanguages() (LANGUAGE, then that locale).
QStringList DesktopLanguages();
