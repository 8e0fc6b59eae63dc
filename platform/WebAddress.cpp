/*
 * Parses the text as a URL and passes it to the desktop.
 */
#include "WebAddress.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

void OpenWebAddress(const QString& address) { QDesktopServices::openUrl(QUrl(address)); }

}  // namespace platform
