/*
 * Collects Qt's messages in file-wide state through a temporary handler, so that a fatal one can
 * be answered with a line prepared beforehand. Releasing the guard puts the earlier handler back
 * and replays what was held, in order.
 */
#include "DisplayGuard.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

bool guarding = false;
QtMessageHandler passOn = nullptr;
std::vector<HeldMessage> held;
QString noDisplayLine;

void Guard(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    // The category is copied because the context's pointer need not stay valid after this call.
    held.push_back({type, QByteArray(context.category), text});
    return;
  }
  std::fprintf(stderr, "%s\n", qPrintable(noDisplayLine));
  // Flushed by hand, since _Exit need not write out stdio buffers.
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

DisplayGuard::DisplayGuard(const QString& line) {
  // Stored before the handler goes in, as Guard prints it.
  noDisplayLine = line;
  guarding = true;
  passOn = qInstallMessageHandler(Guard);
}

void DisplayGuard::release() {
  // The destructor calls this too, so a second call must do nothing.
  if (!guarding) return;
  guarding = false;
  // Restored before the replay: with Guard still installed, each message would be pushed back onto
  // the vector being walked.
  qInstallMessageHandler(passOn);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

QString NoDisplayLine(const QString& program, const QString& display, const QString& waylandDisplay) {
  if (display.isEmpty() && waylandDisplay.isEmpty()) {
    //: Said when the program starts where there is no display; %1 is the program.
    return QCoreApplication::translate("DisplayGuard",
                                       "%1: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY "
                                       "is set); start it from a desktop session")
        .arg(program);
  }
  // With both set, the values are joined, as in "DISPLAY=:1, WAYLAND_DISPLAY=wayland-0".
  QStringList named;
  if (!display.isEmpty()) named.append(QStringLiteral("DISPLAY=%1").arg(display));
  if (!waylandDisplay.isEmpty()) named.append(QStringLiteral("WAYLAND_DISPLAY=%1").arg(waylandDisplay));
  //: Said when the display named in the environment cannot be opened; %1 is the program, %2 the display's
  //: variable and value, such as DISPLAY=:1.
  return QCoreApplication::translate("DisplayGuard",
                                     "%1: no display to show the window on (%2 cannot be opened); start it from a "
                                     "desktop session, or name a display that is running")
      .arg(program, named.join(QStringLiteral(", ")));
}

}  // namespace platform
