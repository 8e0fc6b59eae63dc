#pragma once
// The modal message box: no icon, one OK button, centred on the screen,
// captioned with the application's title. A carriage return in the text
// starts a new line, as a line feed or the pair of both does.
//
// The application's title is its default one: the program file's name
// without its folder, cut at its first dot, with every letter after the first
// in lower case ("Brovik7", "Brovik7test").
#include <QString>

namespace platform {

// Returns when the user has closed the box.
void ShowMessage(const QString& text);

QString ApplicationTitle();
// The same rule applied to a given file name.
QString TitleFromFileName(const QString& fileName);

}  // namespace platform
