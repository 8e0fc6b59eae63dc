#include "DisplayGuard.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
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

// How Qt's platforms say that the display itself cannot be opened, on X11 and
// on Wayland; any other fatal message has another cause.
constexpr QLatin1StringView DisplayFailures[] = {QLatin1StringView("could not connect to display"),
                                                 QLatin1StringView("Failed to create wl_display")};

bool NamesTheDisplay(const HeldMessage& message) {
  return std::any_of(std::begin(DisplayFailures), std::end(DisplayFailures),
                     [&message](QLatin1StringView failure) { return message.text.startsWith(failure); });
}

QMessageLogContext ContextOf(const HeldMessage& message) {
  return {nullptr, 0, nullptr, message.category.constData()};
}

void PassOnHeld() {
  guarding = false;
  qInstallMessageHandler(passOn);
  for (const HeldMessage& message : held) qt_message_output(message.type, ContextOf(message), message.text);
  held.clear();
}

// Inside a handler Qt prints further messages without its format, so the
// fatal path writes them itself. Qt would abort after its fatal message; the
// program ends with status 1 instead.
void Guard(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held.push_back({type, QByteArray(context.category), text});
    return;
  }
  if (std::any_of(held.begin(), held.end(), NamesTheDisplay)) {
    std::fprintf(stderr, "%s\n", qPrintable(noDisplayLine));
  } else {
    for (const HeldMessage& message : held)
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(message.type, ContextOf(message), message.text)));
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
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
  if (guarding) PassOnHeld();
}

QString NoDisplayLine(const QString& program, const QString& display, const QString& waylandDisplay,
                      const QString& displayOption) {
  if (display.isEmpty() && waylandDisplay.isEmpty() && displayOption.isEmpty()) {
    //: Said when the program starts where there is no display; %1 is the program.
    return QCoreApplication::translate("DisplayGuard",
                                       "%1: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY "
                                       "is set); start it from a desktop session")
        .arg(program);
  }
  QStringList named;
  if (!displayOption.isEmpty()) named.append(QStringLiteral("-display %1").arg(displayOption));
  else if (!display.isEmpty()) named.append(QStringLiteral("DISPLAY=%1").arg(display));
  if (!waylandDisplay.isEmpty()) named.append(QStringLiteral("WAYLAND_DISPLAY=%1").arg(waylandDisplay));
  //: Said when the display named in the environment or on the command line cannot be opened; %1 is the
  //: program, %2 the display's variable and value, such as DISPLAY=:1, or the option, such as -display :1.
  return QCoreApplication::translate("DisplayGuard",
                                     "%1: no display to show the window on (%2 cannot be opened); start it from a "
                                     "desktop session, or name a display that is running")
      .arg(program, named.join(QStringLiteral(", ")));
}

}  // namespace platform
