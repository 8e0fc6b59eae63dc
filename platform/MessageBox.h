#pragma once
// The modal message box: no icon, one OK button, centred on the screen,
// captioned with the application's title. A carriage return in the text
// starts a new line, as a line feed or the pair of both does.
#include <QString>

namespace platform {

// Returns when the user has closed the box.
void ShowMessage(const QString& text);

}  // namespace platform
