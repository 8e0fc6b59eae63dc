#include "DisplayGuard.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The guard Qt's handler reports to, while one stands guard.
DisplayGuard* onDuty = nullptr;

// How Qt's platforms say that the display itself cannot be opened, on X11 and
// on Wayland; any other fatal message has another cause.
constexpr QLatin1StringView DisplayFailures[] = {QLatin1StringView("could not connect to display"),
                                                 QLatin1StringView("Failed to create wl_display")};

bool NamesTheDisplay(const QString& text) {
  return std::any_of(std::begin(DisplayFailures), std::end(DisplayFailures),
                     [&text](QLatin1StringView failure) { return text.startsWith(failure); });
}

QMessageLogContext ContextOf(const QByteArray& category) { return {nullptr, 0, nullptr, category.constData()}; }

}  // namespace

DisplayGuard::DisplayGuard(const QString& line) : noDisplayLine_(line) {
  onDuty = this;
  passOn_ = qInstallMessageHandler(Guard);
}

void DisplayGuard::release() {
  if (onDuty != this) return;
  qInstallMessageHandler(passOn_);
  onDuty = nullptr;
  for (const HeldMessage& message : held_) qt_message_output(message.type, ContextOf(message.category), message.text);
  held_.clear();
}

void DisplayGuard::Guard(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) onDuty->endStart(type, context, text);
  onDuty->held_.push_back({type, QByteArray(context.category), text});
}

// Inside a handler Qt prints further messages without its format, so the
// fatal path writes them itself. Qt would abort after its fatal message; the
// program ends with status 1 instead.
void DisplayGuard::endStart(QtMsgType type, const QMessageLogContext& context, const QString& text) const {
  if (std::any_of(held_.begin(), held_.end(), [](const HeldMessage& message) { return NamesTheDisplay(message.text); })) {
    std::fprintf(stderr, "%s\n", qPrintable(noDisplayLine_));
  } else {
    for (const HeldMessage& message : held_) {
      const QString formatted = qFormatLogMessage(message.type, ContextOf(message.category), message.text);
      std::fprintf(stderr, "%s\n", qPrintable(formatted));
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
  }
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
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
