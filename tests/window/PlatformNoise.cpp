/*
 * Installs a Qt message handler that swallows warnings starting with one fixed phrase and hands
 * everything else to the handler it replaced.
 */
#include "PlatformNoise.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler passOn = nullptr;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool noise = type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support"));
  if (!noise && passOn) passOn(type, context, message);
}

}  // namespace

void DropOffscreenPlatformNoise() { passOn = qInstallMessageHandler(FilterMessage); }
