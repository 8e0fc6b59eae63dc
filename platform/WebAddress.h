#pragma once
// Asks the desktop to open a web address in the user's browser. Whether that
// worked is not reported: the caller has nothing to do about it.
#include <QString>

namespace platform {

void OpenWebAddress(const QString& address);

}  // namespace platform
