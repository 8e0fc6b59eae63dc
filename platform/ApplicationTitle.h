#pragma once
// The application's default title, which message boxes carry as caption: the
// program file's name without its folder, cut at its first dot, with every
// letter after the first in lower case ("Brovik7", "Brovik7test").
#include <QString>

namespace platform {

QString ApplicationTitle();
// The same rule applied to a given file name.
QString TitleFromFileName(const QString& fileName);

}  // namespace platform
