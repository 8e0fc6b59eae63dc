#pragma once
// Stands guard while the application object connects to the window system.
// Where no display can be opened, Qt gives up with a fatal message and aborts
// (status 134, after advice to reinstall). Under the guard the program prints
// one line instead, naming the cause and the way out, and ends with status 1.
// A fatal message for any other cause (a platform plugin that does not exist)
// is passed on as Qt wrote it, after the messages before it, again with status 1.
// Qt's other messages meanwhile are held and passed on once the guard is
// released, so a start that succeeds says what it said before.
//
// Qt's message handler is a plain function: it reaches the guard on duty
// through the one pointer DisplayGuard.cpp keeps, which points at the guard
// main() owns while it stands guard and at nothing otherwise. One guard
// stands at a time.
#include <QString>
#include <QtMessageHandler>
#include <vector>

class DisplayGuard {
public:
  // `line` is what is said when no display can be opened.
  explicit DisplayGuard(const QString& line);
  ~DisplayGuard() { release(); }
  DisplayGuard(const DisplayGuard&) = delete;
  DisplayGuard& operator=(const DisplayGuard&) = delete;

  // The connection is made: Qt's messages go their usual way again.
  void release();

private:
  struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
  };

  static void Guard(QtMsgType type, const QMessageLogContext& context, const QString& text);
  [[noreturn]] void endStart(QtMsgType type, const QMessageLogContext& context, const QString& text) const;

  QString noDisplayLine_;
  QtMessageHandler passOn_ = nullptr;
  std::vector<HeldMessage> held_;
};

// The line for a start where no display can be opened, from the values of
// DISPLAY and WAYLAND_DISPLAY and of the option -display, which names the X11
// display instead of DISPLAY (each empty when not given). It is worded before
// the application object that connects is made, while the program's language
// can still be loaded.
QString NoDisplayLine(const QString& program, const QString& display, const QString& waylandDisplay,
                      const QString& displayOption);
