/*
 * Runs xclip as a child process that holds the clipboard: construction starts it and feeds it the
 * data, and quit() kills it. OfferTextAndQuit puts these steps in order, waiting first until this
 * program reads the text back and then, after the kill, until no format is offered.
 */
#include "ForeignClipboardOwner.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QStandardPaths>
#include <QTest>

namespace {

QString Xclip() { return QStandardPaths::findExecutable(QStringLiteral("xclip")); }

}  // namespace

ForeignClipboardOwner::ForeignClipboardOwner(const QByteArray& data, const QString& type) {
  process_.setProgram(Xclip());
  process_.setArguments({QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("clipboard"),
                         QStringLiteral("-target"), type, QStringLiteral("-in")});
  process_.start();
  process_.write(data);
  // xclip reads its input to the end before it offers anything, so an open channel would leave the
  // clipboard unclaimed.
  process_.closeWriteChannel();
}

bool ForeignClipboardOwner::available() { return !Xclip().isEmpty(); }

bool ForeignClipboardOwner::started() { return process_.waitForStarted(); }

void ForeignClipboardOwner::quit() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.kill();
  process_.waitForFinished();
}

bool OfferTextAndQuit(const QString& text) {
  ForeignClipboardOwner owner(text.toUtf8(), QStringLiteral("UTF8_STRING"));
  if (!owner.started()) return false;
  const QClipboard& clipboard = *QGuiApplication::clipboard();
  if (!QTest::qWaitFor([&] { return clipboard.text() == text; })) return false;
  owner.quit();
  return QTest::qWaitFor([&] { return clipboard.mimeData()->formats().isEmpty(); });
}
