#pragma once
// Another program owning the X clipboard: xclip, in the foreground, offering
// the given data under the given type until it quits. A paste from it travels
// through the X selection as a real paste between programs does, in pieces
// where the data is large.
#include <QByteArray>
#include <QProcess>
#include <QString>

class ForeignClipboardOwner {
public:
  ForeignClipboardOwner(const QByteArray& data, const QString& type);
  ~ForeignClipboardOwner() { quit(); }
  ForeignClipboardOwner(const ForeignClipboardOwner&) = delete;
  ForeignClipboardOwner& operator=(const ForeignClipboardOwner&) = delete;

  static bool available();
  bool started();
  void quit();

private:
  QProcess process_;
};

// The owner offers a text, this program sees the offer, and the owner quits
// before anything is pasted: the X server then gives the clipboard to nobody.
// Returns whether the clipboard was seen offered and then empty.
bool OfferTextAndQuit(const QString& text);
